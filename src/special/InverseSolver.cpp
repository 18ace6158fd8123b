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
  Real80 x1 = 0;
  Real80 x2 = 0;
  Tails t1;
  Tails t2;
  if (reuse) {
    x = memo.x;
    x1 = memo.x1;
    x2 = memo.x2;
    t1 = memo.t1;
    t2 = memo.t2;
  } else {
    problem.StartBracket(lower, x1, x2, x);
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
  x = SafeNewton(sf, f, x, x1, deviation(t1), x2, deviation(t2), kInverseTolerance, floor);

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
