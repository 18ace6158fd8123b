// SPDX-License-Identifier: GPL-3.0-or-later
#include "numeric/NumericMethods.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <optional>

#include "base/Exceptions.h"
#include "numeric/AdaptiveIntegral.h"
#include "numeric/DoubleExponential.h"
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
// Terms of a sum evaluated as one batch (MethodEvaluator::Batch): enough that the flags are
// read rarely, few enough that computing a failing batch again costs little.
constexpr long long kSumBatch = 4096;

// Halvings over which a bisection looks at the growth of |f| at the ends of its bracket, and the
// fewest that tell a pole from a zero.
constexpr int kPoleSpan = 8;
constexpr int kPoleFewest = 4;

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

// A bend: the difference of the slopes either side of x keeps at least this fraction of itself
// over the steps, and exceeds this many times the size of f over the smallest step (a chord
// loses about 2^-62 of it to rounding) and this fraction of the derivative.
constexpr Real80 kBendPersists = 0.5L;
constexpr Real80 kBendRounding = 0x1p-40L;
constexpr Real80 kBendRelative = 1E-8L;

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

// The slope of the chords of f from x + side hh to x + side hh / 1.4, ..., to x + side hh /
// 1.4^kRidderSteps (side +1 or -1), the first and the last; f(x) itself is not needed, so
// that f may be undefined at x. size receives the largest |f| seen.
struct Chords {
  Real80 first = 0;
  Real80 last = 0;
  Real80 size = 0;
};

Chords ChordsOnOneSide(MethodEvaluator& eval, Real80 x, Real80 hh, Real80 side) {
  Chords chords;
  Real80 outer = x + side * hh;
  Real80 outerValue = eval(outer);
  chords.size = std::fabs(outerValue);
  for (int i = 1; i <= kRidderSteps; ++i) {
    hh *= kRidderShrink;
    const Real80 inner = x + side * hh;
    const Real80 innerValue = eval(inner);
    const Real80 slope = (outerValue - innerValue) / (outer - inner);
    if (i == 1) chords.first = slope;
    chords.last = slope;
    chords.size = std::fmax(chords.size, std::fabs(innerValue));
    outer = inner;
    outerValue = innerValue;
  }
  return chords;
}

// True when f bends at x: the slopes on the right and on the left of x differ by about as much
// at the smallest step as at the largest (for a function smooth at x the difference falls with
// the step, 20 times over the steps), beyond the rounding of the chords and beyond a fraction
// of the derivative. The central differences of a bend (abs t at 0) settle on the mean of the
// two slopes.
bool BendsAt(MethodEvaluator& eval, Real80 x, Real80 hh, const RidderTableau& central) {
  const Chords right = ChordsOnOneSide(eval, x, hh, 1);
  const Chords left = ChordsOnOneSide(eval, x, hh, -1);
  const Real80 first = std::fabs(right.first - left.first);
  const Real80 last = std::fabs(right.last - left.last);
  const Real80 smallest = hh * std::pow(kRidderShrink, static_cast<Real80>(kRidderSteps));
  const Real80 rounding = kBendRounding * std::fmax(right.size, left.size) / smallest;
  return last >= kBendPersists * first && last > rounding &&
         last > kBendRelative * std::fabs(central.answer);
}

// The trapezoids of Romberg's method, halved and extrapolated, from the samples fa and fb at
// the ends: the estimate once it meets the accuracy, nothing when it cannot settle. The error
// estimates of extrapolated trapezoids fall faster at every halving on a smooth integrand; one
// that falls less than kRombergShrink times shows an integrand the trapezoids cannot resolve
// cheaply (a singularity, a bend, an oscillation they have not yet caught), and the doublings
// would cost more than the rules that follow.
std::optional<Real80> Romberg(MethodEvaluator& eval, Real80 a, Real80 b, Real80 eps, Real80 fa,
                              Real80 fb) {
  // Tableaux indexed by extrapolation order 1 .. kRombergLevels (slot 0 unused).
  std::array<Real80, kRombergLevels + 1> previous{};
  std::array<Real80, kRombergLevels + 1> current{};

  long long panels = 3;
  Real80 h = (b - a) / 3;
  Real80 s = (fa + fb) / 2;
  Real80 x = a;
  const Real80 ends = s;
  eval.Batch(
      [&](const auto& evaluate) {
        for (long long j = 1; j < panels; ++j) {
          x += h;
          s += evaluate(x);
        }
        return std::isfinite(s) && std::isfinite(x);
      },
      [&] {
        s = ends;
        x = a;
      });
  previous[1] = s * h;

  Real80 previousErr = 0;
  for (int k = 2;; ++k) {
    // The midpoints of the current panels: only new abscissas are evaluated.
    const Real80 first = a - h / 2;
    s = 0;
    x = first;
    eval.Batch(
        [&](const auto& evaluate) {
          for (long long j = 1; j <= panels; ++j) {
            x += h;
            s += evaluate(x);
          }
          return std::isfinite(s) && std::isfinite(x);
        },
        [&] {
          s = 0;
          x = first;
        });
    current[1] = (h * s + previous[1]) / 2;
    Real80 factor = 4;
    for (int j = 2; j <= k; ++j) {
      current[j] = (factor * current[j - 1] - previous[j - 1]) / (factor - 1);
      factor *= 4;
    }
    const Real80 err = std::fabs(current[k] - previous[k - 1]);
    const bool accepted = k >= kRombergFirstTest && err < eps * (std::fabs(current[k]) + 1);
    const bool stalled = k >= kRombergFirstHandOff && !(err * kRombergShrink <= previousErr);
    eval.CheckArithmetic();
    if (accepted) return current[k];
    if (stalled || k == kRombergLevels) return std::nullopt;
    previous = current;
    previousErr = err;
    h /= 2;
    panels *= 2;
  }
}

// The bracket of a bisection narrows onto a pole, not a zero, when |f| at its ends grew over
// the last halvings (up to kPoleSpan of them, at least kPoleFewest) by at least a factor
// 2^(1/2) per halving: beside a zero |f| falls about as the bracket does, beside a pole it
// grows as the bracket shrinks. lows holds the smaller |f| at the ends after each halving, in
// a ring of kPoleSpan + 1.
bool NarrowsOntoAPole(const std::array<Real80, kPoleSpan + 1>& lows, int halvings) {
  const int span = std::min(halvings, kPoleSpan);
  if (span < kPoleFewest) return false;
  const Real80 now = lows[halvings % (kPoleSpan + 1)];
  const Real80 before = lows[(halvings - span) % (kPoleSpan + 1)];
  // An end where f was 0 is a zero, whatever came after.
  return before > 0 && now > before * std::exp2(static_cast<Real80>(span) / 2);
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
  // An integrand that cannot be computed at an end (ln t or 1/sqr t from 0) is integrated by
  // the rules that never evaluate the ends.
  const std::optional<Real80> fa = eval.Attempt(a);
  const std::optional<Real80> fb = fa ? eval.Attempt(b) : std::nullopt;
  if (fa && fb) {
    if (const std::optional<Real80> value = Romberg(eval, a, b, eps, *fa, *fb)) return *value;
  }

  const DoubleExponentialEstimate open = DoubleExponentialIntegral(eval, a, b, eps);
  if (open.settled) {
    eval.CheckArithmetic();
    return open.value;
  }
  if (open.endDiverges) throw Error(ErrorCode::FunctionDoesNotCompute);
  // Pieces come no nearer the ends than the double-exponential abscissas, and their error
  // estimates are not to be trusted beside a singularity that the tail shows.
  if (open.endsUnreachable) throw Error(ErrorCode::IllegalAccuracy);
  return AdaptiveIntegral(eval, a, b, eps);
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
  for (long long done = 0; done < terms;) {
    const long long end = std::min(terms, done + kSumBatch);
    const Real80 sumBefore = sum;
    const Real80 tBefore = t;
    eval.Batch(
        [&](const auto& evaluate) {
          for (long long i = done; i < end; ++i) {
            sum += evaluate(t);
            t += h;
          }
          return std::isfinite(sum);
        },
        [&] {
          sum = sumBefore;
          t = tBefore;
        });
    done = end;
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
  Real80 f2 = eval(x2);
  if (SameSign(f1, f2)) throw Error(ErrorCode::SameSignAtEnds);

  // The smaller |f| at the ends of the bracket after each halving, the last kPoleSpan + 1 of
  // them: near a zero it falls with the bracket, near a pole it grows.
  std::array<Real80, kPoleSpan + 1> lows{};
  int halvings = 0;
  lows[0] = std::fmin(std::fabs(f1), std::fabs(f2));

  // Every halving leaves a strictly smaller interval until the midpoint rounds to an end, so the
  // loop ends even when the accuracy asked for is below what the arithmetic can resolve.
  for (;;) {
    const Real80 m = (x1 + x2) / 2;
    if (eps * (std::fabs(m) + 1) > std::fabs(x2 - x1) || m == x1 || m == x2) {
      eval.CheckArithmetic();
      if (NarrowsOntoAPole(lows, halvings)) throw Error(ErrorCode::FunctionDoesNotCompute);
      return m;
    }
    const Real80 fm = eval(m);
    if (SameSign(fm, f1)) {
      x1 = m;
      f1 = fm;
    } else {
      x2 = m;
      f2 = fm;
    }
    ++halvings;
    lows[halvings % (kPoleSpan + 1)] = std::fmin(std::fabs(f1), std::fabs(f2));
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
    const bool agreed = result.Settled() && !BendsAt(eval, x, hh, result);
    eval.CheckArithmetic();
    if (settled) {
      const bool better = agreed && result.error < settled->error;
      return better ? result.answer : settled->answer;
    }
    if (agreed) {
      if (tableau == 0) return result.answer;
      settled = result;
    }
    hh *= kRidderRestartShrink;
  }
  if (settled) return settled->answer;
  throw Error(ErrorCode::FunctionDoesNotCompute);
}

}  // namespace pentro
