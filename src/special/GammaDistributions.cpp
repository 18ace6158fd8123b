#include <cmath>

#include "base/Exceptions.h"
#include "special/DistributionFamilies.h"
#include "special/InverseSolver.h"
#include "special/Prefactors.h"

// The gamma distribution and the two that rest on the incomplete gamma function: chi square
// (a gamma of shape n/2 at x/2) and Poisson (a gamma in its shape k + 1).
namespace pentro {

namespace {

// Start of the bracket of a new gamma inverse.
constexpr Real80 kGammaBracketStart = 1.0E-8L;
// Step of the forward difference of the Poisson inverse, relative to lambda.
constexpr Real80 kPoissonStep = 1.0E-5L;

// x with P(a, x) = p: x grows from the bracket [1E-8, a/4] by doubling and halving.
class GammaInverseProblem : public InverseProblem {
 public:
  GammaInverseProblem(SpecialFunctions& sf, Real80 a) : sf_(sf), a_(a) {}
  Tails At(Real80 x) override { return sf_.GammaPQ(a_, x); }
  Real80 Slope(Real80 x, const Tails&) override { return x > 0 ? GammaDensity(a_, x) : 0; }
  void StartBracket(Real80, Real80& x1, Real80& x2, Real80& x) override {
    x1 = kGammaBracketStart;
    x2 = a_ / 4;
    x = (x1 + x2) / 2;
  }
  Real80 WidenUp(Real80 x2) override { return 2 * x2; }
  Real80 WidenDown(Real80 x1) override { return x1 / 2; }

 private:
  SpecialFunctions& sf_;
  Real80 a_;
};

// s = k + 1 with ppoi(k) = Q(s, lambda) = p; the lower tail of the Poisson variable is the upper
// incomplete gamma function of its shape.
class PoissonInverseProblem : public InverseProblem {
 public:
  PoissonInverseProblem(SpecialFunctions& sf, Real80 lambda) : sf_(sf), lambda_(lambda) {}
  Tails At(Real80 s) override {
    const Tails t = sf_.GammaPQ(s, lambda_);
    return {t.upper, t.lower};
  }
  Real80 Slope(Real80 s, const Tails& at) override {
    return ForwardDifference(*this, s, at, kPoissonStep * lambda_);
  }
  void StartBracket(Real80, Real80& x1, Real80& x2, Real80& x) override {
    x1 = 0.2L * lambda_;
    x2 = 0.5L * lambda_;
    x = (x1 + x2) / 2;
  }
  Real80 WidenUp(Real80 x2) override { return 2 * x2; }
  Real80 WidenDown(Real80 x1) override { return x1 / 2; }

 private:
  SpecialFunctions& sf_;
  Real80 lambda_;
};

// lambda^k e^-lambda / gamma(k + 1), in logarithms.
Real80 LnPoissonMass(Real80 k, Real80 lambda) {
  const Real80 lnLambda = std::log(lambda);
  const Real80 s = k + 1;
  const GammaShapeTerm shape = GammaShape(s);
  if (!shape.stirling) return k * lnLambda - lambda - shape.term;
  return LnGammaPrefix(shape, s, lambda, lnLambda) - lnLambda;
}

Real80 InversePoisson(SpecialFunctions& sf, Real80 lambda, Real80 lower, Real80 upper) {
  if (lower == 0) return -1;
  PoissonInverseProblem problem(sf, lambda);
  return SolveInverse(sf, sf.Memos().poisson, lambda, 0, problem, lower, upper, 1) - 1;
}

}  // namespace

Real80 InverseGamma(SpecialFunctions& sf, Real80 a, Real80 lower, Real80 upper) {
  if (lower == 0) return 0;
  if (upper == 0) throw Arg_Exception();
  GammaInverseProblem problem(sf, a);
  return SolveInverse(sf, sf.Memos().gamma, a, 0, problem, lower, upper, 0);
}

Real80 Fgam(Real80 x, Real80 a) {
  CheckPositive(a);
  if (x > 0) return GammaDensity(a, x);
  if (x == 0 && a == 1) return 1;
  if (x == 0 && a > 1) return 0;
  throw Arg_Exception();
}

Real80 Pgam(SpecialFunctions& sf, Real80 x, Real80 a) {
  CheckPositive(a);
  return sf.GammaP(a, x);
}

Real80 Qgam(SpecialFunctions& sf, Real80 x, Real80 a) {
  CheckPositive(a);
  return sf.GammaQ(a, x);
}

Real80 Ipgam(SpecialFunctions& sf, Real80 p, Real80 a) {
  CheckPositive(a);
  if (!(p >= 0 && p < 1)) throw Arg_Exception();
  return InverseGamma(sf, a, p, 1 - p);
}

Real80 Iqgam(SpecialFunctions& sf, Real80 p, Real80 a) {
  CheckPositive(a);
  if (!(p > 0 && p <= 1)) throw Arg_Exception();
  return InverseGamma(sf, a, 1 - p, p);
}

Real80 Fchi(Real80 x, Real80 n) {
  CheckPositive(n);
  if (x > 0) return GammaDensity(n / 2, x / 2) / 2;
  if (x == 0 && n == 2) return 0.5L;
  if (x == 0 && n > 2) return 0;
  throw Arg_Exception();
}

Real80 Pchi(SpecialFunctions& sf, Real80 x, Real80 n) {
  CheckPositive(n);
  return sf.GammaP(n / 2, x / 2);
}

Real80 Qchi(SpecialFunctions& sf, Real80 x, Real80 n) {
  CheckPositive(n);
  return sf.GammaQ(n / 2, x / 2);
}

Real80 Ipchi(SpecialFunctions& sf, Real80 p, Real80 n) {
  CheckPositive(n);
  return 2 * Ipgam(sf, p, n / 2);
}

Real80 Iqchi(SpecialFunctions& sf, Real80 p, Real80 n) {
  CheckPositive(n);
  return 2 * Iqgam(sf, p, n / 2);
}

Real80 Fpoi(Real80 k, Real80 lambda) {
  if (!(k > -1)) throw Arg_Exception();
  // The logarithm of a mean <= 0.
  if (!(lambda > 0)) throw ArithmeticFault();
  return std::exp(LnPoissonMass(k, lambda));
}

Real80 Ppoi(SpecialFunctions& sf, Real80 k, Real80 lambda) {
  if (k + 1 > 0) return sf.GammaQ(k + 1, lambda);
  if (k == -1) return 0;
  throw Arg_Exception();
}

Real80 Qpoi(SpecialFunctions& sf, Real80 k, Real80 lambda) {
  if (k + 1 > 0) return sf.GammaP(k + 1, lambda);
  if (k == -1) return 1;
  throw Arg_Exception();
}

Real80 Ippoi(SpecialFunctions& sf, Real80 p, Real80 lambda) {
  if (!(p >= 0 && p < 1)) throw Arg_Exception();
  return InversePoisson(sf, lambda, p, 1 - p);
}

Real80 Iqpoi(SpecialFunctions& sf, Real80 p, Real80 lambda) {
  if (!(p > 0 && p <= 1)) throw Arg_Exception();
  return InversePoisson(sf, lambda, 1 - p, p);
}

}  // namespace pentro
