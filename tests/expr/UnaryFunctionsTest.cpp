// SPDX-License-Identifier: GPL-3.0-or-later
// The functions of one argument that the fast paths call without reading the flags afterwards
// must raise a failure flag only with a result that is not finite.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <random>
#include <vector>

#include "expr/TokenTable.h"
#include "expr/UnaryFunctions.h"
#include "numlib/FpFlags.h"

namespace pentro {
namespace {

// Finite arguments over the whole range: the edges of each function (the overflow and
// underflow of the exponential, zero and the smallest values of the logarithm, the argument
// limit of the sine and the multiples of pi/2 near it) and random ones of every magnitude.
std::vector<Real80> FiniteArguments() {
  constexpr Real80 kMax = std::numeric_limits<Real80>::max();
  constexpr Real80 kTiny = std::numeric_limits<Real80>::denorm_min();
  std::vector<Real80> x = {0,
                           1,
                           0.5L,
                           kTiny,
                           std::numeric_limits<Real80>::min(),
                           kMax,
                           kTrigArgumentLimit,
                           std::nextafter(kTrigArgumentLimit, 0.0L),
                           1.5707963267948966192L,
                           3.1415926535897932385L,
                           11356.523406294143949L,   // ln of the largest value
                           -11355.137111933024058L,  // ln of the smallest normal value
                           -11399.498531488222153L,  // ln of the smallest subnormal value
                           1E4000L,
                           1E-4000L};
  for (Real80 edge : {11356.523406294143949L, -11355.137111933024058L, -11399.498531488222153L,
                      kTrigArgumentLimit}) {
    Real80 below = edge;
    Real80 above = edge;
    for (int k = 0; k < 200; ++k) {
      below = std::nextafter(below, -kMax);
      above = std::nextafter(above, kMax);
      x.push_back(below);
      x.push_back(above);
    }
  }
  std::mt19937_64 rng(20261221);
  std::uniform_real_distribution<double> unit(1, 10);
  for (int k = 0; k < 40000; ++k) {
    const int exponent = static_cast<int>(rng() % 9801) - 4900;
    x.push_back(static_cast<Real80>(unit(rng)) * std::pow(10.0L, exponent));
  }
  const std::size_t positive = x.size();
  for (std::size_t k = 0; k < positive; ++k)
    x.push_back(-x[k]);
  return x;
}

TEST(UnaryFunctions, ExactFunctionsRaiseFailuresOnlyWithResultsThatAreNotFinite) {
  const std::vector<Real80> arguments = FiniteArguments();
  int exact = 0;
  for (int code = 0; code < 256; ++code) {
    const UnaryFunction& u = UnaryFunctionOf(code);
    if (u.f == nullptr || !u.exact) continue;
    ++exact;
    for (Real80 x : arguments) {
      for (auto f : {u.f, u.direct}) {
        if (f == nullptr || (f == u.direct && std::fabs(x) >= u.directBelow)) continue;
        ClearFpFailures();
        const Real80 y = f(x);
        const bool failed = FpFailed();
        ClearFpFailures();
        if (failed) {
          EXPECT_FALSE(std::isfinite(y))
              << FixedTokenName(code) << "(" << static_cast<double>(x) << ")";
        }
      }
    }
  }
  EXPECT_GE(exact, 1);
}

}  // namespace
}  // namespace pentro
