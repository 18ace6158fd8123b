#pragma once

#include "base/Real80.h"

// Logarithms of the factors x^a e^-x / gamma(a) and x^a (1-x)^b / B(a, b) that lead the
// incomplete gamma and beta functions and their densities. For shapes beyond 10 the large terms
// of the plain form cancel, so these are rewritten around the mode through Stirling's series and
// ln(1 + d) - d, keeping every digit for shapes up to the largest the distributions accept.
namespace pentro {

// ln(1 + d) - d, accurate also for small |d| (d > -1).
Real80 Log1pMinus(Real80 d);

// The part of the gamma prefactor that depends on the shape a alone.
struct GammaShapeTerm {
  bool stirling = false;  // a > 10: the Stirling form below
  Real80 term = 0;        // ln gamma(a), or 1/2 ln a - ln sqrt(2 pi) - StirlingCorrection(a)
};

// The shape part for a (poles of gamma are illegal).
GammaShapeTerm GammaShape(Real80 a);
// ln(x^a e^-x / gamma(a)) for x > 0; lnx is ln x.
Real80 LnGammaPrefix(const GammaShapeTerm& shape, Real80 a, Real80 x, Real80 lnx);
// x^a e^-x / gamma(a) for x > 0; lnx is ln x.
Real80 GammaPrefix(const GammaShapeTerm& shape, Real80 a, Real80 x, Real80 lnx);
// ln of the gamma density x^(a-1) e^-x / gamma(a), for x > 0 and a > 0.
Real80 LnGammaDensity(Real80 a, Real80 x);
// The gamma density x^(a-1) e^-x / gamma(a), for x > 0 and a > 0.
Real80 GammaDensity(Real80 a, Real80 x);

// ln x for 0 < x < 1 with y = 1 - x known too: from the smaller of the two, so that a value
// near 1 keeps the digits of its logarithm.
Real80 LnOfSide(Real80 x, Real80 y);

// The part of the beta prefactor that depends on the shapes a and b alone.
struct BetaShapeTerm {
  bool stirling = false;  // a > 10 and b > 10: the form around the mode
  Real80 term = 0;        // -ln B(a, b), or its Stirling remainder
};

// The shape part for a and b (poles of gamma are illegal).
BetaShapeTerm BetaShape(Real80 a, Real80 b);
// ln(x^a y^b / B(a, b)) for 0 < x < 1, y = 1 - x given to full accuracy; lnx, lny their logs.
Real80 LnBetaPrefix(const BetaShapeTerm& shape, Real80 a, Real80 b, Real80 x, Real80 y, Real80 lnx,
                    Real80 lny);
// ln of the beta density x^(a-1) y^(b-1) / B(a, b), for 0 < x < 1, y = 1 - x.
Real80 LnBetaDensity(Real80 a, Real80 b, Real80 x, Real80 y);
// ln(gamma(a + b) / gamma(a)), for a > 10 and b > 0.
Real80 LnGammaRatio(Real80 a, Real80 b);
// ln gamma(1 + a) to full relative accuracy near its zeros, for 0 <= a <= 1.5.
Real80 LnGamma1p(Real80 a);

}  // namespace pentro
