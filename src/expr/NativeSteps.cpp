#include "expr/NativeSteps.h"

#include <array>
#include <cfloat>
#include <optional>
#include <vector>

#include "expr/TokenTable.h"
#include "expr/X87Assembler.h"

namespace pentro {

namespace {

using Op = X87Assembler::Op;
using Condition = X87Assembler::Condition;

constexpr int kRegisters = NativeSteps::kRegisters;
// The stack entry of the argument, always at the bottom.
constexpr int kArgumentEntry = -1;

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

// Where an operand of a step is: the argument, a constant, or a value on the register stack.
struct Operand {
  enum class Kind { kArgument, kConstant, kStack } kind;
  Real80 value = 0;  // of a constant
  int node = 0;      // of a stack value
};

// Turns the steps into code for the register stack: the argument at the bottom, the values
// not yet used above it in step order, so that a node's operands are on top when it comes.
class StackCompiler {
 public:
  StackCompiler(const TokenSequence& seq) : seq_(seq) {
    for (int k = 0; k < seq.plan.nodeCount; ++k)
      isNode_[seq.plan.nodes[static_cast<std::size_t>(k)]] = true;
  }

  std::optional<std::vector<std::uint8_t>> Compile() {
    const EvalPlan& plan = seq_.plan;
    if (plan.nodeCount == 0 || plan.nodes[plan.nodeCount - 1u] != seq_.count + 1) return {};
    for (auto& label : recompute_)
      label = as_.NewLabel();
    as_.BranchTarget();
    stack_.push_back(kArgumentEntry);
    for (int s = 0; s < plan.stepCount; ++s)
      if (!Step(plan.steps[static_cast<std::size_t>(s)])) return {};
    if (stack_.size() != 2) return {};
    Limits();
    // Each exit pops one value and falls into the next, down to the one that returns.
    for (int depth = kRegisters; depth >= 1; --depth) {
      as_.Bind(recompute_[static_cast<std::size_t>(depth)]);
      if (depth > 1)
        as_.PopInto(0);
      else
        as_.Return(NativeSteps::kRecompute);
    }
    return as_.Finish();
  }

 private:
  int Depth() const { return static_cast<int>(stack_.size()); }
  bool Room(int extra) const { return Depth() + extra <= kRegisters; }
  int ArgumentRegister() const { return Depth() - 1; }

  std::optional<Operand> Record(int r) const {
    const TokenRecord& record = seq_.records[static_cast<std::size_t>(r)];
    if (record.code == tok::kArgument) return Operand{Operand::Kind::kArgument};
    if (isNode_[static_cast<std::size_t>(r)]) return Operand{Operand::Kind::kStack, 0, r};
    // A constant must be finite for the flags to follow from the values.
    if (IsNotFinite(record.value)) return {};
    return Operand{Operand::Kind::kConstant, record.value};
  }

  Operand Previous() const { return Operand{Operand::Kind::kStack, 0, stack_.back()}; }

  bool Step(const EvalStep& step) {
    switch (step.op) {
      case StepOp::kKeep:
        return true;  // the value stays on the stack
      case StepOp::kAddPR:
      case StepOp::kAddRP:
      case StepOp::kAddRR:
        return Binary(Op::kAdd, step, static_cast<int>(step.op) - static_cast<int>(StepOp::kAddPR));
      case StepOp::kSubPR:
      case StepOp::kSubRP:
      case StepOp::kSubRR:
        return Binary(Op::kSub, step, static_cast<int>(step.op) - static_cast<int>(StepOp::kSubPR));
      case StepOp::kMulPR:
      case StepOp::kMulRP:
      case StepOp::kMulRR:
        return Binary(Op::kMul, step, static_cast<int>(step.op) - static_cast<int>(StepOp::kMulPR));
      case StepOp::kDivPR:
      case StepOp::kDivRP:
      case StepOp::kDivRR:
        return Binary(Op::kDiv, step, static_cast<int>(step.op) - static_cast<int>(StepOp::kDivPR));
      default:
        return Unary(step);
    }
  }

  // form: 0 = previous and record, 1 = record and previous, 2 = two records.
  bool Binary(Op op, const EvalStep& step, int form) {
    std::optional<Operand> left = form == 0 ? Previous() : Record(step.a);
    std::optional<Operand> right = form == 1 ? Previous() : Record(step.b);
    if (!left || !right) return false;
    const bool leftOnStack = left->kind == Operand::Kind::kStack;
    const bool rightOnStack = right->kind == Operand::Kind::kStack;
    if (leftOnStack && rightOnStack) {
      if (Depth() < 3 || stack_[stack_.size() - 2] != left->node || stack_.back() != right->node)
        return false;
      as_.ApplyAndPop(op, 1);
      stack_.pop_back();
    } else if (leftOnStack) {
      if (stack_.back() != left->node || !Combine(op, *right)) return false;
    } else if (rightOnStack) {
      if (stack_.back() != right->node || !Combine(Reversed(op), *left)) return false;
    } else {
      if (!Load(*left) || !Combine(op, *right)) return false;
    }
    stack_.back() = step.node;
    if (op == Op::kDiv && right->kind != Operand::Kind::kConstant) return QuotientCheck();
    return true;
  }

  // st(0) := st(0) op the operand (which is not on the stack).
  bool Combine(Op op, const Operand& other) {
    if (other.kind == Operand::Kind::kArgument) {
      as_.Apply(op, ArgumentRegister());
    } else if (X87Assembler::IsDouble(other.value)) {
      as_.ApplyDouble(op, other.value);
    } else {
      if (!Room(1)) return false;
      as_.PushConstant(other.value);
      as_.ApplyAndPop(op, 1);
    }
    return true;
  }

  // Pushes an operand that is not on the stack.
  bool Load(const Operand& operand) {
    if (!Room(1)) return false;
    if (operand.kind == Operand::Kind::kArgument)
      as_.Push(ArgumentRegister());
    else
      as_.PushConstant(operand.value);
    stack_.push_back(0);
    return true;
  }

  // A finite value divided by an infinite one gives 0 without a flag, and the failure that
  // made the divisor infinite would be lost: a zero or not-a-number quotient goes back to the
  // checked steps.
  bool QuotientCheck() {
    if (!Room(1)) return false;
    as_.PushZero();
    as_.CompareAndPop(1);
    as_.JumpIf(Condition::kEqual, recompute_[static_cast<std::size_t>(Depth())]);
    return true;
  }

  bool Unary(const EvalStep& step) {
    const auto op = static_cast<int>(step.op);
    // The operations on a record follow those on the previous value.
    const bool onPrevious = (op - static_cast<int>(StepOp::kNegP)) % 2 == 0;
    if (step.op == StepOp::kCopyR) {
      std::optional<Operand> a = Record(step.a);
      if (!a || a->kind != Operand::Kind::kArgument || !Load(*a)) return false;
      stack_.back() = step.node;
      return true;
    }
    if (step.op < StepOp::kNegP || step.op > StepOp::kRcpR) return false;
    if (!onPrevious) {
      std::optional<Operand> a = Record(step.a);
      if (!a || a->kind != Operand::Kind::kArgument || !Load(*a)) return false;
    }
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
        divides = true;
        break;
      default:
        return false;
    }
    stack_.back() = step.node;
    return divides ? QuotientCheck() : true;
  }

  // The result limits for the result r in st(0), above the argument: a magnitude between the
  // smallest normal double and the largest double is certainly within them; another finite one
  // is left to the exact test, and a value that is not finite to the checked steps, with the
  // argument.
  void Limits() {
    const X87Assembler::Label big = as_.NewLabel();
    const X87Assembler::Label small = as_.NewLabel();
    const X87Assembler::Label notFinite = as_.NewLabel();
    as_.Push(0);
    as_.Absolute();  // |r| r x
    as_.PushConstant(DBL_MAX);
    as_.CompareAndPop(1);
    as_.JumpIf(Condition::kBelow, big);  // above DBL_MAX, or not a number
    as_.PushConstant(DBL_MIN);
    as_.CompareAndPop(1);
    as_.PopInto(0);  // r x
    as_.JumpIf(Condition::kAbove, small);
    as_.PopInto(1);
    as_.Return(NativeSteps::kDone);
    as_.Bind(small);
    as_.PopInto(1);
    as_.Return(NativeSteps::kCheckLimits);
    as_.Bind(big);
    as_.PushConstant(LDBL_MAX);
    as_.CompareAndPop(1);
    as_.PopInto(0);  // r x
    as_.JumpIf(Condition::kBelow, notFinite);
    as_.PopInto(1);
    as_.Return(NativeSteps::kCheckLimits);
    as_.Bind(notFinite);
    as_.PopInto(0);
    as_.Return(NativeSteps::kRecompute);
  }

  const TokenSequence& seq_;
  std::array<bool, kSequenceRecords> isNode_{};
  X87Assembler as_;
  std::vector<int> stack_;  // the node of each register from st(depth-1) down to st(0)
  std::array<X87Assembler::Label, kRegisters + 1> recompute_{};
};

}  // namespace

bool NativeSteps::Compile(const TokenSequence& seq) {
  entry_ = nullptr;
  const EvalPlan& plan = seq.plan;
  if (!plan.built || !plan.primed || !plan.flat || plan.stepCount == 0) return false;
  StackCompiler compiler(seq);
  const std::optional<std::vector<std::uint8_t>> code = compiler.Compile();
  if (!code) return false;
  entry_ = memory_.Install(*code);
  stepCount_ = plan.nodeCount;
  return entry_ != nullptr;
}

}  // namespace pentro
