#include "expr/Evaluator.h"

#include <cfloat>
#include <cmath>
#include <optional>

#include "base/Exceptions.h"
#include "expr/Parser.h"
#include "expr/UnaryFunctions.h"
#include "numlib/Elementary.h"
#include "numlib/ElementaryConstants.h"
#include "numlib/FpFlags.h"

namespace pentro {

namespace {

using Records = std::array<TokenRecord, kSequenceRecords>;

bool IsConditional(int c) {
  return c >= tok::kIfz && c <= tok::kIfn;
}

// Whether the test of a conditional holds for its first argument.
bool ConditionHolds(int c, Real80 a) {
  if (c == tok::kIfz) return a == 0;
  if (c == tok::kIfp) return a > 0;
  return a < 0;
}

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

// v - v is 0 for every finite v, not a number for the others.
bool IsFinite(Real80 v) {
  return v - v == 0;
}

// True when the operands of a step that calls a function are finite. A step that failed leaves
// an infinity or not-a-number behind, which the checked walk would never hand on; some
// functions take very long over such a value.
bool OperandsFinite(const EvalStep& step, const Records& rec, Real80 p) {
  const auto finite = [&rec](std::uint8_t i) { return IsFinite(rec[i].value); };
  switch (step.op) {
    case StepOp::kPowerPR:
      return IsFinite(p) && finite(step.b);
    case StepOp::kPowerRP:
      return IsFinite(p) && finite(step.a);
    case StepOp::kPowerRR:
      return finite(step.a) && finite(step.b);
    case StepOp::kCallP:
    case StepOp::kAngleCallP:
    case StepOp::kCallToAngleP:
      return IsFinite(p);
    case StepOp::kCallR:
    case StepOp::kAngleCallR:
    case StepOp::kCallToAngleR:
      return finite(step.a);
    default: {
      const auto& operand = rec[step.node].operand;
      return finite(operand[0]) && finite(operand[1]) && finite(operand[2]) && finite(operand[3]);
    }
  }
}

// Runs the steps of a plan without looking at the floating-point flags; false when a function
// would get an operand that is not finite (result then undefined). Without calls (kCalls false)
// the loop calls no function, so that the value handed from step to step can stay in a
// register.
template <bool kCalls, class ApplyNode>
bool RunStepList(const EvalPlan& plan, Records& rec, bool degrees, ApplyNode&& applyNode,
                 Real80& result) {
  const auto value = [&rec](std::uint8_t i) { return rec[i].value; };
  Real80 p = 0;
  for (int s = 0; s < plan.stepCount; ++s) {
    const EvalStep& step = plan.steps[static_cast<std::size_t>(s)];
    switch (step.op) {
      case StepOp::kAddPR:
        p = p + value(step.b);
        break;
      case StepOp::kAddRP:
        p = value(step.a) + p;
        break;
      case StepOp::kAddRR:
        p = value(step.a) + value(step.b);
        break;
      case StepOp::kSubPR:
        p = p - value(step.b);
        break;
      case StepOp::kSubRP:
        p = value(step.a) - p;
        break;
      case StepOp::kSubRR:
        p = value(step.a) - value(step.b);
        break;
      case StepOp::kMulPR:
        p = p * value(step.b);
        break;
      case StepOp::kMulRP:
        p = value(step.a) * p;
        break;
      case StepOp::kMulRR:
        p = value(step.a) * value(step.b);
        break;
      case StepOp::kDivPR:
        p = p / value(step.b);
        break;
      case StepOp::kDivRP:
        p = value(step.a) / p;
        break;
      case StepOp::kDivRR:
        p = value(step.a) / value(step.b);
        break;
      case StepOp::kNegP:
        p = -p;
        break;
      case StepOp::kNegR:
        p = -value(step.a);
        break;
      case StepOp::kSquareP:
        p = p * p;
        break;
      case StepOp::kSquareR: {
        const Real80 a = value(step.a);
        p = a * a;
        break;
      }
      case StepOp::kCubeP:
        p = p * p * p;
        break;
      case StepOp::kCubeR: {
        const Real80 a = value(step.a);
        p = a * a * a;
        break;
      }
      case StepOp::kSqrtP:
        p = std::sqrt(p);
        break;
      case StepOp::kSqrtR:
        p = std::sqrt(value(step.a));
        break;
      case StepOp::kAbsP:
        p = std::fabs(p);
        break;
      case StepOp::kAbsR:
        p = std::fabs(value(step.a));
        break;
      case StepOp::kRcpP:
        p = 1 / p;
        break;
      case StepOp::kRcpR:
        p = 1 / value(step.a);
        break;
      case StepOp::kCopyR:
        p = value(step.a);
        break;
      case StepOp::kKeep:
        rec[step.node].value = p;
        break;
      default:
        if constexpr (kCalls) {
          if (!OperandsFinite(step, rec, p)) return false;
          // The operands are finite here: the direct forms apply.
          const UnaryFunction& u = UnaryFunctionOf(step.code);
          switch (step.op) {
            case StepOp::kPowerPR:
              p = Power(p, value(step.b));
              break;
            case StepOp::kPowerRP:
              p = Power(value(step.a), p);
              break;
            case StepOp::kPowerRR:
              p = Power(value(step.a), value(step.b));
              break;
            case StepOp::kCallP:
              p = CallFinite(u, p);
              break;
            case StepOp::kCallR:
              p = CallFinite(u, value(step.a));
              break;
            case StepOp::kAngleCallP:
              p = degrees ? u.inDegrees(p) : CallFinite(u, p);
              break;
            case StepOp::kAngleCallR:
              p = degrees ? u.inDegrees(value(step.a)) : CallFinite(u, value(step.a));
              break;
            case StepOp::kCallToAngleP:
              p = CallToAngle(u, p, degrees);
              break;
            case StepOp::kCallToAngleR:
              p = CallToAngle(u, value(step.a), degrees);
              break;
            default:
              p = applyNode(step.node);
              break;
          }
        }
        break;
    }
  }
  result = p;
  return true;
}

}  // namespace

Real80 ApplyExactResultLimits(Real80 x) {
  // The comparison also refuses not-a-number and the missing-value marker. A result is tested
  // after the rounding of its last operation, so a value one unit in the last place short of
  // 1E999 (as 1E998*10 comes out) counts as reaching it.
  constexpr Real80 kResultLimit = 0xc.2d7c194b0fe2337p+3315L;
  static_assert(kResultLimit < kValueLimit);
  const Real80 magnitude = std::fabs(x);
  if (!(magnitude < kResultLimit)) throw Error(ErrorCode::ResultOutOfRange);
  if (magnitude <= kZeroLimit) return 0;
  return x;
}

void Evaluator::Prepare(TokenSequence& seq, CodeSet active) {
  seq.plan = EvalPlan{};
  for (int i = 1; i <= seq.count; ++i) {
    TokenRecord& r = seq.records[static_cast<std::size_t>(i)];
    const int c = r.code;
    r.valid = IsNumber(c) ? 1 : 0;
    if (IsOperand(c)) {
      if (!state_.IsDefined(c))
        throw Token_Error(ErrorCode::UndefinedVariable, c, state_.TokenName(c));
      const Real80 v = state_.Value(c);
      if (IsNotFinite(v)) throw Token_Error(ErrorCode::IllegalValue, c, state_.TokenName(c));
      r.value = v;
      r.valid = 1;
    } else if (IsUserFunction(c)) {
      UserFunction& f = state_.Function(c);
      if (!f.defined) throw Token_Error(ErrorCode::UndefinedUserFunction, c, state_.TokenName(c));
      if (active.Has(c)) throw Token_Error(ErrorCode::IllegalNesting, c, state_.TokenName(c));
      CodeSet inner = active;
      inner.Add(c);
      Prepare(f.body, inner);
    } else if (c == tok::kFetchY && !engines_.DataIsXY()) {
      throw Error(ErrorCode::WrongStatisticalMode);
    }
  }
}

Real80 Evaluator::Evaluate(TokenSequence& seq) {
  auto& rec = seq.records;
  const int root = seq.count + 1;
  int i = root;
  // A walk enters each node once from its parent and once more after each operand, so a tree
  // never needs more steps than this; a sequence that does is not a tree.
  constexpr int kMaxWalkSteps = 5 * kSequenceRecords;
  for (int steps = 0;; ++steps) {
    if (steps > kMaxWalkSteps) throw Error(ErrorCode::IllegalSequence);
    TokenRecord& r = rec[static_cast<std::size_t>(i)];
    if (IsConditional(r.code)) {
      const int test = r.operand[1];
      if (!rec[static_cast<std::size_t>(test)].valid) {
        i = test;
        continue;
      }
      const bool holds = ConditionHolds(r.code, rec[static_cast<std::size_t>(test)].value);
      const int chosen = holds ? r.operand[2] : r.operand[3];
      if (!rec[static_cast<std::size_t>(chosen)].valid) {
        i = chosen;
        continue;
      }
      r.value = rec[static_cast<std::size_t>(chosen)].value;
    } else {
      int pending = -1;
      for (int slot = 0; slot < 4 && pending < 0; ++slot)
        if (!rec[r.operand[slot]].valid) pending = r.operand[slot];
      if (pending >= 0) {
        i = pending;
        continue;
      }
      if (--pollCountdown_ <= 0) Poll();
      r.value = Compute(seq, r, true);
    }
    r.valid = 1;
    if (r.parent == 0) break;
    i = r.parent;
  }
  return ApplyResultLimits(rec[static_cast<std::size_t>(root)].value);
}

Real80 Evaluator::EvaluateLine(Line& line) {
  Compile(line, state_);
  Prepare(line.seq, CodeSet{});
  line.caret = static_cast<std::uint16_t>(line.canonical.size());
  return Evaluate(line.seq);
}

void Evaluator::PrepareFunctionOfT(Line& line) {
  Compile(line, state_);
  functionOfT_.count = line.seq.count;
  functionOfT_.used = line.seq.used;
  functionOfT_.records = line.seq.records;
  for (auto& r : functionOfT_.records)
    if (r.code == tok::kT) r.code = tok::kArgument;
  native_.Clear();
  nativeCountdown_ = nativeAfter_;
  Prepare(functionOfT_, CodeSet{});
}

void Evaluator::SetMode(Mode mode, int nativeAfter) {
  mode_ = mode;
  nativeAfter_ = nativeAfter;
  nativeCountdown_ = nativeAfter;
  native_.Clear();
}

void Evaluator::SetPoll(PollCallback poll, int steps) {
  poll_ = std::move(poll);
  pollSteps_ = steps > 0 ? steps : 1;
  pollCountdown_ = pollSteps_;
  nativeCallsLeft_ = NativeCallsPerPoll();
}

void Evaluator::Poll() {
  pollCountdown_ = pollSteps_;
  nativeCallsLeft_ = NativeCallsPerPoll();
  if (poll_) poll_();
}

int Evaluator::NativeCallsPerPoll() const {
  const int steps = native_.StepCount() > 0 ? native_.StepCount() : 1;
  return pollSteps_ / steps > 1 ? pollSteps_ / steps : 1;
}

void Evaluator::BuildPlan(TokenSequence& seq) {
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

Real80 Evaluator::CallBody(TokenSequence& seq, Real80 x) {
  if (!seq.plan.built) BuildPlan(seq);
  if (seq.plan.flat && seq.plan.primed && mode_ != Mode::kWalk) return RunSteps(seq, x);
  auto& rec = seq.records;
  for (int s = 0; s < seq.plan.seedCount; ++s) {
    TokenRecord& r = rec[seq.plan.seeds[static_cast<std::size_t>(s)]];
    if (r.code == tok::kArgument) {
      r.valid = 1;
      r.value = x;
    } else {
      r.valid = 0;
    }
    for (int j = r.parent; j != 0 && rec[static_cast<std::size_t>(j)].valid;
         j = rec[static_cast<std::size_t>(j)].parent)
      rec[static_cast<std::size_t>(j)].valid = 0;
  }
  const Real80 result = Evaluate(seq);
  seq.plan.primed = true;
  return result;
}

Real80 Evaluator::RunSteps(TokenSequence& seq, Real80 x) {
  auto& rec = seq.records;
  const EvalPlan& plan = seq.plan;
  // Without dependent nodes the function does not depend on its argument: the end keeps its
  // value.
  if (plan.nodeCount == 0)
    return ApplyResultLimits(rec[static_cast<std::size_t>(seq.count + 1)].value);
  if (plan.readsRecords)
    SetArguments(seq, x);
  else if (plan.argument != 0)
    rec[plan.argument].value = x;
  CountSteps(plan.nodeCount);
  if (plan.hasRandom) engines_.SaveRandom();
  // The steps run without looking at the floating-point flags; only when a flag was raised (or
  // a step threw) are they run again, checking after each step, to name the failing node.
  bool clean = true;
  Real80 result = 0;
  try {
    if (plan.x87Only) {
      RunStepList<false>(
          plan, rec, false, [](int) { return Real80{0}; }, result);
      // Plain arithmetic raises its flags in the x87 unit only.
      clean = !X87Failed();
    } else {
      const auto apply = [&](int node) { return Apply(seq, rec[static_cast<std::size_t>(node)]); };
      clean = RunStepList<true>(plan, rec, state_.Degrees(), apply, result) && !FpFailed();
    }
  } catch (const SilentAbort&) {
    throw;
  } catch (...) {
    clean = false;
  }
  if (!clean) {
    if (plan.hasRandom) engines_.RestoreRandom();
    SetArguments(seq, x);
    return RunChecked(seq);
  }
  return ApplyResultLimits(result);
}

void Evaluator::SetArguments(TokenSequence& seq, Real80 x) {
  for (int s = 0; s < seq.plan.seedCount; ++s) {
    TokenRecord& r = seq.records[seq.plan.seeds[static_cast<std::size_t>(s)]];
    if (r.code == tok::kArgument) r.value = x;
  }
}

Real80 Evaluator::RunChecked(TokenSequence& seq) {
  auto& rec = seq.records;
  const EvalPlan& plan = seq.plan;
  ClearFpFailures();
  for (int k = 0; k < plan.nodeCount; ++k) {
    TokenRecord& r = rec[plan.nodes[static_cast<std::size_t>(k)]];
    r.value = Compute(seq, r, true);
  }
  return ApplyResultLimits(rec[static_cast<std::size_t>(seq.count + 1)].value);
}

Real80 Evaluator::EvalAtTStepwise(Real80 x) {
  TokenSequence& seq = functionOfT_;
  const Real80 result = seq.plan.flat && seq.plan.primed && mode_ != Mode::kWalk ? RunSteps(seq, x)
                                                                                 : CallBody(seq, x);
  if (mode_ == Mode::kNative && functionOfT_.plan.primed && nativeCountdown_ >= 0 &&
      nativeCountdown_-- == 0 &&
      native_.Compile(functionOfT_, &state_.angleMode, &nativeCallsLeft_, &nativeScratch_))
    nativeCallsLeft_ = NativeCallsPerPoll();
  return result;
}

Real80 Evaluator::EvalAtTNotLight(Real80 x) {
  if (!native_.Ready()) return EvalAtTStepwise(x);
  int status;
  const Real80 result = native_.Run(&x, status);
  if (--nativeCallsLeft_ > 0 && status == NativeSteps::kDone) return result;
  return FinishNative(result, status);
}

Real80 Evaluator::FinishNative(Real80 result, int status) {
  if (status == NativeSteps::kPoll) {
    // Light code computed nothing: the poll comes first, then the call again, which counts
    // itself down once more.
    Poll();
    ++nativeCallsLeft_;
    return EvalAtT(result);
  }
  if (nativeCallsLeft_ <= 0) Poll();
  if (status == NativeSteps::kDone) return result;
  if (status == NativeSteps::kCheckLimits) return ApplyResultLimits(result);
  if (status == NativeSteps::kStale) {
    // Compiled again for the new angle mode after a few calls.
    native_.Clear();
    nativeCountdown_ = nativeAfter_;
    return EvalAtTStepwise(result);
  }
  SetArguments(functionOfT_, result);
  return RunChecked(functionOfT_);
}

Real80 Evaluator::Compute(TokenSequence& seq, const TokenRecord& r, bool checked) {
  const int c = r.code;
  try {
    if (checked) ClearFpFailures();
    const Real80 v = Apply(seq, r);
    if (checked && FpFailed()) {
      ClearFpFailures();
      throw ArithmeticFault();
    }
    return v;
  } catch (const Arg_Exception&) {
    throw Token_Error(ErrorCode::IllegalArgument, c, state_.TokenName(c));
  } catch (const ArithmeticFault&) {
    ClearFpFailures();
    throw Token_Error(ErrorCode::Arithmetic, c, state_.TokenName(c));
  }
}

Real80 Evaluator::Apply(TokenSequence& seq, const TokenRecord& r) {
  const auto& rec = seq.records;
  const Real80 left = rec[r.operand[0]].value;
  const Real80 a = rec[r.operand[1]].value;
  const bool degrees = state_.Degrees();
  const UnaryFunction& unary = UnaryFunctionOf(r.code);
  if (unary.f != nullptr) return CallUnary(unary, a, degrees);
  // The second and third arguments, read only by the functions that have them.
  const auto b = [&] { return rec[r.operand[2]].value; };
  const auto c = [&] { return rec[r.operand[3]].value; };
  switch (r.code) {
    case tok::kUnaryPlus:
      return a;
    case tok::kUnaryMinus:
      return -a;
    case tok::kImplicitMul:
    case tok::kTimes:
      return left * a;
    case tok::kEnd:
      return left;
    case tok::kPlus:
      return left + a;
    case tok::kMinus:
      return left - a;
    case tok::kDivide:
      return left / a;
    case tok::kPower:
      return Power(left, a);
    case tok::kSqr:
      return std::sqrt(a);
    case tok::kSq:
      return a * a;
    case tok::kCu:
      return a * a * a;
    case tok::kAbs:
      return std::fabs(a);
    case tok::kRcp:
      return 1 / a;
    case tok::kGam:
    case tok::kLgm:
    case tok::kBet:
    case tok::kCom:
      return engines_.Special(r.code, a, b(), 0);
    case tok::kFactorial:
      return engines_.Special(r.code, left, 0, 0);
    case tok::kRan:
    case tok::kRgau:
    case tok::kRpoi:
      return engines_.Random(r.code, a, b());
    case tok::kSquare:
      return left * left;
    case tok::kCube:
      return left * left * left;
    case tok::kFetchX:
    case tok::kFetchY:
    case tok::kFetchA:
    case tok::kFetchB:
    case tok::kFetchC:
    case tok::kFetchU:
    case tok::kFetchV:
    case tok::kFetchW:
      return engines_.Fetch(r.code, a, b());
    case tok::kPoly:
      return engines_.Poly(a);
    case tok::kIfz:
    case tok::kIfp:
    case tok::kIfn:
      return ConditionHolds(r.code, a) ? b() : c();
    case tok::kAng:
      return degrees ? PolarAngle(a, b()) * kRadToDeg : PolarAngle(a, b());
    case tok::kRad:
      return PolarRadius(a, b());
    case tok::kMin:
      return Minimum(a, b());
    case tok::kMax:
      return Maximum(a, b());
    case tok::kMxa:
      return MaxAbs(a, b());
    case tok::kAvg:
      return Mean(a, b());
    case tok::kGav:
      return GeoMean(a, b());
    case tok::kHav:
      return HarmMean(a, b());
    case tok::kLb:
      return PoundsOunces(a, b());
    case tok::kFt:
      return FeetInches(a, b());
    case tok::kHrs:
      return HoursMinSec(a, b(), c());
    case tok::kRou:
      return RoundTo(a, b());
    case tok::kMod:
      return Modulo(a, b());
    default:
      break;
  }
  if (IsUserFunction(r.code)) return CallBody(state_.Function(r.code).body, a);
  if (r.code >= tok::kFirstDistribution && r.code <= tok::kLastDistribution)
    return engines_.Special(r.code, a, b(), c());
  throw Error(ErrorCode::IllegalSequence);
}

}  // namespace pentro
