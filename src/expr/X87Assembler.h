// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <initializer_list>
#include <vector>

#include "base/Real80.h"

namespace pentro {

// Writes x86-64 machine code for the x87 unit: register-stack loads, the four operations on
// registers and on constants, negation, absolute value, square root, comparisons and jumps, and
// the few other instructions a routine needs to call functions: its own stack frame, calls and
// the reading of the failure flags. Constants go into a pool behind the code and are addressed
// relative to the instruction pointer, so the code runs wherever it is copied. A routine is
// called and returns with its status in eax; one with a frame keeps its stack pointer at entry
// in r12, and may take its argument in memory at rdi.
class X87Assembler {
 public:
  // An operation of st(0) with another operand; the reversed forms swap the two sides.
  enum class Op : std::uint8_t { kAdd, kMul, kSub, kSubReversed, kDiv, kDivReversed };
  // A jump condition after a comparison (unordered sets the carry and zero flags).
  enum class Condition : std::uint8_t { kBelow, kEqual, kNotEqual, kAbove, kParity };

  struct Label {
    int id = -1;
  };

  Label NewLabel();
  // The label marks the next instruction.
  void Bind(Label label);

  // A marker for indirect-branch tracking; an empty operation on processors without it.
  void BranchTarget();
  // fld st(i): pushes a copy of st(i).
  void Push(int i);
  // fldz, fld1.
  void PushZero();
  void PushOne();
  // Pushes a constant: from a double when the value is one, else from its 80-bit image.
  void PushConstant(Real80 value);
  // fstp st(i): stores st(0) into st(i) and pops.
  void PopInto(int i);
  // fxch st(i).
  void Exchange(int i);
  // st(0) := st(0) op st(i) (reversed: st(i) op st(0)).
  void Apply(Op op, int i);
  // st(i) := st(i) op st(0), then pops (reversed: st(0) op st(i)).
  void ApplyAndPop(Op op, int i);
  // st(0) := st(0) op c (reversed: c op st(0)); c must be a double (IsDouble).
  void ApplyDouble(Op op, Real80 c);
  void Negate();
  void Absolute();
  void SquareRoot();
  // fucomip st(i): compares st(0) with st(i) into the flags and pops; never raises for a
  // quiet not-a-number.
  void CompareAndPop(int i);
  void JumpIf(Condition condition, Label target);
  // eax := status, then returns.
  void Return(int status);

  // Saves the stack pointer, aligns the stack and reserves bytes (a multiple of 16) for the
  // frame.
  void EnterFrame(int bytes);
  // eax := status, then leaves the frame and returns.
  void ReturnFromFrame(int status);
  // fstp and fld of the 80-bit value at offset bytes into the frame.
  void StoreToFrame(int offset);
  void LoadFromFrame(int offset);
  // fldt (%rdi).
  void LoadArgument();
  // Copies the 80-bit value at (%rdi) to offset bytes into the frame (a multiple of 16), the 6
  // bytes above it cleared, through xmm0.
  void CopyToFrame(int offset);
  // Copies 16 bytes within the frame, through xmm0; both offsets are multiples of 16.
  void CopyInFrame(int from, int to);
  // eax := the biased exponent of the 80-bit value at offset bytes into the frame (its sign
  // cleared).
  void LoadExponent(int offset);
  // Compares eax with value, for kBelow, kEqual, kNotEqual and kAbove as unsigned numbers.
  void CompareExponent(std::uint32_t value);
  // Calls the function at address; the x87 stack must be empty (the result comes in st(0)).
  void CallAbsolute(const void* address);
  // The same with the function at ifAbove when the flags say above (of the last comparison;
  // x87 loads and stores keep the flags), else at otherwise.
  void CallAbsoluteChoosing(const void* otherwise, const void* ifAbove);
  // The same with the function at ifBelow when the flags say below.
  void CallAbsoluteChoosingBelow(const void* otherwise, const void* ifBelow);
  // Jumps when a failure flag (invalid, division by zero, overflow) is set in the x87 unit or in
  // the SSE unit; the MXCSR is read through the frame at offset.
  void JumpIfFailureFlags(int offset, Label target);
  // Decrements the int at counter and jumps when it is no longer positive; clobbers rcx.
  void CountDown(int* counter, Label target);
  // Stores st(0) as a double at displacement bytes from rcx and jumps unless its exponent is
  // the one of a normal double; clobbers rax.
  void JumpIfNotNormalDouble(int displacement, Label target);
  // fnclex.
  void ClearExceptions();
  // Jumps when the byte at address differs from value.
  void JumpIfByteDiffers(const void* address, std::uint8_t value, Label target);

  // The code followed by its constants, every reference resolved.
  std::vector<std::uint8_t> Finish();

  // True when v is exactly a normal double or zero, which loads without rounding or flags.
  static bool IsDouble(Real80 v);

 private:
  struct Fixup {
    std::size_t at;  // offset of a 32-bit displacement, relative to the byte after it
    int target;      // a label, or a constant
  };

  void Byte(std::uint8_t b) { code_.push_back(b); }
  void Bytes(std::initializer_list<int> bytes);
  void Immediate32(std::uint32_t v);
  // A ModRM and SIB addressing offset(%rsp) with a 32-bit displacement.
  void FrameOperand(int digit, int offset);
  // movabs $address into rax (0) or rcx (1).
  void MoveAddress(const void* address, int reg);
  void Displacement32() { code_.insert(code_.end(), 4, 0); }
  // An instruction with a memory operand at constant k: opcode, then ModRM with the register
  // field digit and instruction-pointer-relative addressing.
  void ConstantOperand(std::uint8_t opcode, int digit, int constant);
  int DoubleConstant(Real80 v);
  int ExtendedConstant(Real80 v);

  std::vector<std::uint8_t> code_;
  std::vector<int> labels_;  // offset of each label, -1 while unbound
  std::vector<Fixup> jumps_;
  std::vector<Fixup> constantUses_;
  std::vector<double> doubles_;
  std::vector<Real80> extendeds_;
  std::vector<bool> isExtended_;  // per constant: which list it lives in
  std::vector<int> indexInList_;
};

}  // namespace pentro
