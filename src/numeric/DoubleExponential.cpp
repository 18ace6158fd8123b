// SPDX-License-Identifier: GPL-3.0-or-later
#include "numeric/DoubleExponential.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

namespace pentro {

namespace {

constexpr Real80 kHalfPi = std::numbers::pi_v<Real80> / 2;
// Abscissas per unit of the transformed variable u at the finest step.
constexpr int kFinest = 1 << kDoubleExponentialLevels;
// No abscissa comes nearer an end than this fraction of the half-width: nearer an end at 0,
// the samples of a singular integrand would leave the range of results.
constexpr Real80 kNearestFraction = 0x1p-1100L;
// Nor nearer a non-zero end than two units of its last place, where it would round to the end.
constexpr Real80 kNearestUnits = 0x1p-62L;
// A term below this fraction of the sum of the absolute terms no longer matters; two such
// terms in a row end the sum at that end, since the terms fall double-exponentially there.
constexpr Real80 kNegligible = 0x1p-72L;
// |f| times the distance from an end, at the nearest abscissa, at least this fraction of the same
// at the abscissa u = 1: the integral does not converge at that end.
constexpr Real80 kGrowingTail = 0x1p-8L;
// At least this fraction: f grows towards that end (a bounded f falls with the distance, by a
// factor of 2^-58 or more between the two abscissas).
constexpr Real80 kSingularTail = 0x1p-40L;
// Rounding of the sum: a few units of the last place of the sum of the absolute terms.
constexpr Real80 kSumRounding = 0x1p-61L;
// Half a unit in the last place of r is at most r times this.
constexpr Real80 kHalfUlp = 0x1p-64L;
// Level from which a settled estimate is trusted: coarser steps can agree by chance.
constexpr int kFirstTest = 2;
// Level from which estimates that stop converging end the rule.
constexpr int kFirstGiveUp = 3;

// The abscissas of one end, by index i (u = i / kFinest): the distance q of the abscissa from
// the end in units of the half-width, and the weight dx/du.
struct Abscissa {
  Real80 q;
  Real80 weight;
};

// The most indices an end can have: no abscissa comes nearer than kNearestFraction of the
// half-width, where u = asinh(ln(2 / kNearestFraction) / pi) < 6.2.
constexpr int kMostIndices = 62 * kFinest / 10;

// The abscissas do not depend on the range: computed once, then looked up.
Abscissa AbscissaAt(int i) {
  static const std::vector<Abscissa> table = [] {
    std::vector<Abscissa> t(kMostIndices + 1);
    for (int k = 0; k <= kMostIndices; ++k) {
      const Real80 u = static_cast<Real80>(k) / kFinest;
      const Real80 s = kHalfPi * std::sinh(u);
      // 1 - tanh s without the cancellation: 2 e^-2s / (1 + e^-2s).
      const Real80 e = std::exp(-2 * s);
      const Real80 q = 2 * e / (1 + e);
      t[static_cast<std::size_t>(k)] = {q, kHalfPi * std::cosh(u) * q * (2 - q)};
    }
    return t;
  }();
  return table[static_cast<std::size_t>(i)];
}

// One end of the range: the samples at the abscissas crowding towards it.
struct End {
  Real80 end = 0;         // the end of the range
  Real80 toward = 0;      // the half-width, signed from this end towards the other
  int limit = 0;          // the outermost index whose abscissa keeps its distance from the end
  int last = 0;           // the outermost index in use
  bool atLimit = false;   // the terms had not become negligible before the limit
  Real80 beyond = 0;      // about the integral between the nearest abscissa and the end
  bool grows = false;     // beyond is not smaller than the same product far from the end
  bool singular = false;  // beyond shows that f grows towards the end
  std::vector<Real80> t;
  std::vector<Real80> f;
  std::vector<Real80> weight;  // the half-width times dx/du
  std::vector<Real80> term;    // weight times f
  std::vector<bool> done;
};

// The outermost index whose abscissa keeps its distance from the end.
int LastIndex(const End& side) {
  const Real80 width = std::fabs(side.toward);
  const Real80 nearest = std::fmax(width * kNearestFraction, std::fabs(side.end) * kNearestUnits);
  // q ~ 2 exp(-pi sinh u).
  const Real80 u = std::asinh(std::log(2 * width / nearest) / (2 * kHalfPi));
  return std::min(static_cast<int>(std::floor(u * kFinest)), kMostIndices);
}

}  // namespace

DoubleExponentialEstimate DoubleExponentialIntegral(MethodEvaluator& eval, Real80 a, Real80 b,
                                                    Real80 eps) {
  const Real80 centre = a / 2 + b / 2;
  const Real80 half = b / 2 - a / 2;
  DoubleExponentialEstimate result;
  if (half == 0) {
    result.settled = true;
    return result;
  }
  End sides[2];
  sides[0].end = a;
  sides[0].toward = half;
  sides[1].end = b;
  sides[1].toward = -half;
  for (End& side : sides) {
    side.limit = LastIndex(side);
    const auto size = static_cast<std::size_t>(side.limit) + 1;
    side.t.assign(size, 0);
    side.f.assign(size, 0);
    side.weight.assign(size, 0);
    side.term.assign(size, 0);
    side.done.assign(size, false);
  }

  const Real80 fCentre = eval(centre);
  const Real80 middle = half * kHalfPi * fCentre;
  Real80 total = middle;
  Real80 magnitude = std::fabs(middle);

  // The term at index i of an end; false when its abscissa rounds onto the end.
  auto add = [&](End& side, int i) {
    const Abscissa x = AbscissaAt(i);
    const Real80 t = side.end + side.toward * x.q;
    if (t == side.end) return false;
    const Real80 f = eval(t);
    const Real80 term = half * x.weight * f;
    const auto k = static_cast<std::size_t>(i);
    side.t[k] = t;
    side.f[k] = f;
    side.weight[k] = std::fabs(half) * x.weight;
    side.term[k] = term;
    side.done[k] = true;
    total += term;
    magnitude += std::fabs(term);
    return true;
  };

  // The first level decides how far out each end goes.
  for (End& side : sides) {
    int used = 0;
    int negligible = 0;
    side.atLimit = true;
    for (int i = kFinest; i <= side.limit; i += kFinest) {
      if (!add(side, i)) break;
      used = i;
      const Real80 term = std::fabs(side.term[static_cast<std::size_t>(i)]);
      negligible = term <= kNegligible * magnitude ? negligible + 1 : 0;
      if (negligible == 2) {
        side.atLimit = false;
        break;
      }
    }
    side.last = used;
    // The part that no abscissa samples, from the nearest one the end allows (sampled here
    // apart from the sum, which reaches it only at the finest step).
    if (side.atLimit) {
      const Real80 t = side.end + side.toward * AbscissaAt(side.limit).q;
      if (t != side.end) side.beyond = std::fabs(eval(t)) * std::fabs(t - side.end);
      // |f| times the distance from the end stays as large as far out: f grows at least as
      // 1 / distance (slower growth falls by orders of magnitude over the distances between).
      if (used >= kFinest) {
        const auto k = static_cast<std::size_t>(kFinest);
        const Real80 far = std::fabs(side.f[k]) * std::fabs(side.t[k] - side.end);
        side.grows = side.beyond >= kGrowingTail * far;
        side.singular = side.beyond >= kSingularTail * far;
      }
    } else if (used > 0) {
      const auto k = static_cast<std::size_t>(used);
      side.beyond = std::fabs(side.f[k]) * std::fabs(side.t[k] - side.end);
    }
  }

  Real80 previous = total;
  Real80 previousRelative = 1;
  for (int level = 0;; ++level) {
    const int stride = kFinest >> level;
    if (level > 0) {
      for (End& side : sides) {
        // An end cut where its terms became negligible is filled in below the cut; an end
        // that reached the limit, up to the limit.
        const int reach = side.atLimit ? side.limit + 1 : side.last;
        for (int i = stride; i < reach; i += 2 * stride) {
          if (!add(side, i)) break;
          if (i > side.last) side.last = i;
        }
      }
    }
    const Real80 h = static_cast<Real80>(stride) / kFinest;
    const Real80 value = total * h;

    // The rounding of the samples: of the sum, and of each abscissa, which moves its sample by
    // half a unit of its last place times the slope towards the neighbouring sample.
    Real80 noise2 = kSumRounding * magnitude * h;
    noise2 *= noise2;
    for (const End& side : sides) {
      Real80 lastT = centre;
      Real80 lastF = fCentre;
      for (int i = stride; i <= side.last; i += stride) {
        const auto k = static_cast<std::size_t>(i);
        if (!side.done[k] || side.t[k] == lastT) continue;
        const Real80 slope = std::fabs(side.f[k] - lastF) / std::fabs(side.t[k] - lastT);
        const Real80 moved = side.weight[k] * h * slope * std::fabs(side.t[k]) * kHalfUlp;
        noise2 += moved * moved;
        lastT = side.t[k];
        lastF = side.f[k];
      }
    }
    const Real80 noise = std::sqrt(noise2);
    Real80 tail = 0;
    Real80 growingTail = 0;
    Real80 nearestTail = 0;
    for (const End& side : sides) {
      tail += side.beyond;
      if (side.grows) growingTail += side.beyond;
      if (side.singular) nearestTail += side.beyond;
    }

    const Real80 change = std::fabs(value - previous * 2 * h);
    const Real80 tolerance = eps * (std::fabs(value) + 1);
    result.value = value;
    result.error = (level == 0 ? std::fabs(value) : change) + tail + noise;
    result.endDiverges = growingTail > tolerance;
    result.endsUnreachable = nearestTail > tolerance;
    if (level >= kFirstTest && result.error <= tolerance) {
      result.settled = true;
      return result;
    }
    // Each halving of the step about squares the relative error of a smooth integrand: a
    // change that is not well below the one before shows trouble inside the range.
    const Real80 relative = magnitude > 0 ? change / (magnitude * h) : 0;
    if (level >= kFirstGiveUp && change > noise &&
        relative > previousRelative * std::sqrt(previousRelative) / 2)
      return result;
    if (level == kDoubleExponentialLevels) return result;
    previous = total;
    previousRelative = relative;
  }
}

}  // namespace pentro
