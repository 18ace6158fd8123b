// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "numlib/Elementary.h"
#include "numlib/ElementaryConstants.h"
#include "NumlibTestSupport.h"

namespace pentro {
namespace {

// Reference values: mpmath, 30 digits, of the Real80 nearest to each argument.
constexpr ReferenceCase kReferenceCases[] = {
    {"sin", Sine, 0.5L, 4.79425538604203000273287935216e-1L},
    {"sin", Sine, 1E-20L, 1.00000000000000000003416395823e-20L},
    {"sin", Sine, 1E10L, -4.87506025087510691527794294348e-1L},
    {"sin", Sine, -3.0L, -1.41120008059867222100744802808e-1L},
    {"cos", Cosine, 0.5L, 8.77582561890372716116281582604e-1L},
    {"cos", Cosine, 1E-10L, 9.99999999999999999995e-1L},
    {"cos", Cosine, 1E10L, 8.73119622676856001176191345308e-1L},
    {"cos", Cosine, 3.0L, -9.89992496600445457271572794731e-1L},
    {"tan", Tangent, 0.5L, 5.4630248984379051325517946578e-1L},
    {"tan", Tangent, 1.5L, 1.4101419947171719387646083652e+1L},
    {"tan", Tangent, -1E-20L, -1.00000000000000000003416395823e-20L},
    {"tan", Tangent, 1E5L, -3.57716629528987734113305445689e-2L},
    {"cot", Cotangent, 0.5L, 1.83048772171245191926801943897L},
    {"cot", Cotangent, 1E-19L, 1.00000000000000000000991707993e+19L},
    {"cot", Cotangent, 1E-20L, 9.99999999999999999965836041775e+19L},
    {"cot", Cotangent, 3.0L, -7.01525255143453346942855137953L},
    {"cot", Cotangent, -2.0L, 4.57657554360285763750277410432e-1L},
    {"asin", ArcSine, 0.5L, 5.23598775598298873077107230547e-1L},
    {"asin", ArcSine, -0.9999999L, -1.57034911319566987581048930811L},
    {"asin", ArcSine, 1E-20L, 1.00000000000000000003416395823e-20L},
    {"asin", ArcSine, 0.9L, 1.11976951499863418663693044843L},
    {"acos", ArcCosine, 0.5L, 1.04719755119659774615421446109L},
    {"acos", ArcCosine, -0.5L, 2.09439510239319549230842892219L},
    {"acos", ArcCosine, 0.0L, 1.57079632679489661923132169164L},
    {"acos", ArcCosine, 1E-20L, 1.57079632679489661922132169164L},
    {"acot", ArcCotangent, 0.5L, 1.10714871779409050301706546018L},
    {"acot", ArcCotangent, -2.0L, 2.67794504458898712224838715182L},
    {"acot", ArcCotangent, 1E20L, 1.0e-20L},
    {"acot", ArcCotangent, 1E5L, 9.99999999966666666668666666667e-6L},
    {"acot", ArcCotangent, 0.0L, 1.57079632679489661923132169164L},
};

// The expected values belong to the stored argument, not to the decimal in the row: the Real80
// nearest to 1E-20 is about 1.00000000000000000003416E-20. The sine there equals x to all digits
// kept, because x^3/6 is only about 1.7E-61.
TEST(Circular, MatchReferenceValuesWithinAFewUlps) {
  ExpectReferenceValues(kReferenceCases);
}

TEST(Circular, ConstantsAreTheNearestExtendedValues) {
  // mpmath, 30 digits.
  EXPECT_EQ(kPiOver2, 1.57079632679489661923132169164L);
  EXPECT_EQ(kPi, 3.14159265358979323846264338328L);
  EXPECT_EQ(kLn10, 2.30258509299404568401799145468L);
  EXPECT_EQ(kLn2, 6.93147180559945309417232121458e-1L);
  // Doubling changes only the binary exponent, so this holds exactly, without a tolerance. Both
  // constants must stay roundings of the same value for that.
  EXPECT_EQ(kPi, 2 * kPiOver2);
}

// kPiOver2 lies about 2.5E-20 above pi/2, so the cosine of the stored value is about -2.5E-20. An
// exact 0 can come only from the snap, and the tangent's failure at the same points depends on it.
TEST(Circular, CosineSnapsToZeroAtOddMultiplesOfHalfPi) {
  EXPECT_EQ(Cosine(kPiOver2), 0.0L);
  EXPECT_EQ(Cosine(-kPiOver2), 0.0L);
  // The sine of pi is not snapped: pi rounded up by 5.0E-20 leaves it (mpmath, 30 digits).
  EXPECT_TRUE(WithinUlps(Sine(kPi), -5.01655761266833202355732708033e-20L, kFewUlps));
}

TEST(Circular, TangentFailsWhereTheSnappedCosineIsZero) {
  EXPECT_TRUE(Fails([] { return Tangent(kPiOver2); }));
  EXPECT_TRUE(Fails([] { return Tangent(-kPiOver2); }));
  // The cosine is -1 at kPi, so the quotient exists and the call has to succeed.
  EXPECT_FALSE(Fails([] { return Tangent(kPi); }));
}

TEST(Circular, CotangentFailsAtZeroAndPiAndIsZeroAtHalfPi) {
  EXPECT_TRUE(Fails([] { return Cotangent(0.0L); }));
  // Sine(kPi) is not 0, so a plain cosine over sine would give a huge number here. Taken as the
  // tangent of kPiOver2 - x, the argument becomes exactly -kPiOver2, where the tangent fails.
  EXPECT_TRUE(Fails([] { return Cotangent(kPi); }));
  // kPiOver2 - x is exactly 0 here, so the result is compared without a tolerance.
  EXPECT_EQ(Cotangent(kPiOver2), 0.0L);
  // Tiny arguments keep their reciprocal instead of rounding pi/2 - x to pi/2.
  EXPECT_FALSE(Fails([] { return Cotangent(1E-20L); }));
}

TEST(Circular, ArgumentsBeyondTwoToThe63GiveZero) {
  EXPECT_EQ(Sine(1E19L), 0.0L);
  EXPECT_EQ(Sine(-1E19L), 0.0L);
  EXPECT_EQ(Cosine(1E19L), 0.0L);
  // The limit itself already counts as beyond: 2^63 gives 0, while 2^63 - 1, which a 64-bit
  // significand still holds exactly, gives a nonzero sine.
  EXPECT_EQ(Sine(9223372036854775808.0L), 0.0L);
  EXPECT_NE(Sine(9223372036854775807.0L), 0.0L);
  // Nothing is left of the angle: the tangent of such an argument is 0/0.
  EXPECT_TRUE(Fails([] { return Tangent(1E19L); }));
}

TEST(Circular, ArcSineOfOneIsExactlyHalfPiAndBeyondOneFails) {
  EXPECT_EQ(ArcSine(1.0L), kPiOver2);
  EXPECT_EQ(ArcSine(-1.0L), -kPiOver2);
  // An argument only 1E-7 outside the domain must fail; it is not clamped to 1.
  EXPECT_TRUE(Fails([] { return ArcSine(1.0000001L); }));
  EXPECT_TRUE(Fails([] { return ArcSine(-1.0000001L); }));
  EXPECT_EQ(ArcCosine(1.0L), 0.0L);
  EXPECT_EQ(ArcCosine(-1.0L), kPi);
  EXPECT_TRUE(Fails([] { return ArcCosine(2.0L); }));
}

TEST(Circular, ArcCosineKeepsItsDigitsNextToOne) {
  // mpmath, 30 digits, of the Real80 nearest to each argument: pi/2 - asin x would leave ten
  // digits at the first.
  EXPECT_TRUE(WithinUlps(ArcCosine(0.99999999999999999L), 4.46646616171367424128934473803e-9L, 2));
  // Near 1 the arc cosine is about sqrt(2(1 - x)): here sqrt(2E-7) = 4.472E-4, which agrees with
  // the reference.
  EXPECT_TRUE(WithinUlps(ArcCosine(0.9999999L), 4.47213599226743420832383525291e-4L, 2));
  // Next to -1 the result is pi less the small angle 4.466E-9, so nothing cancels at this end.
  EXPECT_TRUE(WithinUlps(ArcCosine(-0.99999999999999999L), 3.14159264912332707674896914199L, 2));
}

TEST(Circular, DegreesLoseNoDigitToWholeTurns) {
  struct Case {
    Real80 degrees, sine, cosine, tangent, cotangent;
  };
  // mpmath, 30 digits, of the Real80 nearest to each angle. 1E18 degrees is 280 degrees; the
  // conversion to radians before the reduction gave -0.984756598 for its sine.
  constexpr Case kCases[] = {
      {1E18L, -0.98480775301220805936674302459L, 0.173648177666930348851716626769L,
       -5.67128181961770953099441843986L, -0.176326980708464973471090386869L},
      {1000000000000000.5L, -0.983254907563954584554632056431L, 0.182235525492147456602573371437L,
       -5.39551717431913744676272672693L, -0.185339044931534374245902054065L},
      {5E20L, -0.64278760968653932632264340944L, 0.766044443118978035202392650948L,
       -0.839099631177280011763127297083L, -1.19175359259420995870530807334L},
      {-1E10L, 0.98480775301220805936674302459L, 0.173648177666930348851716626769L,
       5.67128181961770953099441843986L, 0.176326980708464973471090386869L},
      {179.9L, 0.00174532836589830893266329121203L, -0.999998476913287698802732151375L,
       -0.00174533102418880044166475910846L, -572.957213354287699330841016889L},
      {89.999999L, 0.999999999999999847691290106341L, 1.74532925199607497272685640677e-8L,
       57295779.5130250141858927920837L, 1.74532925199607523855570311795e-8L},
      {12345.678L, 0.962795578569051100985777103502L, -0.270230778942529321026385919635L,
       -3.56286423899111554532211646912L, -0.280673057664180514698561996649L},
  };
  for (const Case& c : kCases) {
    EXPECT_TRUE(WithinUlps(SineDegrees(c.degrees), c.sine, 2)) << c.degrees;
    EXPECT_TRUE(WithinUlps(CosineDegrees(c.degrees), c.cosine, 2)) << c.degrees;
    EXPECT_TRUE(WithinUlps(TangentDegrees(c.degrees), c.tangent, 3)) << c.degrees;
    EXPECT_TRUE(WithinUlps(CotangentDegrees(c.degrees), c.cotangent, 3)) << c.degrees;
  }
}

// These comparisons allow no error at all, so a reduction that passes through a rounded multiple
// of pi would not be good enough.
TEST(Circular, DegreesGiveTheExactValuesOfTheRightAngles) {
  EXPECT_EQ(SineDegrees(30), 0.5L);
  EXPECT_EQ(CosineDegrees(60), 0.5L);
  // One whole turn added to -210 gives 150 degrees, whose sine is that of 30.
  EXPECT_EQ(SineDegrees(-210), 0.5L);
  EXPECT_EQ(SineDegrees(90), 1.0L);
  EXPECT_EQ(CosineDegrees(180), -1.0L);
  EXPECT_EQ(TangentDegrees(45), 1.0L);
  EXPECT_EQ(TangentDegrees(135), -1.0L);
  EXPECT_EQ(CotangentDegrees(-45), -1.0L);
  // Zeros are exact, and positive.
  EXPECT_EQ(SineDegrees(180), 0.0L);
  // 0.0L and -0.0L compare equal, so EXPECT_EQ cannot see a negative zero; the sign bit has to be
  // tested separately.
  EXPECT_FALSE(std::signbit(SineDegrees(-360)));
  EXPECT_EQ(CosineDegrees(90), 0.0L);
  EXPECT_FALSE(std::signbit(CosineDegrees(270)));
  EXPECT_EQ(CotangentDegrees(90), 0.0L);
  // 180 * 1024 degrees is 512 whole turns. The sum is a whole number below 2^64, so Real80 holds
  // it exactly and both calls must reduce to the same angle.
  EXPECT_EQ(TangentDegrees(1E18L + 180 * 1024), TangentDegrees(1E18L));
  // The tangent fails at odd multiples of 90 degrees, the cotangent at multiples of 180.
  EXPECT_TRUE(Fails([] { return TangentDegrees(90); }));
  // -270 is 90 degrees after one turn, so the failure must also be found after the reduction.
  EXPECT_TRUE(Fails([] { return TangentDegrees(-270); }));
  EXPECT_TRUE(Fails([] { return CotangentDegrees(180); }));
  EXPECT_TRUE(Fails([] { return CotangentDegrees(0); }));
}

TEST(Circular, DegreesBeyondTheRadianRangeBehaveAsThere) {
  // 6E20 degrees is beyond 2^63 radians: the sine and cosine are 0, the tangent 0/0.
  EXPECT_EQ(SineDegrees(6E20L), 0.0L);
  EXPECT_EQ(CosineDegrees(-6E20L), 0.0L);
  EXPECT_TRUE(Fails([] { return TangentDegrees(6E20L); }));
  // An infinite angle fails, unlike a finite one beyond the range, which gives 0.
  EXPECT_TRUE(Fails([] { return SineDegrees(std::numeric_limits<Real80>::infinity()); }));
}

TEST(Circular, ArcCotangentReachesNeitherEndForLargeArguments) {
  // The result is near 1E-300, which Real80 can hold, but pi/2 minus an arc tangent would lose it
  // in rounding. Negative arguments map to the range from pi/2 to pi, not to negative angles.
  EXPECT_GT(ArcCotangent(1E300L), 0.0L);
  // The far end rounds to pi itself.
  EXPECT_EQ(ArcCotangent(-1E300L), kPi);
  // Halving is exact in binary, so pi/4 can be compared without a tolerance.
  EXPECT_EQ(ArcCotangent(1.0L), kPiOver2 / 2);
}

}  // namespace
}  // namespace pentro
