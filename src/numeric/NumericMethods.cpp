#include "numeric/NumericMethods.h"

#include <array>
#include <cmath>
#include <limits>

#include "base/Exceptions.h"
#include "numeric/MethodEvaluator.h"
#include "numlib/FpFlags.h"

namespace pentro {

namespace {

// Above this many steps a sum cannot be counted, let alone computed.
constexpr Real80 kMaxSumSteps = 4611686018427387904.0L;  // 2^62

// Slack on the number of steps of a sum, relative to the size of the limits over the step: the
// limits and the step carry a few units of their last place from decimal text or from a
// computation, so a count that comes out a hair below a whole number (0 to 1 step 0.1, or a limit
// typed with the 18 digits shown) still counts that whole number. 2^-58 is 32 units of the last
// place of the limits, far below a step unless the step is lost in the limits' last digits.
constexpr Real80 kSumCountSlack = 3.4694469519536141888238489627838134765625E-18L;  // 2^-58

// Ridders' step ratio 1/1.4 and its square.
constexpr Real80 kRidderShrink = 0.71428571428571428575L;
constexpr Real80 kRidderRatio2 = 1.96L;

// True when a and b are both positive or both negative: the sign test of the bisection, made
// without a product that could underflow to 0 (or overflow) for values far from 1.
bool SameSign(Real80 a, Real80 b) {
  return (a > 0 && b > 0) || (a < 0 && b < 0);
}

}  // namespace

Real80 RombergIntegral(const RealFunction& f, const PollCallback& poll, Real80 a, Real80 b,
                       Real80 eps) {
  if (!(eps > 0)) throw Error(ErrorCode::IllegalAccuracy);
  MethodEvaluator eval(f, poll);

  // Tableaux indexed by extrapolation order 1 .. kRombergLevels (slot 0 unused).
  std::array<Real80, kRombergLevels + 1> previous{};
  std::array<Real80, kRombergLevels + 1> current{};

  long long panels = 3;
  Real80 h = (b - a) / 3;
  const Real80 fa = eval(a);
  const Real80 fb = eval(b);
  Real80 s = (fa + fb) / 2;
  Real80 x = a;
  for (long long j = 1; j < panels; ++j) {
    x += h;
    s += eval(x);
  }
  previous[1] = s * h;

  for (int k = 2;; ++k) {
    // The midpoints of the current panels: only new abscissas are evaluated.
    s = 0;
    x = a - h / 2;
    for (long long j = 1; j <= panels; ++j) {
      x += h;
      s += eval(x);
    }
    current[1] = (h * s + previous[1]) / 2;
    Real80 factor = 4;
    for (int j = 2; j <= k; ++j) {
      current[j] = (factor * current[j - 1] - previous[j - 1]) / (factor - 1);
      factor *= 4;
    }
    const Real80 err = std::fabs(current[k] - previous[k - 1]);
    const bool accepted = k >= kRombergFirstTest && err < eps * (std::fabs(current[k]) + 1);
    eval.CheckArithmetic();
    if (accepted || k == kRombergLevels) return current[k];
    previous = current;
    h /= 2;
    panels *= 2;
  }
}

Real80 IndexedSum(const RealFunction& f, const PollCallback& poll, Real80 t1, Real80 t2, Real80 h) {
  if (!(h != 0) || !std::isfinite(t1) || !std::isfinite(t2) || !std::isfinite(h))
    throw Error(ErrorCode::IllegalParameters);

  ClearFpFailures();
  const Real80 steps = (t2 - t1) / h;
  const Real80 slack = (std::fabs(t1) + std::fabs(t2)) / std::fabs(h) * kSumCountSlack;
  const Real80 last = std::floor(steps + slack);
  if (FpFailed()) {
    ClearFpFailures();
    throw Error(ErrorCode::IllegalParameters);
  }
  if (last < 0) return 0;
  // The argument must move at every addition, wherever it is between the limits; otherwise the
  // last index is never reached.
  const Real80 reach = std::fmax(std::fabs(t1), std::fabs(t2));
  const Real80 unit = std::nextafter(reach, std::numeric_limits<Real80>::infinity()) - reach;
  if (last >= kMaxSumSteps || std::fabs(h) < unit) throw Error(ErrorCode::IllegalParameters);

  MethodEvaluator eval(f, poll);
  const auto terms = static_cast<long long>(last) + 1;
  Real80 sum = 0;
  Real80 t = t1;
  for (long long i = 0; i < terms; ++i) {
    sum += eval(t);
    t += h;
  }
  eval.CheckArithmetic();
  return sum;
}

Real80 BisectZero(const RealFunction& f, const PollCallback& poll, Real80 x1, Real80 x2,
                  Real80 eps) {
  if (!(eps > 0)) throw Error(ErrorCode::IllegalAccuracy);
  if (!std::isfinite(x1) || !std::isfinite(x2)) throw Error(ErrorCode::IllegalParameters);
  MethodEvaluator eval(f, poll);

  Real80 f1 = eval(x1);
  const Real80 f2 = eval(x2);
  if (SameSign(f1, f2)) throw Error(ErrorCode::SameSignAtEnds);

  // Every halving leaves a strictly smaller interval until the midpoint rounds to an end, so the
  // loop ends even when the accuracy asked for is below what the arithmetic can resolve.
  for (;;) {
    const Real80 m = (x1 + x2) / 2;
    if (eps * (std::fabs(m) + 1) > std::fabs(x2 - x1) || m == x1 || m == x2) {
      eval.CheckArithmetic();
      return m;
    }
    const Real80 fm = eval(m);
    if (SameSign(fm, f1)) {
      x1 = m;
      f1 = fm;
    } else {
      x2 = m;
    }
  }
}

Real80 RidderDerivative(const RealFunction& f, const PollCallback& poll, Real80 x, Real80 h) {
  if (!(h > 0) || !std::isfinite(h)) throw Error(ErrorCode::IllegalParameters);
  MethodEvaluator eval(f, poll);

  // a[j][i]: extrapolation order j of the central difference with step number i (1-based).
  std::array<std::array<Real80, kRidderSteps + 1>, kRidderSteps + 1> a{};
  Real80 hh = h * (std::fabs(x) + 1);
  Real80 up = eval(x + hh);
  Real80 down = eval(x - hh);
  a[1][1] = (up - down) / (2 * hh);

  // The first difference is the answer until an extrapolation proves better; its error is
  // unknown, so any finite error estimate beats it.
  Real80 err = std::numeric_limits<Real80>::infinity();
  Real80 answer = a[1][1];
  for (int i = 2; i <= kRidderSteps; ++i) {
    hh *= kRidderShrink;
    up = eval(x + hh);
    down = eval(x - hh);
    a[1][i] = (up - down) / (2 * hh);
    Real80 factor = kRidderRatio2;
    for (int j = 2; j <= i; ++j) {
      a[j][i] = (a[j - 1][i] * factor - a[j - 1][i - 1]) / (factor - 1);
      factor *= kRidderRatio2;
      const Real80 errt =
          std::fmax(std::fabs(a[j][i] - a[j - 1][i]), std::fabs(a[j][i] - a[j - 1][i - 1]));
      if (errt < err) {
        err = errt;
        answer = a[j][i];
      }
    }
    // Higher orders have become worse than the best estimate: stop.
    if (std::fabs(a[i][i] - a[i - 1][i - 1]) >= 2 * err) break;
  }
  eval.CheckArithmetic();
  return answer;
}

}  // namespace pentro
