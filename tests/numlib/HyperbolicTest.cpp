// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include "numlib/Elementary.h"
#include "NumlibTestSupport.h"

namespace pentro {
namespace {

// Reference values: mpmath, 30 digits, of the Real80 nearest to each argument. The tiny and
// large arguments are those where e - 1/e or ln(x + sqrt(x^2 + 1)) would cancel.
constexpr ReferenceCase kReferenceCases[] = {
    {"sinh", HypSine, 1E-20L, 1.00000000000000000003416395823e-20L},
    {"sinh", HypSine, -0.5L, -5.21095305493747361622425626411e-1L},
    {"sinh", HypSine, 2.0L, 3.6268604078470187676682139828L},
    {"sinh", HypSine, -100.0L, -1.34405857090806772420631277579e+43L},
    {"sinh", HypSine, 11000.0L, 8.67502909638869254819212538675e+4776L},
    {"cosh", HypCosine, 0.5L, 1.1276259652063807852262251614L},
    {"cosh", HypCosine, -3.0L, 1.00676619957777658419539360351e+1L},
    {"cosh", HypCosine, 1E-10L, 1.000000000000000000005L},
    {"cosh", HypCosine, 100.0L, 1.34405857090806772420631277579e+43L},
    {"tanh", HypTangent, 1E-20L, 1.00000000000000000003416395823e-20L},
    {"tanh", HypTangent, 0.5L, 4.62117157260009758502318483644e-1L},
    {"tanh", HypTangent, -0.9L, -7.16297870199024420800885445843e-1L},
    {"tanh", HypTangent, 3.0L, 9.95054753686730451331880185255e-1L},
    {"tanh", HypTangent, -20.0L, -9.99999999999999991503291489417e-1L},
    {"coth", HypCotangent, 1E-20L, 9.99999999999999999965836041775e+19L},
    {"coth", HypCotangent, 0.5L, 2.16395341373865284877000401022L},
    {"coth", HypCotangent, -3.0L, -1.00496982331368917109315124283L},
    {"asinh", AreaSine, 1E-20L, 1.00000000000000000003416395823e-20L},
    {"asinh", AreaSine, -1E10L, -2.37189981105004021495996466683e+1L},
    {"asinh", AreaSine, 0.5L, 4.81211825059603447497758913424e-1L},
    {"asinh", AreaSine, -3.0L, -1.81844645923206682348369896356L},
    {"asinh", AreaSine, 1E100L, 2.30951656479964513711183312943e+2L},
    {"acosh", AreaCosine, 2.0L, 1.31695789692481670862504634731L},
    {"acosh", AreaCosine, 1E10L, 2.37189981105004021495946466683e+1L},
    {"acosh", AreaCosine, 1.5L, 9.62423650119206894995517826849e-1L},
    {"atanh", AreaTangent, 1E-20L, 1.00000000000000000003416395823e-20L},
    {"atanh", AreaTangent, 0.5L, 5.49306144334054845697622618461e-1L},
    {"atanh", AreaTangent, -0.9999L, -4.95171877564304323243394235178L},
    {"atanh", AreaTangent, 0.1L, 1.00335347731075580637095494197e-1L},
    {"acoth", AreaCotangent, 2.0L, 5.49306144334054845697622618461e-1L},
    {"acoth", AreaCotangent, -1.5L, -8.04718956217050187300379666613e-1L},
    {"acoth", AreaCotangent, 1E20L, 1.0e-20L},
    {"acoth", AreaCotangent, 1E5L, 1.00000000003333333333533333333e-5L},
};

// Arguments near the limits show whether small terms survive: tanh of -20 differs from -1 by
// 2e^-40, about 8.5E-18, which is still many units in the last place of a Real80.
TEST(Hyperbolic, MatchReferenceValuesWithinAFewUlps) {
  ExpectReferenceValues(kReferenceCases);
}

// Next to 1 the function behaves like sqrt(2(x - 1)): for 1.0000000001 that is sqrt(2E-10) =
// 1.41421356E-5, in agreement with the reference.
TEST(Hyperbolic, AreaCosineKeepsItsDigitsNextToOneAndForHugeArguments) {
  // mpmath, 30 digits, of the Real80 nearest to each argument: ln(x + sqrt(x^2 - 1)) would leave
  // ten digits at the first.
  EXPECT_TRUE(WithinUlps(AreaCosine(1.0000000001L), 1.41421356260243751313493765496e-5L, 2));
  EXPECT_EQ(AreaCosine(1), 0.0L);
  // For huge x both inverses come down to ln 2x: 0.693 + 300 ln 10 = 691.4687. The same reference
  // value therefore serves the next line too.
  EXPECT_TRUE(WithinUlps(AreaCosine(1E300L), 691.468675078773650514823665851L, 2));
  EXPECT_TRUE(WithinUlps(AreaSine(1E300L), 691.468675078773650514823665851L, 2));
  // x^2 would overflow here.
  EXPECT_FALSE(Fails([] { return AreaCosine(1E4000L); }));
  // The square would be 1E8000, while the largest Real80 is about 1.19E4932. The logarithm itself
  // is only ln 2 + 4000 ln 10, about 9211.03.
  EXPECT_TRUE(WithinUlps(AreaCosine(1E4000L), 9211.03351915674268138137959725L, 2));
  EXPECT_TRUE(WithinUlps(AreaSine(-1E4000L), -9211.03351915674268138137959725L, 2));
}

// The comparisons are exact, so rounding must not depend on the sign of the argument.
TEST(Hyperbolic, OddFunctionsAreExactlyOdd) {
  for (Real80 x : {1E-20L, 0.3L, 0.99L, 1.0L, 7.5L, 400.0L}) {
    EXPECT_EQ(HypSine(-x), -HypSine(x)) << x;
    EXPECT_EQ(HypTangent(-x), -HypTangent(x)) << x;
    EXPECT_EQ(AreaSine(-x), -AreaSine(x)) << x;
    EXPECT_EQ(AreaCotangent(-(x + 1)), -AreaCotangent(x + 1)) << x;
  }
  // The area tangent has a list of its own because it exists only between -1 and 1.
  for (Real80 x : {1E-20L, 0.3L, 0.99L})
    EXPECT_EQ(AreaTangent(-x), -AreaTangent(x)) << x;
}

// The largest Real80 is about e^11356.5. 11400 lies just beyond that exponent and 11000 safely
// within it.
TEST(Hyperbolic, ExponentialOverflowFailsEvenWhereTheValueFits) {
  // e^x is computed once, so tanh 20000 overflows although its value is 1.
  EXPECT_TRUE(Fails([] { return HypTangent(20000.0L); }));
  // e^-20000 by itself would merely underflow to 0, but the call must fail just as it does for the
  // positive argument.
  EXPECT_TRUE(Fails([] { return HypTangent(-20000.0L); }));
  EXPECT_TRUE(Fails([] { return HypSine(11400.0L); }));
  EXPECT_TRUE(Fails([] { return HypSine(-11400.0L); }));
  EXPECT_TRUE(Fails([] { return HypCosine(11400.0L); }));
  EXPECT_TRUE(Fails([] { return HypCosine(-11400.0L); }));
  EXPECT_FALSE(Fails([] { return HypTangent(11000.0L); }));
  // The value is 1 - 2e^-22000, which rounds to exactly 1, and e^11000, about 1.7E4777, still
  // fits.
  EXPECT_EQ(HypTangent(11000.0L), 1.0L);
}

// The poles at the ends of a domain have to fail like the points outside it; none of them may
// return an infinity.
TEST(Hyperbolic, InversesFailOutsideTheirDomains) {
  EXPECT_TRUE(Fails([] { return HypCotangent(0.0L); }));
  EXPECT_TRUE(Fails([] { return AreaCosine(0.5L); }));
  EXPECT_TRUE(Fails([] { return AreaCosine(-1.0L); }));
  // x^2 - 1 is 3 here, just as for x = 2, so the square root alone does not reveal that the
  // argument is outside the domain; the sign of x matters.
  EXPECT_TRUE(Fails([] { return AreaCosine(-2.0L); }));
  // Unlike the ends at 1 for the area tangent and cotangent, this one belongs to the domain.
  EXPECT_EQ(AreaCosine(1.0L), 0.0L);
  EXPECT_TRUE(Fails([] { return AreaTangent(1.0L); }));
  EXPECT_TRUE(Fails([] { return AreaTangent(-1.0L); }));
  EXPECT_TRUE(Fails([] { return AreaTangent(1.5L); }));
  EXPECT_TRUE(Fails([] { return AreaTangent(-1.5L); }));
  EXPECT_TRUE(Fails([] { return AreaCotangent(1.0L); }));
  EXPECT_TRUE(Fails([] { return AreaCotangent(-1.0L); }));
  EXPECT_TRUE(Fails([] { return AreaCotangent(0.5L); }));
  EXPECT_TRUE(Fails([] { return AreaCotangent(0.0L); }));
  EXPECT_TRUE(Fails([] { return AreaCotangent(-0.5L); }));
}

TEST(Hyperbolic, LargeAreaSineArgumentsNeitherCancelNorFail) {
  // Near 1E10 neighbouring Real80 values are about 9.3E-10 apart, while sqrt(x^2 + 1) exceeds 1E10
  // by only 5E-11. The root rounds to 1E10, x + sqrt(x^2 + 1) becomes 0, and its logarithm would
  // fail.
  EXPECT_FALSE(Fails([] { return AreaSine(-1E10L); }));
  EXPECT_FALSE(Fails([] { return AreaSine(-1E300L); }));
  // With the square still in range, this checks the sign symmetry at a size where the 1 under the
  // root no longer counts.
  EXPECT_EQ(AreaSine(-1E300L), -AreaSine(1E300L));
}

}  // namespace
}  // namespace pentro
