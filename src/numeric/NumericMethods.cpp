#include "numeric/NumericMethods.h"

#include <array>
#include <cmath>
#include <limits>
#include <optional>

#include "base/Exceptions.h"
#include "numeric/AdaptiveIntegral.h"
#include "numeric/MethodEvaluator.h"
#include "numlib/FpFlags.h"

namespace pentro {

namespace {

// Above this many steps a sum cannot be counted, let alone computed.
constexpr Real80 kMaxSumSteps = 4611686018427387904.0L;  // 2^62

// Slack on the number of steps of a sum, relative to that number: the span and the step carry a
// few units of their last place from decimal text or from a computation, so a count that comes
// out a hair below a whole number (0 to 1 step 0.1, or a limit typed with the 18 digits shown)
// still counts that whole number. 2^-58 is 32 units of the last place of the count: below one
// step for every count that can be computed, whatever the size of the indices.
constexpr Real80 kSumCountSlack = 0x1p-58L;

// Ridders' step ratio 1/1.4 and its square.
constexpr Real80 kRidderShrink = 0.71428571428571428575L;
constexpr Real80 kRidderRatio2 = 1.96L;
// A tableau that ends without settling is followed by one that starts where a full tableau would
// have gone on (1.4^-10 of its first step), at most this many times.
constexpr Real80 kRidderRestartShrink = 0.034571613033607769295L;  // 1.4^-10
// A tableau has settled when its error estimate is at most this fraction of the answer ...
constexpr Real80 kRidderSettledRelative = 1E-10L;
// ... or of the size of f over the step, for a derivative that is 0 or lost in f's rounding:
// the rounding alone gives about 2^-63 of it.
constexpr Real80 kRidderSettledNoise = 1E-14L;

// Ridders' extrapolation from one first step: the best answer, its error estimate, and the size
// of f over the step of the column the answer comes from.
struct RidderTableau {
  Real80 answer = 0;
  Real80 error = 0;
  Real80 scale = 0;

  bool Settled() const {
    return error <= kRidderSettledRelative * std::fabs(answer) ||
           error <= kRidderSettledNoise * scale;
  }
};

// The central difference at x with the half step hh, divided by the distance of the two
// abscissas as they are stored (near a large x they are rounded, and so is their distance from
// x); size receives the larger |f| over the step.
Real80 CentralDifference(MethodEvaluator& eval, Real80 x, Real80 hh, Real80& size) {
  const Real80 upper = x + hh;
  const Real80 lower = x - hh;
  const Real80 up = eval(upper);
  const Real80 down = eval(lower);
  const Real80 distance = upper - lower;
  size = std::fmax(std::fabs(up), std::fabs(down)) / (distance / 2);
  return (up - down) / distance;
}

RidderTableau Ridder(MethodEvaluator& eval, Real80 x, Real80 hh) {
  // a[j][i]: extrapolation order j of the central difference with step number i (1-based).
  std::array<std::array<Real80, kRidderSteps + 1>, kRidderSteps + 1> a{};
  std::array<Real80, kRidderSteps + 1> size{};
  a[1][1] = CentralDifference(eval, x, hh, size[1]);

  // The first difference is the answer until an extrapolation proves better; its error is
  // unknown, so any finite error estimate beats it.
  RidderTableau best{a[1][1], std::numeric_limits<Real80>::infinity(), size[1]};
  for (int i = 2; i <= kRidderSteps; ++i) {
    hh *= kRidderShrink;
    a[1][i] = CentralDifference(eval, x, hh, size[i]);
    Real80 factor = kRidderRatio2;
    for (int j = 2; j <= i; ++j) {
      a[j][i] = (a[j - 1][i] * factor - a[j - 1][i - 1]) / (factor - 1);
      factor *= kRidderRatio2;
      const Real80 errt =
          std::fmax(std::fabs(a[j][i] - a[j - 1][i]), std::fabs(a[j][i] - a[j - 1][i - 1]));
      if (errt < best.error) best = {a[j][i], errt, size[i]};
    }
    // Higher orders have become worse than the best estimate: stop.
    if (std::fabs(a[i][i] - a[i - 1][i - 1]) >= 2 * best.error) break;
  }
  return best;
}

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
    if (accepted) return current[k];
    // The trapezoids have not met the accuracy with every level: the integrand needs pieces of
    // its own size where it is difficult.
    if (k == kRombergLevels) return AdaptiveIntegral(eval, a, b, eps);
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
  const Real80 last = std::floor(steps + std::fabs(steps) * kSumCountSlack);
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

  // A tableau that does not settle has steps that reach past what f does near x (a pole, an
  // oscillation, a bend): smaller steps are tried a bounded number of times, and a derivative
  // that never settles is an error, not the last number computed. The first tableau from
  // smaller steps that settles may still carry some of the trouble, so the next one is
  // computed too and the one with the smaller error estimate is the answer.
  Real80 hh = h * (std::fabs(x) + 1);
  std::optional<RidderTableau> settled;
  for (int tableau = 0; tableau <= kRidderRestarts; ++tableau) {
    // Steps that the arguments near x can no longer tell apart end the search.
    const Real80 smallest = hh * kRidderRestartShrink;
    if (x + smallest == x - smallest) break;
    const RidderTableau result = Ridder(eval, x, hh);
    eval.CheckArithmetic();
    if (settled) {
      const bool better = result.Settled() && result.error < settled->error;
      return better ? result.answer : settled->answer;
    }
    if (result.Settled()) {
      if (tableau == 0) return result.answer;
      settled = result;
    }
    hh *= kRidderRestartShrink;
  }
  if (settled) return settled->answer;
  throw Error(ErrorCode::FunctionDoesNotCompute);
}

}  // namespace pentro
