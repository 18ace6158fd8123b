// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>

#include "base/Poll.h"
#include "base/Real80.h"
#include "special/DistributionMemos.h"
#include "special/GammaUniformMemo.h"
#include "special/Prefactors.h"
#include "special/Tails.h"

namespace pentro {

// Largest shape parameter of the incomplete gamma and beta functions: beyond it their series and
// continued fractions need more steps than an interactive calculator can wait for.
inline constexpr Real80 kMaxShape = 1E10L;
// The incomplete gamma function of a shape from this one on, at x within this fraction of the
// shape, is Temme's uniform expansion.
inline constexpr Real80 kUniformShape = 30;
inline constexpr Real80 kUniformSpread = 0.3L;
// The incomplete beta function of two shapes from this one on, at lambda = (a + b)(1 - x) - b
// within this fraction of the smaller shape, is an asymptotic expansion in the shapes.
inline constexpr Real80 kUniformBetaShape = 1000;
inline constexpr Real80 kUniformBetaSpread = 0.03L;
// The incomplete beta function of a whole shape up to this one, the other whole or half whole, is
// a finite sum.
inline constexpr int kMaxSumShape = 64;

// The special functions of the expression language with the memos they keep between calls: the
// last arguments of the incomplete gamma and beta functions and of the distributions. A
// computation that fails leaves every memo as it was. Long loops call the poll callback now and
// then; it may throw SilentAbort.
class SpecialFunctions {
 public:
  // Sets the callback that long loops call now and then (empty: none).
  void SetPoll(PollCallback poll);
  // Counts one step of a long loop and calls the poll callback every kPollInterval steps.
  void Tick();

  // Euler's gamma function ("gam").
  Real80 Gamma(Real80 x) const;
  // ln |gamma(x)| ("lgm").
  Real80 LnGamma(Real80 x) const;
  // gamma(x + 1) ("!").
  Real80 Factorial(Real80 x) const;
  // The beta function ("bet").
  Real80 Beta(Real80 a, Real80 b) const;
  // Combinations of n things taken k at a time ("com").
  Real80 Combinations(Real80 n, Real80 k) const;

  // Regularized lower incomplete gamma function P(a, x); x < 0 is illegal, x = 0 an arithmetic
  // fault (the logarithm of 0).
  Real80 GammaP(Real80 a, Real80 x);
  // Regularized upper incomplete gamma function Q(a, x) = 1 - P(a, x), accurate in its tail.
  Real80 GammaQ(Real80 a, Real80 x);
  // P(a, x) and Q(a, x) together.
  Tails GammaPQ(Real80 a, Real80 x);

  // Regularized incomplete beta function I_x(a, b); x outside [0, 1] is illegal.
  Real80 BetaI(Real80 a, Real80 b, Real80 x);
  // 1 - I_x(a, b), accurate in its tail.
  Real80 BetaIC(Real80 a, Real80 b, Real80 x);
  // I_x(a, b) and its complement, with y = 1 - x given to full accuracy by the caller.
  Tails BetaPair(Real80 a, Real80 b, Real80 x, Real80 y);
  // I_x(a, b) and its complement at a point whose logarithms the caller has computed.
  Tails BetaPairAt(Real80 a, Real80 b, const BetaPoint& point);

  // The memos of the distribution functions.
  DistributionMemos& Memos() { return memos_; }

  // Steps of a long loop between two calls of the poll callback.
  static constexpr std::uint32_t kPollInterval = 1024;

 private:
  struct GammaPMemo {
    bool hasX = false;
    bool hasA = false;
    Real80 lastA = 0;
    Real80 lastX = 0;
    ExtendedPair lnX;
    GammaShapeTerm shapeA;  // ln gamma(a)
  };
  // The point's logarithms come with the point; the shapes' term is remembered here.
  struct BetaIMemo {
    bool hasAB = false;
    Real80 lastA = 0;
    Real80 lastB = 0;
    BetaShapeTerm shapeAB;  // ln B(a, b)
    // Shapes whose prefactor is a product: 1 / B(a, b) for the last shapes, in either order.
    bool hasInverse = false;
    Real80 inverseA = 0;
    Real80 inverseB = 0;
    ExtendedPair inverseBeta;
    // A small shape a, whose complement is a series: ln(gamma(a + b) / (gamma(1 + a) gamma(b)))
    // for the last shapes.
    bool hasSmall = false;
    Real80 smallA = 0;
    Real80 smallB = 0;
    ExtendedPair lnSmallShapes;
  };

  // The coefficients (c)_k / k! of the finite sum of a whole shape n, for the last c and n.
  struct BetaSumMemo {
    bool valid = false;
    Real80 c = 0;
    int n = 0;
    ExtendedPair coefficients[kMaxSumShape];
  };

  // Both tails by the finite sum of a small whole shape where it applies (returns false
  // elsewhere).
  bool WholeShapeBetaTails(Real80 a, Real80 b, const BetaPoint& point, Tails& tails);
  // Both tails by Temme's uniform expansion, for a large shape a and x near a.
  Tails UniformGammaTails(Real80 a, Real80 x);
  // Both tails by the uniform expansion of two large shapes where it applies (returns false
  // elsewhere).
  bool UniformBetaTails(Real80 a, Real80 b, const BetaPoint& point, Tails& tails);
  // The upper tail for a small shape and x < a + 1, where 1 - P would cancel.
  Real80 SmallShapeUpper(Real80 a, Real80 x, ExtendedPair lnx);

  GammaPMemo gammaP_;
  UniformGammaMemo uniformGamma_;
  BetaIMemo betaI_;
  BetaSumMemo betaSum_;
  DistributionMemos memos_;
  PollCallback poll_;
  std::uint32_t ticks_ = 0;
};

}  // namespace pentro
