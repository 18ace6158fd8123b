// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "base/Real80.h"
#include "special/Prefactors.h"
#include "special/Tails.h"

namespace pentro {

// The normalising constant of the Student density, remembered for the last n.
struct StudentDensityMemo {
  bool valid = false;
  Real80 keyN = 0;
  Real80 c = 0;  // gamma((n + 1)/2) / (gamma(n/2) sqrt(pi n))
  Real80 h = 0;  // (n + 1)/2
};

// The shape part of the Snedecor density, remembered for the last d1, d2.
struct SnedecorDensityMemo {
  bool valid = false;
  Real80 keyD1 = 0;
  Real80 keyD2 = 0;
  Real80 r = 0;   // d1/d2
  Real80 h1 = 0;  // d1/2
  Real80 h2 = 0;  // d2/2
  BetaShapeTerm shape;
};

// The Snedecor distribution's lower tail at the point where y = 1/2, remembered for the last d1,
// d2.
struct SnedecorHalfMemo {
  bool valid = false;
  Real80 keyD1 = 0;
  Real80 keyD2 = 0;
  Real80 half = 0;
};

// The last bracket and result of an inverse distribution, for one or two shape parameters.
// The key is valid only after a call has finished without error.
struct InverseMemo {
  bool valid = false;
  Real80 key1 = 0;
  Real80 key2 = 0;
  Real80 x = 0;   // last result, the next start
  Real80 x1 = 0;  // bracket
  Real80 x2 = 0;
  Tails t1;  // the distribution's two tails at x1 and x2
  Tails t2;
};

// Every memo of the distribution functions.
struct DistributionMemos {
  StudentDensityMemo student;
  SnedecorDensityMemo snedecor;
  SnedecorHalfMemo snedecorHalf;
  InverseMemo gamma;     // key a
  InverseMemo beta;      // key a, b
  InverseMemo poisson;   // key lambda
  InverseMemo binomial;  // key p, n
};

}  // namespace pentro
