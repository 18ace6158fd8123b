#include "expr/Evaluator.h"

#include <cmath>

#include "base/Exceptions.h"
#include "expr/Parser.h"
#include "numlib/Elementary.h"
#include "numlib/ElementaryConstants.h"
#include "numlib/FpFlags.h"

namespace pentro {

namespace {

bool IsConditional(int c) {
  return c >= tok::kIfz && c <= tok::kIfn;
}

// Whether the test of a conditional holds for its first argument.
bool ConditionHolds(int c, Real80 a) {
  if (c == tok::kIfz) return a == 0;
  if (c == tok::kIfp) return a > 0;
  return a < 0;
}

// The codes that the fast path computes itself, from at most its first two operands.
bool IsArithmeticStep(int c) {
  return c == tok::kEnd || c == tok::kPlus || c == tok::kMinus || c == tok::kImplicitMul ||
         c == tok::kTimes || c == tok::kDivide || c == tok::kUnaryMinus || c == tok::kSquare;
}

bool IsFastStep(int c) {
  return IsArithmeticStep(c) || c == tok::kPower;
}

// One plain arithmetic step; a loop of these alone calls no function, so the values it hands
// from step to step can stay in the floating-point registers.
Real80 Arithmetic(int code, Real80 left, Real80 right) {
  switch (code) {
    case tok::kPlus:
      return left + right;
    case tok::kMinus:
      return left - right;
    case tok::kImplicitMul:
    case tok::kTimes:
      return left * right;
    case tok::kDivide:
      return left / right;
    case tok::kUnaryMinus:
      return -right;
    case tok::kSquare:
      return left * left;
    default:
      return left;
  }
}

// Records invalidated before each call of a body: the argument, random draws, user calls.
bool IsSeed(int c) {
  return IsRandom(c) || IsUserFunction(c) || c == tok::kArgument;
}

}  // namespace

Real80 ApplyResultLimits(Real80 x) {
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
  Prepare(functionOfT_, CodeSet{});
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
  plan.stepCount = 0;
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
    const TokenRecord& r = rec[static_cast<std::size_t>(node)];
    EvalStep step{r.code, static_cast<std::uint8_t>(node), r.operand[0], r.operand[1]};
    // x^2 with the exponent written as a number is x*x, exactly what repeated squaring gives.
    const TokenRecord& exponent = rec[r.operand[1]];
    if (r.code == tok::kPower && exponent.code == tok::kNumber && exponent.value == 2)
      step.code = tok::kSquare;
    plan.steps[plan.stepCount++] = step;
  }
  // A value used only by the next step, as a plain operand, is handed over without a store: the
  // 80-bit stores and loads are most of the cost of a step.
  for (int s = 0; s < plan.stepCount; ++s) {
    EvalStep& step = plan.steps[static_cast<std::size_t>(s)];
    const int previous = s > 0 ? plan.steps[static_cast<std::size_t>(s - 1)].node : -1;
    step.leftIsPrevious = step.left == previous;
    step.rightIsPrevious = step.right == previous;
    step.store = false;
    for (int later = s + 1; later < plan.stepCount && !step.store; ++later) {
      const EvalStep& next = plan.steps[static_cast<std::size_t>(later)];
      const bool handedOver = later == s + 1 && IsFastStep(next.code);
      const auto& operands = rec[next.node].operand;
      for (int slot = 0; slot < 4; ++slot) {
        if (operands[slot] != step.node) continue;
        if (!(handedOver && slot < 2)) step.store = true;
      }
    }
  }
  plan.arithmeticOnly = true;
  for (int s = 0; s < plan.stepCount; ++s)
    if (!IsArithmeticStep(plan.steps[static_cast<std::size_t>(s)].code))
      plan.arithmeticOnly = false;
  plan.built = true;
  plan.primed = false;
}

Real80 Evaluator::CallBody(TokenSequence& seq, Real80 x) {
  if (!seq.plan.built) BuildPlan(seq);
  if (seq.plan.flat && seq.plan.primed) return RunSteps(seq, x);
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
  for (int s = 0; s < plan.seedCount; ++s) {
    TokenRecord& r = rec[plan.seeds[static_cast<std::size_t>(s)]];
    if (r.code == tok::kArgument) r.value = x;
  }
  if (plan.hasRandom) engines_.SaveRandom();
  // The steps run without looking at the floating-point flags; only when a flag was raised (or
  // a step threw) are they run again, checking after each step, to name the failing node.
  bool clean = true;
  // Without steps the function does not depend on its argument: the end keeps its value.
  Real80 result = rec[static_cast<std::size_t>(seq.count + 1)].value;
  try {
    Real80 previous = 0;
    if (plan.arithmeticOnly) {
      for (int s = 0; s < plan.stepCount; ++s) {
        const EvalStep& step = plan.steps[static_cast<std::size_t>(s)];
        const Real80 left = step.leftIsPrevious ? previous : rec[step.left].value;
        const Real80 right = step.rightIsPrevious ? previous : rec[step.right].value;
        previous = Arithmetic(step.code, left, right);
        if (step.store) rec[step.node].value = previous;
      }
    }
    for (int s = 0; s < plan.stepCount && !plan.arithmeticOnly; ++s) {
      const EvalStep& step = plan.steps[static_cast<std::size_t>(s)];
      const Real80 left = step.leftIsPrevious ? previous : rec[step.left].value;
      const Real80 right = step.rightIsPrevious ? previous : rec[step.right].value;
      // The power reads its operands as handed over; the rest of the table reads the records.
      const Real80 value = IsArithmeticStep(step.code) ? Arithmetic(step.code, left, right)
                           : step.code == tok::kPower  ? Power(left, right)
                                                       : Apply(seq, rec[step.node]);
      if (step.store) rec[step.node].value = value;
      previous = value;
    }
    if (plan.stepCount > 0) result = previous;
    // Plain arithmetic raises its flags in the x87 unit only.
    clean = plan.arithmeticOnly ? !X87Failed() : !FpFailed();
  } catch (const SilentAbort&) {
    throw;
  } catch (...) {
    clean = false;
  }
  if (!clean) {
    ClearFpFailures();
    if (plan.hasRandom) engines_.RestoreRandom();
    for (int s = 0; s < plan.stepCount; ++s) {
      TokenRecord& r = rec[plan.steps[static_cast<std::size_t>(s)].node];
      r.value = Compute(seq, r, true);
    }
    result = rec[static_cast<std::size_t>(seq.count + 1)].value;
  }
  return ApplyResultLimits(result);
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
  const Real80 b = rec[r.operand[2]].value;
  const Real80 c = rec[r.operand[3]].value;
  const bool degrees = state_.Degrees();
  // The trigonometric functions take and give angles in the current unit.
  const auto toAngle = [&](Real80 radians) { return degrees ? radians * kRadToDeg : radians; };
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
    case tok::kCur:
      return CubeRoot(a);
    case tok::kCu:
      return a * a * a;
    case tok::kAbs:
      return std::fabs(a);
    case tok::kInt:
      return std::trunc(a);
    case tok::kRcp:
      return 1 / a;
    case tok::kFra:
      return a - std::trunc(a);
    case tok::kSgn:
      return static_cast<Real80>(Sign(a));
    case tok::kSin:
      return degrees ? SineDegrees(a) : Sine(a);
    case tok::kCos:
      return degrees ? CosineDegrees(a) : Cosine(a);
    case tok::kTan:
      return degrees ? TangentDegrees(a) : Tangent(a);
    case tok::kCot:
      return degrees ? CotangentDegrees(a) : Cotangent(a);
    case tok::kAsin:
      return toAngle(ArcSine(a));
    case tok::kAcos:
      return toAngle(ArcCosine(a));
    case tok::kAtan:
      return toAngle(std::atan(a));
    case tok::kAcot:
      return toAngle(ArcCotangent(a));
    case tok::kSinh:
      return HypSine(a);
    case tok::kCosh:
      return HypCosine(a);
    case tok::kTanh:
      return HypTangent(a);
    case tok::kCoth:
      return HypCotangent(a);
    case tok::kAsinh:
      return AreaSine(a);
    case tok::kAcosh:
      return AreaCosine(a);
    case tok::kAtanh:
      return AreaTangent(a);
    case tok::kAcoth:
      return AreaCotangent(a);
    case tok::kLn:
      return std::log(a);
    case tok::kExp:
      return std::exp(a);
    case tok::kLog:
      return Log10(a);
    case tok::kTen:
      return Pow10(a);
    case tok::kLgb:
      return Log2(a);
    case tok::kTwo:
      return Pow2(a);
    case tok::kGam:
    case tok::kLgm:
    case tok::kBet:
    case tok::kCom:
      return engines_.Special(r.code, a, b, 0);
    case tok::kFactorial:
      return engines_.Special(r.code, left, 0, 0);
    case tok::kRan:
    case tok::kRgau:
    case tok::kRpoi:
      return engines_.Random(r.code, a, b);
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
      return engines_.Fetch(r.code, a, b);
    case tok::kPoly:
      return engines_.Poly(a);
    case tok::kIfz:
    case tok::kIfp:
    case tok::kIfn:
      return ConditionHolds(r.code, a) ? b : c;
    case tok::kAng:
      return toAngle(PolarAngle(a, b));
    case tok::kRad:
      return PolarRadius(a, b);
    case tok::kMin:
      return Minimum(a, b);
    case tok::kMax:
      return Maximum(a, b);
    case tok::kMxa:
      return MaxAbs(a, b);
    case tok::kAvg:
      return Mean(a, b);
    case tok::kGav:
      return GeoMean(a, b);
    case tok::kHav:
      return HarmMean(a, b);
    case tok::kLb:
      return PoundsOunces(a, b);
    case tok::kFt:
      return FeetInches(a, b);
    case tok::kHrs:
      return HoursMinSec(a, b, c);
    case tok::kRou:
      return RoundTo(a, b);
    case tok::kMod:
      return Modulo(a, b);
    default:
      break;
  }
  if (IsUserFunction(r.code)) return CallBody(state_.Function(r.code).body, a);
  if (r.code >= tok::kFirstDistribution && r.code <= tok::kLastDistribution)
    return engines_.Special(r.code, a, b, c);
  throw Error(ErrorCode::IllegalSequence);
}

}  // namespace pentro
