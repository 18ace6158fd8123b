// SPDX-License-Identifier: GPL-3.0-or-later
#include "special/InverseSolver.h"

namespace pentro {

namespace {

// Throws the arithmetic fault of a function value that is not a number.
const Tails& Checked(const Tails& t) {
  if (!std::isfinite(t.lower) || !std::isfinite(t.upper)) throw ArithmeticFault();
  return t;
}

void CountWidening(SpecialFunctions& sf, int& steps) {
  sf.Tick();
  if (++steps > kMaxWideningSteps) throw ArithmeticFault();
}

// Significant bits of the start of the last steps.
constexpr int kCoarseBits = 24;
// Newton steps of the last stage; from 24 correct bits a few suffice even with a difference
// quotient as the slope.
constexpr int kPolishSteps = 12;

// A step is taken only where it stays inside the extended range.
constexpr Real80 kTinyRatio = 1E-4900L;

// Halley's step from Newton's step newton, given f''/f' = curvature: newton / (1 - newton
// curvature / 2), which from 24 correct bits gives more than 64; Newton's step itself where the
// factor would be far from 1.
Real80 HalleyStep(Real80 newton, Real80 curvature) {
  const Real80 h = newton * curvature / 2;
  if (!(std::fabs(h) < 0.5L)) return newton;
  return newton / (1 - h);
}

// x rounded to 24 significant bits. Solutions of one equation reached from different starts agree
// to far better than that, so they round alike (the power of two between two binades belongs to
// both grids).
Real80 Coarse(Real80 x) {
  if (x == 0 || !std::isfinite(x)) return x;
  int e = 0;
  const Real80 m = std::frexp(x, &e);
  return std::ldexp(std::nearbyint(std::ldexp(m, kCoarseBits)), e - kCoarseBits);
}

// Newton steps from the solution x0 rounded to 24 bits until the step vanishes, inside [lo, hi]:
// every start that leads near the root leads here. The residual is the deviation of the solved
// tail, or, where the problem has it, the logarithm of the lower tail less that of its target;
// the result is the point of smallest residual met, an end of the bracket included when a step
// would pass it (a root between the last extended value and the end rounds to the end).
template <class Deviation>
Real80 Polish(InverseProblem& problem, const Deviation& deviation, Real80 x0, Real80 lo, Real80 hi,
              bool onLower, Real80 lower, Real80 upper) {
  Real80 x = Coarse(x0);
  if (!(x > lo && x < hi)) x = x0;
  // The target of the lower tail's logarithm from the probability given exactly.
  ExtendedPair probe;
  const bool logs = problem.LnLower(x, probe);
  ExtendedPair lnTarget;
  if (logs) lnTarget = onLower ? PairLog(lower) : PairLog(TwoSum(1, -upper));
  // The residual at a point and the Newton step from it (0 where the slope gives none; nothing
  // here may raise a floating-point flag, which the caller would take for a failure).
  const auto residualAt = [&](Real80 at, Real80& dx) {
    const Tails t = Checked(problem.At(at));
    const Real80 slope = problem.Slope(at, t);
    dx = 0;
    if (!logs) {
      const Real80 r = deviation(t);
      if (std::isfinite(slope) && std::fabs(slope) > std::fabs(r) * kTinyRatio)
        dx = HalleyStep(r / slope, problem.Curvature(at));
      return r;
    }
    ExtendedPair ln;
    if (!problem.LnLower(at, ln)) {
      if (!(t.lower > 0)) return -HUGE_VALL;
      ln = PairLog(t.lower);
    }
    // d ln P / dx = slope / P.
    const Real80 r = PairValue(PairAdd(ln, PairNeg(lnTarget)));
    if (std::isfinite(slope) && std::fabs(slope) > t.lower * kTinyRatio) dx = r * (t.lower / slope);
    return r;
  };
  Real80 best = x;
  Real80 bestResidual = HUGE_VALL;
  const auto consider = [&](Real80 at, Real80 r) {
    if (std::fabs(r) < bestResidual) {
      best = at;
      bestResidual = std::fabs(r);
    }
  };
  for (int step = 0; step < kPolishSteps; ++step) {
    Real80 dx = 0;
    const Real80 r = residualAt(x, dx);
    consider(x, r);
    if (r == 0 || dx == 0 || !std::isfinite(dx)) break;
    const Real80 next = x - dx;
    if (next == x) break;
    if (!(next > lo && next < hi)) {
      const Real80 end = next <= lo ? lo : hi;
      Real80 unused = 0;
      consider(end, residualAt(end, unused));
      break;
    }
    x = next;
  }
  return best;
}

// The steps from a first guess: at most this many, each kept within this factor of the last x.
constexpr int kMaxStartSteps = 40;
constexpr Real80 kStartStepFactor = 8;
// They have come close enough for the last steps, which start from 24 bits, once a step is below
// this fraction of x: the one after it would be below its square.
constexpr Real80 kStartSettled = 0x1p-16L;

// Newton's steps from the first guess x on the smaller tail (its target `target`), on the
// logarithm of the tail while it is more than a factor 2 from the target; true when a step has
// fallen below 2^-16 of x, false when the steps leave the variable's range or do not settle.
template <class Deviation>
bool NewtonFromStart(SpecialFunctions& sf, InverseProblem& problem, const Deviation& deviation,
                     bool onLower, Real80 target, Real80& x) {
  for (int step = 0; step < kMaxStartSteps; ++step) {
    sf.Tick();
    const Tails t = Checked(problem.At(x));
    const Real80 side = onLower ? t.lower : t.upper;
    const Real80 slope = problem.Slope(x, t);
    if (!(side > 0) || !(slope > 0) || !std::isfinite(slope)) return false;
    const Real80 r = deviation(t);
    if (r == 0) return true;
    // The deviation and the logarithm of the side, signed alike, both increase with x; the slope
    // of the side's logarithm is slope / side.
    Real80 dx = 0;
    if (side > 2 * target || side < target / 2) {
      const Real80 ln = std::log(side / target);
      dx = (onLower ? ln : -ln) * (side / slope);
    } else {
      dx = HalleyStep(r / slope, problem.Curvature(x));
    }
    Real80 next = x - dx;
    if (!std::isfinite(next)) return false;
    next = std::fmin(std::fmax(next, x / kStartStepFactor), x * kStartStepFactor);
    if (next >= problem.UpperEnd()) next = (x + problem.UpperEnd()) / 2;
    const bool settled = std::fabs(dx) <= kStartSettled * std::fabs(x);
    x = next;
    if (settled) return true;
  }
  return false;
}

}  // namespace

Real80 ForwardDifference(InverseProblem& problem, Real80 x, const Tails& at, Real80 h) {
  const Tails next = Checked(problem.At(x + h));
  // Both differences give the slope of the lower tail; the smaller tail keeps its digits.
  if (at.lower <= at.upper) return (next.lower - at.lower) / h;
  return (at.upper - next.upper) / h;
}

Real80 SolveInverse(SpecialFunctions& sf, InverseMemo& memo, Real80 key1, Real80 key2,
                    InverseProblem& problem, Real80 lower, Real80 upper, Real80 floor) {
  const bool reuse = memo.valid && memo.key1 == key1 && memo.key2 == key2;
  memo.valid = false;
  const bool onLower = lower <= upper;
  // Increasing in x on either side, 0 at the root.
  const auto deviation = [&](const Tails& t) {
    return onLower ? t.lower - lower : upper - t.upper;
  };

  Real80 x = 0;
  // A close first guess: Newton's steps from it, then the last steps in a bracket around it that
  // they cannot leave.
  if (problem.Start(lower, upper, x) && x > 0 && x < problem.UpperEnd() &&
      NewtonFromStart(sf, problem, deviation, onLower, onLower ? lower : upper, x))
    return Polish(problem, deviation, x, x / 2, std::fmin(2 * x, problem.UpperEnd()), onLower,
                  lower, upper);
  Real80 x1 = 0;
  Real80 x2 = 0;
  Tails t1;
  Tails t2;
  problem.StartBracket(lower, x1, x2, x);
  // A root at the first start of a new bracket is that start whatever came before (a function
  // flat to the last bit around it, such as a beta of two tiny shapes at 1/2, has every point as
  // a root).
  if (deviation(Checked(problem.At(x))) == 0) return x;
  if (reuse) {
    x = memo.x;
    x1 = memo.x1;
    x2 = memo.x2;
    t1 = memo.t1;
    t2 = memo.t2;
  } else {
    t1 = Checked(problem.At(x1));
    t2 = Checked(problem.At(x2));
  }
  int steps = 0;
  while (deviation(t2) < 0) {
    CountWidening(sf, steps);
    x1 = x2;
    t1 = t2;
    x2 = problem.WidenUp(x2);
    // The root lies within rounding of the upper end.
    if (x2 >= problem.UpperEnd()) return problem.UpperEnd();
    t2 = Checked(problem.At(x2));
    x = (x1 + x2) / 2;
  }
  while (deviation(t1) > 0) {
    CountWidening(sf, steps);
    x2 = x1;
    t2 = t1;
    x1 = problem.WidenDown(x1);
    // The root lies below the smallest extended value: it underflows to 0.
    if (x1 == 0) return 0;
    t1 = Checked(problem.At(x1));
    x = (x1 + x2) / 2;
  }

  const auto f = [&](Real80 at, Real80& slope) {
    const Tails t = Checked(problem.At(at));
    slope = problem.Slope(at, t);
    if (!std::isfinite(slope)) throw ArithmeticFault();
    return deviation(t);
  };
  const Real80 x0 =
      SafeNewton(sf, f, x, x1, deviation(t1), x2, deviation(t2), kInverseTolerance, floor);
  x = Polish(problem, deviation, x0, std::fmin(x1, x2), std::fmax(x1, x2), onLower, lower, upper);

  memo.key1 = key1;
  memo.key2 = key2;
  memo.x = x;
  memo.x1 = x1;
  memo.x2 = x2;
  memo.t1 = t1;
  memo.t2 = t2;
  memo.valid = true;
  return x;
}

}  // namespace pentro
