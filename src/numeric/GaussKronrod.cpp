// SPDX-License-Identifier: GPL-3.0-or-later
#include "numeric/GaussKronrod.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace pentro {

namespace {

// Abscissa on [-1, 1] (the rule uses +x and -x), its Kronrod weight and, at every second node,
// its Gauss weight (0 at the nodes the Kronrod extension adds). Computed with mpmath at 80
// digits: the Gauss nodes as zeros of the Legendre polynomial P15, the added ones as zeros of
// its Stieltjes polynomial, the weights from the moments; the rule integrates t^k exactly for
// k <= 46.
struct KronrodNode {
  Real80 x;
  Real80 kronrod;
  Real80 gauss;
};

constexpr std::array<KronrodNode, 16> kNodes = {{
    {0.9980022986933970602851728402L, 0.005377479872923348987792051430L, 0},
    {0.9879925180204854284895657186L, 0.01500794732931612253837476308L,
     0.03075324199611726835462839358L},
    {0.9677390756791391342573479788L, 0.02546084732671532018687400102L, 0},
    {0.9372733924007059043077589477L, 0.03534636079137584622203794848L,
     0.07036604748810812470926741645L},
    {0.8972645323440819008825096565L, 0.04458975132476487660822729937L, 0},
    {0.8482065834104272162006483208L, 0.05348152469092808726534314724L,
     0.1071592204671719350118695467L},
    {0.7904185014424659329676492948L, 0.06200956780067064028513923096L, 0},
    {0.7244177313601700474161860546L, 0.06985412131872825870952007710L,
     0.1395706779261543144478047945L},
    {0.6509967412974169705337358953L, 0.07684968075772037889443277748L, 0},
    {0.5709721726085388475372267373L, 0.08308050282313302103828924729L,
     0.1662692058169939335532008605L},
    {0.4850818636402396806936557402L, 0.08856444305621177064727544369L, 0},
    {0.3941513470775633698972073710L, 0.09312659817082532122548687275L,
     0.1861610000155622110268005619L},
    {0.2991800071531688121667800243L, 0.09664272698362367850517990763L, 0},
    {0.2011940939974345223006283034L, 0.09917359872179195933239317348L,
     0.1984314853271115764561183264L},
    {0.1011420669187174990270742314L, 0.1007698455238755950449466626L, 0},
    {0, 0.1013300070147915490173747928L, 0.2025782419255612728806202000L},
}};

// A rounding unit of the sums of the rule: the 31 weighted samples, each with the rounding of f,
// stay within a few units of the last place of the sum of their absolute values.
constexpr Real80 kSumRounding = 0x1p-61L;  // 4 units of 2^-63
// Half a unit in the last place of r is at most r times this.
constexpr Real80 kHalfUlp = 0x1p-64L;
// Kronrod and Gauss agreeing to 1/200 of the spread of f is the point from which the difference
// is trusted as an error estimate at all (below it the estimate is scaled as in QUADPACK).
constexpr Real80 kTrustRatio = 200;
// More turning points among the ordered samples than a quarter of them: f oscillates faster
// than the rule resolves, whatever Kronrod and Gauss say.
constexpr int kMostTurningPoints = kKronrodPoints / 4;

}  // namespace

bool KronrodFits(Real80 a, Real80 b) {
  const Real80 centre = a / 2 + b / 2;
  const Real80 half = b / 2 - a / 2;
  const Real80 first = centre - half * kNodes[0].x;
  const Real80 last = centre + half * kNodes[0].x;
  return first != a && first != b && last != a && last != b;
}

KronrodPiece KronrodEstimate(MethodEvaluator& eval, Real80 a, Real80 b) {
  const Real80 centre = a / 2 + b / 2;
  const Real80 half = b / 2 - a / 2;

  // The samples in the order of their abscissas (reversed when b < a, which changes nothing
  // below), with their weights.
  std::array<Real80, kKronrodPoints> t{};
  std::array<Real80, kKronrodPoints> v{};
  std::array<Real80, kKronrodPoints> wk{};
  std::array<Real80, kKronrodPoints> wg{};
  const int last = static_cast<int>(kNodes.size()) - 1;
  for (int j = 0; j < last; ++j) {
    t[j] = centre - half * kNodes[j].x;
    t[kKronrodPoints - 1 - j] = centre + half * kNodes[j].x;
    wk[j] = wk[kKronrodPoints - 1 - j] = kNodes[j].kronrod;
    wg[j] = wg[kKronrodPoints - 1 - j] = kNodes[j].gauss;
  }
  t[last] = centre;
  wk[last] = kNodes[last].kronrod;
  wg[last] = kNodes[last].gauss;
  for (int i = 0; i < kKronrodPoints; ++i)
    v[i] = eval(t[i]);

  Real80 kronrod = 0;
  Real80 gauss = 0;
  Real80 magnitude = 0;
  for (int i = 0; i < kKronrodPoints; ++i) {
    kronrod += wk[i] * v[i];
    gauss += wg[i] * v[i];
    magnitude += wk[i] * std::fabs(v[i]);
  }
  const Real80 mean = kronrod / 2;
  Real80 spread = 0;
  for (int i = 0; i < kKronrodPoints; ++i)
    spread += wk[i] * std::fabs(v[i] - mean);

  // Rounding: of the sum itself, and of each abscissa, which moves its sample by up to half a
  // unit of the abscissa's last place times the slope; the slope is taken from neighbouring
  // samples, and the displacements, independent of one another, add in squares.
  const Real80 width = std::fabs(half);
  const Real80 sumRounding = kSumRounding * magnitude * width;
  Real80 noise2 = sumRounding * sumRounding;
  int turns = 0;
  for (int i = 1; i < kKronrodPoints; ++i) {
    const Real80 reach = std::max(std::fabs(t[i]), std::fabs(t[i - 1]));
    const Real80 moved = std::fabs(v[i] - v[i - 1]) * reach * kHalfUlp;
    noise2 += moved * moved;
    if (i + 1 < kKronrodPoints) {
      const Real80 before = v[i] - v[i - 1];
      const Real80 after = v[i + 1] - v[i];
      if ((before > 0 && after < 0) || (before < 0 && after > 0)) ++turns;
    }
  }
  const Real80 noise = std::sqrt(noise2);

  // The difference of the two rules overstates the error of the Kronrod value when both agree
  // closely, and understates it when they agree by chance on samples that miss f's features:
  // take the larger of the difference and QUADPACK's scaled form, and the whole spread of f
  // when the samples show an unresolved oscillation.
  Real80 error = std::fabs(kronrod - gauss);
  bool resolved = error == 0 || kTrustRatio * error < spread;
  if (spread > 0) {
    const Real80 ratio = std::min(Real80{1}, kTrustRatio * error / spread);
    error = std::max(error, spread * ratio * std::sqrt(ratio));
  }
  if (turns > kMostTurningPoints) {
    resolved = false;
    error = std::max(error, spread);
  }
  error *= width;

  KronrodPiece piece;
  piece.a = a;
  piece.b = b;
  piece.value = kronrod * half;
  piece.truncation = error > noise ? error : 0;
  piece.noise2 = noise2;
  piece.mass = magnitude * width;
  piece.resolved = resolved;
  return piece;
}

}  // namespace pentro
