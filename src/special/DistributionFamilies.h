// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "base/Real80.h"
#include "special/SpecialFunctions.h"
#include "special/Tails.h"

// The 44 distribution functions, named as in expressions, with their arguments in written order.
// Shared argument checks and the inverse helpers that several families use are here too.
namespace pentro {

// Throws Arg_Exception unless the scale, shape or degrees of freedom v is positive.
void CheckPositive(Real80 v);

// Gaussian: mean m, standard deviation s.
Real80 Fgau(Real80 x, Real80 m, Real80 s);
Real80 Pgau(Real80 x, Real80 m, Real80 s);
Real80 Qgau(Real80 x, Real80 m, Real80 s);
Real80 Agau(Real80 x, Real80 m, Real80 s);
Real80 Ipgau(Real80 p, Real80 m, Real80 s);
Real80 Iqgau(Real80 p, Real80 m, Real80 s);
Real80 Iagau(Real80 p, Real80 m, Real80 s);
// The upper tail Q(z) of the standard Gaussian at z = sqrt(2t), for t >= 0 given as a pair: half
// the complementary error function of sqrt t, to the accuracy of the tail at an exact z.
Real80 GaussianTailAtSquare(ExtendedPair t);
// The standard Gaussian's z with the lower tail `lower` and the upper tail `upper` (the two
// summing to 1, the smaller given to full accuracy).
Real80 GaussianQuantile(Real80 lower, Real80 upper);

// Gamma with shape a and unit scale.
Real80 Fgam(Real80 x, Real80 a);
Real80 Pgam(SpecialFunctions& sf, Real80 x, Real80 a);
Real80 Qgam(SpecialFunctions& sf, Real80 x, Real80 a);
Real80 Ipgam(SpecialFunctions& sf, Real80 p, Real80 a);
Real80 Iqgam(SpecialFunctions& sf, Real80 p, Real80 a);
// The x at which P(a, x) = lower and Q(a, x) = upper.
Real80 InverseGamma(SpecialFunctions& sf, Real80 a, Real80 lower, Real80 upper);

// Chi square with n degrees of freedom.
Real80 Fchi(Real80 x, Real80 n);
Real80 Pchi(SpecialFunctions& sf, Real80 x, Real80 n);
Real80 Qchi(SpecialFunctions& sf, Real80 x, Real80 n);
Real80 Ipchi(SpecialFunctions& sf, Real80 p, Real80 n);
Real80 Iqchi(SpecialFunctions& sf, Real80 p, Real80 n);

// Poisson with mean lambda.
Real80 Fpoi(Real80 k, Real80 lambda);
Real80 Ppoi(SpecialFunctions& sf, Real80 k, Real80 lambda);
Real80 Qpoi(SpecialFunctions& sf, Real80 k, Real80 lambda);
Real80 Ippoi(SpecialFunctions& sf, Real80 p, Real80 lambda);
Real80 Iqpoi(SpecialFunctions& sf, Real80 p, Real80 lambda);

// Beta with shapes a and b.
Real80 Fbet(Real80 x, Real80 a, Real80 b);
Real80 Pbet(SpecialFunctions& sf, Real80 x, Real80 a, Real80 b);
Real80 Qbet(SpecialFunctions& sf, Real80 x, Real80 a, Real80 b);
Real80 Ipbet(SpecialFunctions& sf, Real80 p, Real80 a, Real80 b);
Real80 Iqbet(SpecialFunctions& sf, Real80 p, Real80 a, Real80 b);
// The x at which I_x(a, b) = lower and its complement is upper; start, where positive, is a close
// first guess.
Real80 InverseBeta(SpecialFunctions& sf, Real80 a, Real80 b, Real80 lower, Real80 upper,
                   Real80 start = 0);

// Snedecor F with d1 and d2 degrees of freedom.
Real80 Fsne(SpecialFunctions& sf, Real80 x, Real80 d1, Real80 d2);
Real80 Psne(SpecialFunctions& sf, Real80 x, Real80 d1, Real80 d2);
Real80 Qsne(SpecialFunctions& sf, Real80 x, Real80 d1, Real80 d2);
Real80 Ipsne(SpecialFunctions& sf, Real80 p, Real80 d1, Real80 d2);
Real80 Iqsne(SpecialFunctions& sf, Real80 p, Real80 d1, Real80 d2);
// Both tails of the Snedecor distribution at the point where d1 x / d2 = rx.
Tails SnedecorTails(SpecialFunctions& sf, ExtendedPair rx, Real80 d1, Real80 d2);
// The x with the lower tail `lower` and the upper tail `upper`; start, where positive, is a close
// first guess.
Real80 InverseSnedecor(SpecialFunctions& sf, Real80 d1, Real80 d2, Real80 lower, Real80 upper,
                       Real80 start = 0);

// Student t with n degrees of freedom.
Real80 Fstu(SpecialFunctions& sf, Real80 t, Real80 n);
Real80 Pstu(SpecialFunctions& sf, Real80 t, Real80 n);
Real80 Qstu(SpecialFunctions& sf, Real80 t, Real80 n);
Real80 Astu(SpecialFunctions& sf, Real80 t, Real80 n);
Real80 Ipstu(SpecialFunctions& sf, Real80 p, Real80 n);
Real80 Iqstu(SpecialFunctions& sf, Real80 p, Real80 n);
Real80 Iastu(SpecialFunctions& sf, Real80 p, Real80 n);

// Binomial with n trials and success probability p, continuous in k.
Real80 Fbin(Real80 k, Real80 n, Real80 p);
Real80 Pbin(SpecialFunctions& sf, Real80 k, Real80 n, Real80 p);
Real80 Qbin(SpecialFunctions& sf, Real80 k, Real80 n, Real80 p);
Real80 Ipbin(SpecialFunctions& sf, Real80 prob, Real80 n, Real80 p);
Real80 Iqbin(SpecialFunctions& sf, Real80 prob, Real80 n, Real80 p);

}  // namespace pentro
