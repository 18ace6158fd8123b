// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "base/Real80.h"
#include "expr/CodeMemory.h"
#include "expr/TokenSequence.h"

namespace pentro {

// The steps of a primed flat plan, compiled to x87 machine code. The argument comes in st(0)
// (in memory for code that calls functions) and the values stay in the register stack; the nodes
// that do not depend on the argument are constants of the code, and so is the angle mode.
//
// Plain arithmetic reads no flag: with finite operands an operation raises invalid, division by
// zero or overflow exactly when its result is not finite, and such a value stays not finite
// through every later step but a division by it, so the code only tests the quotient of each
// division by a dependent value and the end result. Code that calls functions of the table reads
// the failure flags once at the end. Whenever the code cannot vouch for the result, it says so
// and the evaluator computes the steps again, checking each.
//
// Plain arithmetic that fits in kLightRegisters is light code: it runs inline and leaves the
// caller the registers below its argument, so a loop around it keeps its own values there.
// Everything else is heavy code, run with the whole register stack to itself.
class NativeSteps {
 public:
  // What Run found.
  static constexpr int kDone = 0;         // the result is final, within the result limits
  static constexpr int kCheckLimits = 1;  // no failure; the result's limits need the exact test
  static constexpr int kRecompute = 2;    // a failure may have happened: Run gave back the
                                          // argument, for the checked steps
  static constexpr int kStale = 3;        // the angle mode changed: Run gave back the argument
  static constexpr int kPoll = 4;         // light code only: the calls before the next poll ran
                                          // out; RunLight computed nothing and gave back the
                                          // argument

  // Registers of the x87 stack the code may fill, the argument's included.
  static constexpr int kRegisters = 8;
  // The same for light code, which leaves the caller the registers below its argument.
  static constexpr int kLightRegisters = 4;

  // Compiles the steps of seq's plan for the angle mode at angleMode (which must outlive the
  // code); false when they hold another operation, need more registers than there are, or the
  // system gives no executable memory (then Ready stays false).
  // Light code counts its calls down at callsLeft and writes the 8 bytes at scratch (both must
  // outlive the code too, and lie near each other).
  bool Compile(const TokenSequence& seq, const std::uint8_t* angleMode, int* callsLeft,
               double* scratch);
  // Forgets the code (the sequence was prepared again).
  void Clear() {
    entry_ = nullptr;
    lightEntry_ = nullptr;
  }
  bool Ready() const { return entry_ != nullptr; }
  // True when the code is light: plain arithmetic within kLightRegisters (RunLight), not heavy
  // (Run).
  bool Light() const { return lightEntry_ != nullptr; }
  // Nodes the code computes.
  int StepCount() const { return stepCount_; }

  // The value of light code at x (or x itself, see kRecompute), and what was found in status.
  Real80 RunLight(Real80 x, int& status, int& callsLeft, double& scratch) const {
    Real80 result;
    // The code pushes at most kLightRegisters - 1 values above x. Clobbering the three bottom
    // registers keeps three free, so the caller may keep up to four of its values below x.
    static_assert(kLightRegisters == 4);
#if defined(__clang__)
    // Clang takes x87 clobbers only from the top of the stack down: there the caller keeps
    // nothing in registers across the code.
    asm volatile(
        "lea -128(%%rsp), %%rsp\n\t"
        "call *%[entry]\n\t"
        "lea 128(%%rsp), %%rsp"
        : "=t"(result), "=a"(status), "+m"(callsLeft), "=m"(scratch)
        : "0"(x), [entry] "r"(lightEntry_)
        : "rcx", "cc", "st(1)", "st(2)", "st(3)", "st(4)", "st(5)", "st(6)", "st(7)");
#else
    asm volatile(
        "lea -128(%%rsp), %%rsp\n\t"
        "call *%[entry]\n\t"
        "lea 128(%%rsp), %%rsp"
        : "=t"(result), "=a"(status), "+m"(callsLeft), "=m"(scratch)
        : "0"(x), [entry] "r"(lightEntry_)
        : "rcx", "cc", "st(5)", "st(6)", "st(7)");
#endif
    return result;
  }

  // The value of heavy code at *x (or *x itself, see kRecompute), and what was found in status.
  // Code that calls functions reads *x from memory, the other takes it in st(0). x should be
  // where the caller stored its argument: a copy stored from the x87 unit just before would be
  // read back before the store is written out, which costs more than the call itself.
  Real80 Run(const Real80* x, int& status) const {
    Real80 result;
    // The code is called below the red zone of the calling function, which stays intact.
    // Clobbering seven stack registers leaves it the whole register stack.
    if (!withCalls_) {
      asm volatile(
          "lea -128(%%rsp), %%rsp\n\t"
          "call *%[entry]\n\t"
          "lea 128(%%rsp), %%rsp"
          : "=t"(result), "=a"(status)
          : "0"(*x), [entry] "r"(entry_)
          : "cc", "st(1)", "st(2)", "st(3)", "st(4)", "st(5)", "st(6)", "st(7)");
    } else {
      // The functions called may use every register the calling convention gives them; the
      // code keeps its stack pointer at entry in r12 and finds x at rdi.
      asm volatile(
          "lea -128(%%rsp), %%rsp\n\t"
          "call *%[entry]\n\t"
          "lea 128(%%rsp), %%rsp"
          : "=t"(result), "=a"(status), "+D"(x)
          : [entry] "r"(entry_), "m"(*x)
          : "rcx", "rdx", "rsi", "r8", "r9", "r10", "r11", "r12", "xmm0", "xmm1", "xmm2", "xmm3",
            "xmm4", "xmm5", "xmm6", "xmm7", "xmm8", "xmm9", "xmm10", "xmm11", "xmm12", "xmm13",
            "xmm14", "xmm15", "cc", "memory", "st(1)", "st(2)", "st(3)", "st(4)", "st(5)", "st(6)",
            "st(7)");
    }
    return result;
  }

 private:
  CodeMemory memory_;
  const void* entry_ = nullptr;
  bool withCalls_ = false;
  const void* lightEntry_ = nullptr;  // entry_ when the code is light
  int stepCount_ = 0;
};

}  // namespace pentro
