// SPDX-License-Identifier: GPL-3.0-or-later
#include "expr/NativeSteps.h"

#include <array>
#include <cfloat>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <vector>

#include "expr/TokenTable.h"
#include "expr/UnaryFunctions.h"
#include "expr/X87Assembler.h"

namespace pentro {

namespace {

using Op = X87Assembler::Op;
using Condition = X87Assembler::Condition;

// The stack entry of the argument, at the bottom while it stays in a register.
constexpr int kArgumentEntry = -1;

// The frame of code that calls functions: the outgoing argument, the argument t, a result set
// aside while the values waiting across a call are reloaded, the MXCSR, then those values.
constexpr int kOutgoingArgument = 0;
constexpr int kArgumentSlot = 16;
constexpr int kResultSlot = 32;
constexpr int kFlagsSlot = 48;
constexpr int kFirstWaitingSlot = 64;
constexpr int kAllRegisters = NativeSteps::kRegisters;
constexpr int kFrameBytes = kFirstWaitingSlot + 16 * kAllRegisters;

Op Reversed(Op op) {
  switch (op) {
    case Op::kSub:
      return Op::kSubReversed;
    case Op::kSubReversed:
      return Op::kSub;
    case Op::kDiv:
      return Op::kDivReversed;
    case Op::kDivReversed:
      return Op::kDiv;
    default:
      return op;
  }
}

bool IsCall(StepOp op) {
  return op >= StepOp::kCallP && op <= StepOp::kCallToAngleR;
}

// True when limit is a power of two, 2^k: then |a| < limit exactly when the biased exponent of
// a is below the one of limit, which goes to exponent.
bool ExponentBelow(Real80 limit, std::uint32_t& exponent) {
  int k = 0;
  if (!(limit > 0) || std::frexp(limit, &k) != 0.5L) return false;
  exponent = static_cast<std::uint32_t>(0x3FFF + k - 1);
  return k - 1 > -16382 && k - 1 < 16384;
}

// Where an operand of a step is: the argument, a constant, or a value on the register stack.
struct Operand {
  enum class Kind { kArgument, kConstant, kStack } kind;
  Real80 value = 0;  // of a constant
  int node = 0;      // of a stack value
};

// Turns the steps into code for the register stack: the values not yet used in step order, so
// that a node's operands are on top when it comes. Plain arithmetic keeps the argument in the
// bottom register and needs no frame; code that calls functions keeps it in its frame, empties
// the register stack before each call, as the calling convention wants, and reads the failure
// flags once at the end.
class StackCompiler {
 public:
  // registers: how many the code may fill, the argument's included; callsLeft: the count of
  // calls the code decrements, or null; scratchDisplacement: of 8 bytes the code may write,
  // from callsLeft.
  StackCompiler(const TokenSequence& seq, const std::uint8_t* angleMode, int registers,
                int* callsLeft, std::ptrdiff_t scratchDisplacement)
      : seq_(seq),
        angleMode_(angleMode),
        degrees_(*angleMode != 0),
        registers_(registers),
        callsLeft_(callsLeft),
        scratchDisplacement_(scratchDisplacement) {
    for (int k = 0; k < seq.plan.nodeCount; ++k)
      isNode_[seq.plan.nodes[static_cast<std::size_t>(k)]] = true;
    for (int s = 0; s < seq.plan.stepCount; ++s) {
      const EvalStep& step = seq.plan.steps[static_cast<std::size_t>(s)];
      if (!IsCall(step.op)) continue;
      withCalls_ = true;
      const UnaryFunction& u = UnaryFunctionOf(step.code);
      if (u.angle != AngleUse::kNone) usesAngles_ = true;
      // The degree forms are not exact.
      if (!u.exact || (u.angle == AngleUse::kArgument && degrees_)) readsFlags_ = true;
    }
  }

  bool WithCalls() const { return withCalls_; }

  std::optional<std::vector<std::uint8_t>> Compile() {
    const EvalPlan& plan = seq_.plan;
    if (plan.nodeCount == 0 || plan.nodes[plan.nodeCount - 1u] != seq_.count + 1) return {};
    for (auto& label : recompute_)
      label = as_.NewLabel();
    const X87Assembler::Label stale = as_.NewLabel();
    as_.BranchTarget();
    if (withCalls_) {
      // The angle mode is part of the code: another one sends the call back.
      if (usesAngles_) as_.JumpIfByteDiffers(angleMode_, *angleMode_, stale);
      as_.EnterFrame(kFrameBytes);
      // t comes in memory and goes to the frame; when the first step starts by loading t, it
      // is loaded at once.
      as_.CopyToFrame(kArgumentSlot);
      if (plan.stepCount > 0 && FirstLoadIsArgument(plan.steps[0])) {
        as_.LoadFromFrame(kArgumentSlot);
        argumentOnTop_ = true;
      }
    } else {
      stack_.push_back(kArgumentEntry);
    }
    const X87Assembler::Label poll = as_.NewLabel();
    if (callsLeft_ != nullptr) as_.CountDown(callsLeft_, poll);
    for (int s = 0; s < plan.stepCount; ++s)
      if (!Step(plan.steps[static_cast<std::size_t>(s)]) || argumentOnTop_) return {};
    if (Depth() != (withCalls_ ? 1 : 2)) return {};
    if (readsFlags_)
      LimitsWithFlags();
    else
      Limits();
    // Each exit pops one value and falls into the next, down to the one that returns with the
    // argument in st(0).
    const int bottom = withCalls_ ? 0 : 1;
    for (int depth = kAllRegisters; depth >= 0; --depth) {
      as_.Bind(recompute_[static_cast<std::size_t>(depth)]);
      if (depth > bottom) as_.PopInto(0);
      if (depth != bottom) continue;
      if (withCalls_) {
        as_.LoadFromFrame(kArgumentSlot);
        as_.ReturnFromFrame(NativeSteps::kRecompute);
      } else {
        as_.Return(NativeSteps::kRecompute);
      }
    }
    as_.Bind(poll);
    as_.Return(NativeSteps::kPoll);
    as_.Bind(stale);
    if (withCalls_) as_.LoadArgument();
    as_.Return(NativeSteps::kStale);
    return as_.Finish();
  }

 private:
  int Depth() const { return static_cast<int>(stack_.size()); }
  bool Room(int extra) const { return Depth() + extra <= registers_; }
  int ArgumentRegister() const { return Depth() - 1; }
  X87Assembler::Label Recompute() const { return recompute_[static_cast<std::size_t>(Depth())]; }

  std::optional<Operand> Record(int r) const {
    const TokenRecord& record = seq_.records[static_cast<std::size_t>(r)];
    if (record.code == tok::kArgument) return Operand{Operand::Kind::kArgument};
    if (isNode_[static_cast<std::size_t>(r)]) return Operand{Operand::Kind::kStack, 0, r};
    // A constant must be finite for the flags to follow from the values.
    if (IsNotFinite(record.value)) return {};
    return Operand{Operand::Kind::kConstant, record.value};
  }

  Operand Previous() const { return Operand{Operand::Kind::kStack, 0, previous_}; }

  bool IsArgument(int r) const {
    return seq_.records[static_cast<std::size_t>(r)].code == tok::kArgument;
  }

  // True when the first thing a step (the first, which has no previous value) pushes is t.
  bool FirstLoadIsArgument(const EvalStep& step) const {
    switch (step.op) {
      case StepOp::kAddRR:
      case StepOp::kSubRR:
      case StepOp::kMulRR:
      case StepOp::kDivRR:
      case StepOp::kCopyR:
        return IsArgument(step.a);
      default:
        // A call of a function at t takes t from the frame.
        return step.op >= StepOp::kNegP && step.op <= StepOp::kRcpR && IsArgument(step.a);
    }
  }

  // Brings the value of node to st(0) when it is in st(0) or st(1).
  bool ToTop(int node) {
    if (stack_.empty()) return false;
    if (stack_.back() == node) return true;
    if (Depth() < 2 || stack_[stack_.size() - 2] != node) return false;
    as_.Exchange(1);
    std::swap(stack_[stack_.size() - 2], stack_.back());
    return true;
  }

  bool Step(const EvalStep& step) {
    bool done = false;
    switch (step.op) {
      case StepOp::kKeep:
        // The value stays on the stack, now as the node's own.
        for (int& entry : stack_)
          if (entry == previous_) {
            entry = step.node;
            previous_ = step.node;
            return true;
          }
        return false;
      case StepOp::kAddPR:
      case StepOp::kAddRP:
      case StepOp::kAddRR:
        done = Binary(Op::kAdd, step, static_cast<int>(step.op) - static_cast<int>(StepOp::kAddPR));
        break;
      case StepOp::kSubPR:
      case StepOp::kSubRP:
      case StepOp::kSubRR:
        done = Binary(Op::kSub, step, static_cast<int>(step.op) - static_cast<int>(StepOp::kSubPR));
        break;
      case StepOp::kMulPR:
      case StepOp::kMulRP:
      case StepOp::kMulRR:
        done = Binary(Op::kMul, step, static_cast<int>(step.op) - static_cast<int>(StepOp::kMulPR));
        break;
      case StepOp::kDivPR:
      case StepOp::kDivRP:
      case StepOp::kDivRR:
        done = Binary(Op::kDiv, step, static_cast<int>(step.op) - static_cast<int>(StepOp::kDivPR));
        break;
      default:
        done = IsCall(step.op) ? Call(step) : Unary(step);
        break;
    }
    previous_ = step.node;
    return done;
  }

  // form: 0 = previous and record, 1 = record and previous, 2 = two records.
  bool Binary(Op op, const EvalStep& step, int form) {
    std::optional<Operand> left = form == 0 ? Previous() : Record(step.a);
    std::optional<Operand> right = form == 1 ? Previous() : Record(step.b);
    if (!left || !right) return false;
    const bool leftOnStack = left->kind == Operand::Kind::kStack;
    const bool rightOnStack = right->kind == Operand::Kind::kStack;
    if (leftOnStack && rightOnStack) {
      if (Depth() < 2) return false;
      const int below = stack_[stack_.size() - 2];
      if (below == left->node && stack_.back() == right->node)
        as_.ApplyAndPop(op, 1);
      else if (below == right->node && stack_.back() == left->node)
        as_.ApplyAndPop(Reversed(op), 1);
      else
        return false;
      stack_.pop_back();
    } else if (leftOnStack) {
      if (!ToTop(left->node) || !Combine(op, *right)) return false;
    } else if (rightOnStack) {
      if (!ToTop(right->node) || !Combine(Reversed(op), *left)) return false;
    } else {
      if (!Load(*left) || !Combine(op, *right)) return false;
    }
    stack_.back() = step.node;
    // With the flags read at the end, a quotient needs no test of its own.
    if (!readsFlags_ && op == Op::kDiv && right->kind != Operand::Kind::kConstant)
      return QuotientCheck();
    return true;
  }

  // st(0) := st(0) op the operand (which is not on the stack).
  bool Combine(Op op, const Operand& other) {
    if (other.kind == Operand::Kind::kArgument && !withCalls_) {
      as_.Apply(op, ArgumentRegister());
    } else if (other.kind == Operand::Kind::kConstant && X87Assembler::IsDouble(other.value)) {
      as_.ApplyDouble(op, other.value);
    } else {
      if (!Load(other)) return false;
      stack_.pop_back();
      as_.ApplyAndPop(op, 1);
    }
    return true;
  }

  // Pushes an operand that is not on the stack.
  bool Load(const Operand& operand) {
    if (!Room(1) || operand.kind == Operand::Kind::kStack) return false;
    if (argumentOnTop_ && operand.kind == Operand::Kind::kArgument)
      argumentOnTop_ = false;
    else if (operand.kind == Operand::Kind::kConstant)
      as_.PushConstant(operand.value);
    else if (withCalls_)
      as_.LoadFromFrame(kArgumentSlot);
    else
      as_.Push(ArgumentRegister());
    stack_.push_back(0);
    return true;
  }

  // Brings the operand of a one-argument step to st(0), as the value of a new entry when it was
  // not on the stack.
  bool OperandToTop(const EvalStep& step, bool onPrevious) {
    if (onPrevious) return ToTop(previous_);
    std::optional<Operand> a = Record(step.a);
    if (!a) return false;
    if (a->kind == Operand::Kind::kStack) return ToTop(a->node);
    return Load(*a);
  }

  // A finite value divided by an infinite one gives 0 without a flag, and the failure that
  // made the divisor infinite would be lost: a zero or not-a-number quotient goes back to the
  // checked steps.
  bool QuotientCheck() {
    if (!Room(1)) return false;
    as_.PushZero();
    as_.CompareAndPop(1);
    as_.JumpIf(Condition::kEqual, Recompute());
    return true;
  }

  bool Unary(const EvalStep& step) {
    if (step.op == StepOp::kCopyR) {
      if (!OperandToTop(step, false)) return false;
      stack_.back() = step.node;
      return true;
    }
    if (step.op < StepOp::kNegP || step.op > StepOp::kRcpR) return false;
    const auto op = static_cast<int>(step.op);
    // The operations on a record follow those on the previous value.
    const bool onPrevious = (op - static_cast<int>(StepOp::kNegP)) % 2 == 0;
    if (!OperandToTop(step, onPrevious)) return false;
    bool divides = false;
    switch (static_cast<StepOp>(op - (onPrevious ? 0 : 1))) {
      case StepOp::kNegP:
        as_.Negate();
        break;
      case StepOp::kSquareP:
        as_.Apply(Op::kMul, 0);
        break;
      case StepOp::kCubeP:
        // (a*a)*a, the order of the function table.
        if (!Room(1)) return false;
        as_.Push(0);
        as_.Apply(Op::kMul, 0);
        as_.ApplyAndPop(Op::kMul, 1);
        break;
      case StepOp::kSqrtP:
        as_.SquareRoot();
        break;
      case StepOp::kAbsP:
        as_.Absolute();
        break;
      case StepOp::kRcpP:
        if (!Room(1)) return false;
        as_.PushOne();
        as_.ApplyAndPop(Op::kDivReversed, 1);
        divides = !readsFlags_;
        break;
      default:
        return false;
    }
    stack_.back() = step.node;
    return divides ? QuotientCheck() : true;
  }

  // A function of the table: its argument goes out through the frame, the values waiting stay
  // in the frame during the call and come back afterwards.
  bool Call(const EvalStep& step) {
    const UnaryFunction& u = UnaryFunctionOf(step.code);
    if (u.f == nullptr) return false;
    const auto op = static_cast<int>(step.op);
    const bool onPrevious = (op - static_cast<int>(StepOp::kCallP)) % 2 == 0;
    const auto f = u.angle == AngleUse::kArgument && degrees_ ? u.inDegrees : u.f;
    const bool direct = f == u.f && u.direct != nullptr;
    // A function at t reads t's exponent and copies it from the frame, without the x87 unit.
    std::uint32_t directExponent = 0;
    const bool atArgument = !onPrevious && IsArgument(step.a) && !argumentOnTop_ &&
                            (!direct || ExponentBelow(u.directBelow, directExponent));
    if (atArgument) {
      if (!Room(1)) return false;
      as_.LoadExponent(kArgumentSlot);
      as_.CompareExponent(0x7FFF);  // infinite or not a number
      as_.JumpIf(Condition::kEqual, Recompute());
      // Leaves the flags below when |t| < directBelow, for the choice of the function.
      if (direct) as_.CompareExponent(directExponent);
      as_.CopyInFrame(kArgumentSlot, kOutgoingArgument);
    } else {
      if (!OperandToTop(step, onPrevious) || !Room(2)) return false;
      // A step that failed leaves a value that is not finite, which the checked walk would
      // never hand on: v - v is 0 only for a finite v.
      as_.Push(0);
      as_.Apply(Op::kSub, 0);
      as_.PushZero();
      as_.CompareAndPop(1);
      as_.PopInto(0);
      as_.JumpIf(Condition::kNotEqual, Recompute());
      as_.JumpIf(Condition::kParity, Recompute());
      if (direct) {
        // Leaves the flags above when |a| < directBelow, for the choice of the function.
        as_.Push(0);
        as_.Absolute();
        as_.PushConstant(u.directBelow);
        as_.CompareAndPop(1);
        as_.PopInto(0);
      }
      as_.StoreToFrame(kOutgoingArgument);
      stack_.pop_back();
    }
    std::vector<int> waiting;
    while (!stack_.empty()) {
      as_.StoreToFrame(kFirstWaitingSlot + 16 * static_cast<int>(waiting.size()));
      waiting.push_back(stack_.back());
      stack_.pop_back();
    }
    if (direct && atArgument)
      as_.CallAbsoluteChoosingBelow(reinterpret_cast<const void*>(f),
                                    reinterpret_cast<const void*>(u.direct));
    else if (direct)
      as_.CallAbsoluteChoosing(reinterpret_cast<const void*>(f),
                               reinterpret_cast<const void*>(u.direct));
    else
      as_.CallAbsolute(reinterpret_cast<const void*>(f));
    if (u.angle == AngleUse::kResult && degrees_) {
      as_.PushConstant(kRadToDeg);
      as_.ApplyAndPop(Op::kMul, 1);
    }
    // One waiting value comes back above the result (the next steps take the two in either
    // order); more come back below it, in their order.
    if (waiting.size() > 1) as_.StoreToFrame(kResultSlot);
    if (waiting.size() <= 1) stack_.push_back(step.node);
    for (std::size_t k = waiting.size(); k-- > 0;) {
      as_.LoadFromFrame(kFirstWaitingSlot + 16 * static_cast<int>(k));
      stack_.push_back(waiting[k]);
    }
    if (waiting.size() > 1) {
      as_.LoadFromFrame(kResultSlot);
      stack_.push_back(step.node);
    }
    return true;
  }

  // Ends the code with status and r in st(0): code without a frame drops the argument below r.
  void Finish(int status) {
    if (withCalls_) {
      as_.ReturnFromFrame(status);
      return;
    }
    as_.PopInto(1);
    as_.Return(status);
  }

  // The result limits for the result r in st(0) (above the argument in code without a frame): a
  // magnitude between the smallest normal double and the largest double is certainly within
  // them; another finite one is left to the exact test, and a value that is not finite to the
  // checked steps, with the argument.
  void Limits() {
    if (callsLeft_ != nullptr) {
      // Light code, which has the count's address in rcx: r stored as a double into the
      // scratch has the exponent of a normal double exactly when its magnitude is certainly
      // within the limits (rounding to a double moves it by far less than they leave), and
      // the integer unit tells so. Other values take the comparisons below, without the flags
      // the store raised.
      const X87Assembler::Label other = as_.NewLabel();
      as_.JumpIfNotNormalDouble(static_cast<int>(scratchDisplacement_), other);
      Finish(NativeSteps::kDone);
      as_.Bind(other);
      as_.ClearExceptions();
    }
    const X87Assembler::Label big = as_.NewLabel();
    const X87Assembler::Label small = as_.NewLabel();
    as_.Push(0);
    as_.Absolute();  // |r| r
    as_.PushConstant(DBL_MAX);
    as_.CompareAndPop(1);
    as_.JumpIf(Condition::kBelow, big);  // above DBL_MAX, or not a number
    as_.PushConstant(DBL_MIN);
    as_.CompareAndPop(1);
    as_.PopInto(0);  // r
    as_.JumpIf(Condition::kAbove, small);
    Finish(NativeSteps::kDone);
    as_.Bind(small);
    Finish(NativeSteps::kCheckLimits);
    as_.Bind(big);
    as_.PushConstant(LDBL_MAX);
    as_.CompareAndPop(1);
    as_.PopInto(0);  // r
    as_.JumpIf(Condition::kBelow, Recompute());
    Finish(NativeSteps::kCheckLimits);
  }

  // The same for code that calls functions, after the flags: with no failure flag, whatever
  // lies outside the normal range of doubles only needs the exact test.
  void LimitsWithFlags() {
    const X87Assembler::Label outside = as_.NewLabel();
    as_.JumpIfFailureFlags(kFlagsSlot, Recompute());
    as_.Push(0);
    as_.Absolute();  // |r| r
    as_.PushConstant(DBL_MAX);
    as_.CompareAndPop(1);
    as_.JumpIf(Condition::kBelow, outside);
    as_.PushConstant(DBL_MIN);
    as_.CompareAndPop(1);
    as_.JumpIf(Condition::kAbove, outside);
    as_.PopInto(0);
    as_.ReturnFromFrame(NativeSteps::kDone);
    as_.Bind(outside);
    as_.PopInto(0);
    as_.ReturnFromFrame(NativeSteps::kCheckLimits);
  }

  const TokenSequence& seq_;
  const std::uint8_t* angleMode_;
  bool degrees_;
  int registers_;
  int* callsLeft_;
  std::ptrdiff_t scratchDisplacement_;
  bool withCalls_ = false;
  bool readsFlags_ = false;  // some function called is not exact: the flags are read at the end
  bool usesAngles_ = false;
  bool argumentOnTop_ = false;  // st(0) holds a copy of t that the first load takes
  std::array<bool, kSequenceRecords> isNode_{};
  X87Assembler as_;
  std::vector<int> stack_;  // the node of each register from st(depth-1) down to st(0)
  int previous_ = -1;       // the node computed last
  std::array<X87Assembler::Label, kAllRegisters + 1> recompute_{};
};

}  // namespace

bool NativeSteps::Compile(const TokenSequence& seq, const std::uint8_t* angleMode, int* callsLeft,
                          double* scratch) {
  Clear();
  const EvalPlan& plan = seq.plan;
  if (!plan.built || !plan.primed || !plan.flat || plan.hasRandom || plan.stepCount == 0)
    return false;
  // Plain arithmetic that fits in the light budget leaves the caller its registers.
  std::optional<std::vector<std::uint8_t>> code;
  const std::ptrdiff_t scratchDisplacement =
      reinterpret_cast<char*>(scratch) - reinterpret_cast<char*>(callsLeft);
  StackCompiler light(seq, angleMode, kLightRegisters, callsLeft, scratchDisplacement);
  if (!light.WithCalls() && scratchDisplacement > -(1 << 30) && scratchDisplacement < (1 << 30))
    code = light.Compile();
  const bool isLight = code.has_value();
  withCalls_ = false;
  if (!isLight) {
    StackCompiler heavy(seq, angleMode, kRegisters, nullptr, 0);
    code = heavy.Compile();
    withCalls_ = heavy.WithCalls();
  }
  if (!code) return false;
  entry_ = memory_.Install(*code);
  if (isLight) lightEntry_ = entry_;
  stepCount_ = plan.nodeCount;
  return entry_ != nullptr;
}

}  // namespace pentro
