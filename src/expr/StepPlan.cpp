// SPDX-License-Identifier: GPL-3.0-or-later
#include "expr/StepPlan.h"

#include <optional>

#include "expr/TokenTable.h"
#include "expr/UnaryFunctions.h"

namespace pentro {

namespace {

using Records = std::array<TokenRecord, kSequenceRecords>;

// Records invalidated before each call of a body: the argument, random draws, user calls.
bool IsSeed(int c) {
  return IsRandom(c) || IsUserFunction(c) || c == tok::kArgument;
}

// x^2 with the exponent written as a number is x*x, exactly what repeated squaring gives.
bool IsSquare(const Records& rec, const TokenRecord& r) {
  const TokenRecord& exponent = rec[r.operand[1]];
  return r.code == tok::kPower && exponent.code == tok::kNumber && exponent.value == 2;
}

StepOp Shifted(StepOp op, int by) {
  return static_cast<StepOp>(static_cast<int>(op) + by);
}

// The step of a node, with previous the node computed just before it; none for a copy of that
// node's value, which is already at hand. Operands of code 189 are read from the record
// argument (0: none), except by an operation that reads the records itself (kApply).
std::optional<EvalStep> MakeStep(const Records& rec, int node, int previous, int argument) {
  const TokenRecord& r = rec[static_cast<std::size_t>(node)];
  const auto read = [&](int operand) {
    return static_cast<std::uint8_t>(
        rec[static_cast<std::size_t>(operand)].code == tok::kArgument ? argument : operand);
  };
  EvalStep step{StepOp::kApply, r.code, static_cast<std::uint8_t>(node), read(r.operand[0]),
                read(r.operand[1])};
  // Forms: the previous value and a record, a record and the previous value, two records.
  const auto binary = [&](StepOp withPreviousLeft) {
    step.op = Shifted(withPreviousLeft, r.operand[0] == previous   ? 0
                                        : r.operand[1] == previous ? 1
                                                                   : 2);
  };
  // Forms: on the previous value, on a record.
  const auto unary = [&](StepOp onPrevious, int operand) {
    step.a = read(operand);
    step.op = Shifted(onPrevious, operand == previous ? 0 : 1);
  };
  switch (r.code) {
    case tok::kPlus:
      binary(StepOp::kAddPR);
      break;
    case tok::kMinus:
      binary(StepOp::kSubPR);
      break;
    case tok::kImplicitMul:
    case tok::kTimes:
      binary(StepOp::kMulPR);
      break;
    case tok::kDivide:
      binary(StepOp::kDivPR);
      break;
    case tok::kPower:
      if (IsSquare(rec, r))
        unary(StepOp::kSquareP, r.operand[0]);
      else
        binary(StepOp::kPowerPR);
      break;
    case tok::kUnaryMinus:
      unary(StepOp::kNegP, r.operand[1]);
      break;
    case tok::kSq:
      unary(StepOp::kSquareP, r.operand[1]);
      break;
    case tok::kCu:
      unary(StepOp::kCubeP, r.operand[1]);
      break;
    case tok::kSqr:
      unary(StepOp::kSqrtP, r.operand[1]);
      break;
    case tok::kAbs:
      unary(StepOp::kAbsP, r.operand[1]);
      break;
    case tok::kRcp:
      unary(StepOp::kRcpP, r.operand[1]);
      break;
    case tok::kSquare:
      unary(StepOp::kSquareP, r.operand[0]);
      break;
    case tok::kCube:
      unary(StepOp::kCubeP, r.operand[0]);
      break;
    case tok::kUnaryPlus:
    case tok::kEnd: {
      const int operand = r.code == tok::kEnd ? r.operand[0] : r.operand[1];
      if (operand == previous) return std::nullopt;
      step.op = StepOp::kCopyR;
      step.a = read(operand);
      break;
    }
    default: {
      const UnaryFunction& u = UnaryFunctionOf(r.code);
      if (u.f == nullptr) break;
      const StepOp onPrevious = u.angle == AngleUse::kArgument ? StepOp::kAngleCallP
                                : u.angle == AngleUse::kResult ? StepOp::kCallToAngleP
                                                               : StepOp::kCallP;
      unary(onPrevious, r.operand[1]);
      break;
    }
  }
  return step;
}

// True when a step (none: a copy) reads the value of the step before from the register.
bool TakesPrevious(const std::optional<EvalStep>& step) {
  if (!step) return true;
  switch (step->op) {
    case StepOp::kAddPR:
    case StepOp::kAddRP:
    case StepOp::kSubPR:
    case StepOp::kSubRP:
    case StepOp::kMulPR:
    case StepOp::kMulRP:
    case StepOp::kDivPR:
    case StepOp::kDivRP:
    case StepOp::kNegP:
    case StepOp::kSquareP:
    case StepOp::kCubeP:
    case StepOp::kSqrtP:
    case StepOp::kAbsP:
    case StepOp::kRcpP:
    case StepOp::kPowerPR:
    case StepOp::kPowerRP:
    case StepOp::kCallP:
    case StepOp::kAngleCallP:
    case StepOp::kCallToAngleP:
      return true;
    default:
      return false;
  }
}

// The operations that the x87 unit computes alone, calling no function. Not the square root:
// std::sqrt hands a negative argument to the library, which raises its flag in the SSE unit.
bool IsX87Step(StepOp op) {
  if (op == StepOp::kSqrtP || op == StepOp::kSqrtR) return false;
  return op <= StepOp::kCopyR || op == StepOp::kKeep;
}

}  // namespace

void BuildPlan(TokenSequence& seq) {
  EvalPlan& plan = seq.plan;
  auto& rec = seq.records;
  const int root = seq.count + 1;
  std::array<bool, kSequenceRecords> dependent{};
  plan.seedCount = 0;
  plan.flat = true;
  plan.hasRandom = false;
  for (int i = 1; i <= seq.count; ++i) {
    const int c = rec[static_cast<std::size_t>(i)].code;
    if (!IsSeed(c)) continue;
    plan.seeds[plan.seedCount++] = static_cast<std::uint8_t>(i);
    if (IsUserFunction(c)) plan.flat = false;
    if (IsRandom(c)) plan.hasRandom = true;
    // The argument itself is given, not computed; everything above it depends on it.
    int j = c == tok::kArgument ? rec[static_cast<std::size_t>(i)].parent : i;
    for (int guard = 0; j != 0 && guard < kSequenceRecords; ++guard) {
      dependent[static_cast<std::size_t>(j)] = true;
      if (j == root) break;
      j = rec[static_cast<std::size_t>(j)].parent;
    }
  }
  // Dependent nodes in post-order, so that every operand comes before the node that uses it.
  plan.nodeCount = 0;
  std::array<std::uint8_t, kSequenceRecords> stack{};
  std::array<std::uint8_t, kSequenceRecords> nextSlot{};
  int top = 0;
  if (dependent[static_cast<std::size_t>(root)]) stack[top++] = static_cast<std::uint8_t>(root);
  while (top > 0) {
    const int node = stack[static_cast<std::size_t>(top - 1)];
    std::uint8_t& slot = nextSlot[static_cast<std::size_t>(node)];
    if (slot < 4) {
      const int child = rec[static_cast<std::size_t>(node)].operand[slot++];
      if (child != 0 && dependent[static_cast<std::size_t>(child)] && top < kSequenceRecords)
        stack[static_cast<std::size_t>(top++)] = static_cast<std::uint8_t>(child);
      continue;
    }
    --top;
    if (IsConditional(rec[static_cast<std::size_t>(node)].code)) plan.flat = false;
    plan.nodes[plan.nodeCount++] = static_cast<std::uint8_t>(node);
  }
  // One step per node that is not a mere copy of the value before it, and a store after each
  // value that the next step does not take from the register: the 80-bit stores and loads are
  // most of the cost of a step.
  plan.argument = 0;
  for (int s = 0; s < plan.seedCount && plan.argument == 0; ++s)
    if (rec[plan.seeds[static_cast<std::size_t>(s)]].code == tok::kArgument)
      plan.argument = plan.seeds[static_cast<std::size_t>(s)];
  plan.stepCount = 0;
  plan.x87Only = true;
  plan.readsRecords = false;
  for (int k = 0; k < plan.nodeCount; ++k) {
    const int node = plan.nodes[static_cast<std::size_t>(k)];
    const int previous = k > 0 ? plan.nodes[static_cast<std::size_t>(k - 1)] : -1;
    const std::optional<EvalStep> step = MakeStep(rec, node, previous, plan.argument);
    if (step) {
      plan.steps[plan.stepCount++] = *step;
      if (!IsX87Step(step->op)) plan.x87Only = false;
      if (step->op == StepOp::kApply) plan.readsRecords = true;
    }
    if (node == root) continue;
    const bool handedOver = k + 1 < plan.nodeCount &&
                            TakesPrevious(MakeStep(rec, plan.nodes[static_cast<std::size_t>(k + 1)],
                                                   node, plan.argument));
    if (!handedOver)
      plan.steps[plan.stepCount++] =
          EvalStep{StepOp::kKeep, rec[static_cast<std::size_t>(node)].code,
                   static_cast<std::uint8_t>(node), 0, 0};
  }
  plan.built = true;
  plan.primed = false;
}

}  // namespace pentro
