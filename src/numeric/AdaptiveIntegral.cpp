// SPDX-License-Identifier: GPL-3.0-or-later
#include "numeric/AdaptiveIntegral.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "base/Exceptions.h"
#include "numeric/GaussKronrod.h"

namespace pentro {

namespace {

// QUADPACK's signs that rounding, not the rule, limits the pieces: halving a resolved piece
// changes its value by less than this fraction and leaves at least 99 % of its error ...
constexpr Real80 kStallChange = 1E-5L;
constexpr Real80 kStallError = 0.99L;
// ... this many times, or makes the error grow this many times.
constexpr int kMostStalls = 6;
constexpr int kMostGrowths = 20;
// Pieces before the growth of an error counts.
constexpr std::size_t kGrowthAfterPieces = 10;

// A piece narrower than this fraction of the range is narrow ...
constexpr Real80 kNarrowPiece = 0x1p-10L;
// ... and narrow pieces that together cover at most this fraction of the range but hold at
// least kConcentratedMass of the integral of |f| show mass gathering at a point as the pieces
// shrink: a pole, where the integral does not converge.
constexpr Real80 kConcentratedWidth = 0x1p-6L;
constexpr Real80 kConcentratedMass = 0.1L;

struct ByTruncation {
  bool operator()(const KronrodPiece& x, const KronrodPiece& y) const {
    return x.truncation < y.truncation;
  }
};

// The totals over the pieces. Kept up to date by adding and removing pieces, which may drift;
// Recount gives the exact sums before a decision rests on them.
struct Totals {
  Real80 value = 0;
  Real80 truncation = 0;
  Real80 noise2 = 0;          // of every piece
  Real80 resolvedNoise2 = 0;  // of the resolved pieces only: the rounding no halving removes

  void Add(const KronrodPiece& p, Real80 sign) {
    value += sign * p.value;
    truncation = std::max(Real80{0}, truncation + sign * p.truncation);
    noise2 = std::max(Real80{0}, noise2 + sign * p.noise2);
    if (p.resolved) resolvedNoise2 = std::max(Real80{0}, resolvedNoise2 + sign * p.noise2);
  }

  Real80 Error() const { return truncation + std::sqrt(noise2); }

  // Sums from scratch; the value with Neumaier's compensation, since the pieces may be many.
  void Recount(const std::vector<KronrodPiece>& pieces) {
    Totals exact;
    Real80 compensation = 0;
    for (const KronrodPiece& p : pieces) {
      const Real80 sum = exact.value + p.value;
      if (std::fabs(exact.value) >= std::fabs(p.value))
        compensation += (exact.value - sum) + p.value;
      else
        compensation += (p.value - sum) + exact.value;
      exact.value = sum;
      exact.truncation += p.truncation;
      exact.noise2 += p.noise2;
      if (p.resolved) exact.resolvedNoise2 += p.noise2;
    }
    exact.value += compensation;
    *this = exact;
  }
};

// The error of an integral whose pieces cannot meet the accuracy: Error 24 when the integral
// of |f| gathers in a few narrow pieces (the integral does not converge there), Error 22 when
// the rounding of f spread over the range is what the accuracy cannot pass.
[[noreturn]] void Unreachable(const std::vector<KronrodPiece>& pieces, Real80 a, Real80 b) {
  const Real80 range = std::fabs(b - a);
  Real80 mass = 0;
  Real80 narrowMass = 0;
  Real80 narrowWidth = 0;
  for (const KronrodPiece& p : pieces) {
    mass += p.mass;
    const Real80 width = std::fabs(p.b - p.a);
    if (width <= kNarrowPiece * range) {
      narrowMass += p.mass;
      narrowWidth += width;
    }
  }
  if (narrowWidth <= kConcentratedWidth * range && narrowMass >= kConcentratedMass * mass)
    throw Error(ErrorCode::FunctionDoesNotCompute);
  throw Error(ErrorCode::IllegalAccuracy);
}

}  // namespace

Real80 AdaptiveIntegral(MethodEvaluator& eval, Real80 a, Real80 b, Real80 eps) {
  const long long first = eval.Evaluations();
  std::vector<KronrodPiece> pieces;
  pieces.push_back(KronrodEstimate(eval, a, b));
  Totals totals;
  totals.Add(pieces.front(), 1);
  int stalls = 0;
  int growths = 0;

  for (;;) {
    Real80 tolerance = eps * (std::fabs(totals.value) + 1);
    if (totals.Error() <= tolerance) {
      totals.Recount(pieces);
      tolerance = eps * (std::fabs(totals.value) + 1);
      if (totals.Error() <= tolerance) {
        eval.CheckArithmetic();
        return totals.value;
      }
    }
    if (std::sqrt(totals.resolvedNoise2) > tolerance) {
      totals.Recount(pieces);
      if (std::sqrt(totals.resolvedNoise2) > eps * (std::fabs(totals.value) + 1))
        Unreachable(pieces, a, b);
    }

    // Only rounding is left anywhere: halving cannot help.
    if (pieces.front().truncation == 0) Unreachable(pieces, a, b);
    std::pop_heap(pieces.begin(), pieces.end(), ByTruncation());
    const KronrodPiece worst = pieces.back();
    pieces.pop_back();
    const Real80 middle = worst.a / 2 + worst.b / 2;
    if (middle == worst.a || middle == worst.b) throw Error(ErrorCode::FunctionDoesNotCompute);
    // Halves whose abscissas would fall onto their ends (where f may not be computable) are
    // beyond what the numbers resolve.
    if (!KronrodFits(worst.a, middle) || !KronrodFits(middle, worst.b)) {
      pieces.push_back(worst);
      Unreachable(pieces, a, b);
    }
    if (eval.Evaluations() - first + 2 * kKronrodPoints > kAdaptiveEvaluations)
      throw Error(ErrorCode::FunctionDoesNotCompute);

    const KronrodPiece left = KronrodEstimate(eval, worst.a, middle);
    const KronrodPiece right = KronrodEstimate(eval, middle, worst.b);
    if (left.resolved && right.resolved && left.truncation > 0 && right.truncation > 0) {
      const Real80 both = left.value + right.value;
      const Real80 bothError = left.truncation + right.truncation;
      if (std::fabs(worst.value - both) <= kStallChange * std::fabs(both) &&
          bothError >= kStallError * worst.truncation)
        ++stalls;
      if (pieces.size() > kGrowthAfterPieces && bothError > worst.truncation) ++growths;
      if (stalls >= kMostStalls || growths >= kMostGrowths) {
        pieces.push_back(left);
        pieces.push_back(right);
        Unreachable(pieces, a, b);
      }
    }

    totals.Add(worst, -1);
    totals.Add(left, 1);
    totals.Add(right, 1);
    pieces.push_back(left);
    std::push_heap(pieces.begin(), pieces.end(), ByTruncation());
    pieces.push_back(right);
    std::push_heap(pieces.begin(), pieces.end(), ByTruncation());
  }
}

}  // namespace pentro
