// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <cstdint>
#include <limits>

#include "numlib/Elementary.h"
#include "NumlibTestSupport.h"

namespace pentro {
namespace {

// Reference values: mpmath, 30 digits, of the Real80 nearest to each argument.
constexpr ReferenceCase kReferenceCases[] = {
    {"log", Log10, 2.0L, 3.01029995663981195213738894724e-1L},
    {"log", Log10, 1E-300L, -3.00000000000000000000015069994e+2L},
    {"log", Log10, 12345.0L, 4.09149109426795108184899676513L},
    {"lgb", Log2, 3.0L, 1.58496250072115618145373894395L},
    {"lgb", Log2, 1E100L, 3.32192809488736234786984240747e+2L},
    {"ten", Pow10, 0.5L, 3.16227766016837933199889354443L},
    {"ten", Pow10, -0.3L, 5.01187233627272284989042209179e-1L},
    {"ten", Pow10, 28.0L, 1.0e+28L},
    {"ten", Pow10, 100.0L, 1.0e+100L},
    {"ten", Pow10, -100.0L, 1.0e-100L},
    {"ten", Pow10, 4000.0L, 1.0e+4000L},
    {"two", Pow2, 0.5L, 1.41421356237309504880168872421L},
    {"two", Pow2, -1.5L, 3.53553390593273762200422181052e-1L},
    {"cur", CubeRoot, -27.0L, -3.0L},
    {"cur", CubeRoot, 2.0L, 1.25992104989487316476721060728L},
    {"cur", CubeRoot, 1E-6L, 1.00000000000000000001208345439e-2L},
    {"cur", CubeRoot, 10.0L, 2.15443469003188372175929356652L},
};

// Besides the tolerance, each row must leave the failure flags clear, so an intermediate overflow
// or invalid operation fails the test even when the value is right.
TEST(Powers, MatchReferenceValuesWithinAFewUlps) {
  ExpectReferenceValues(kReferenceCases);
}

TEST(Powers, GeneralPowerMatchesReferenceValues) {
  // mpmath, 30 digits.
  EXPECT_TRUE(WithinUlps(Power(2, 0.5L), 1.41421356237309504880168872421L, kFewUlps));
  EXPECT_TRUE(WithinUlps(Power(10, -0.5L), 3.16227766016837933199889354443e-1L, kFewUlps));
  EXPECT_TRUE(WithinUlps(Power(1.5L, 2.5L), 2.75567596063107536047194458404L, kFewUlps));
  // Tighter than the rows above, since the root is a whole number.
  EXPECT_TRUE(WithinUlps(Power(4, 0.5L), 2.0L, 1));
}

// The tolerance is 2 units instead of kFewUlps, because large exponents magnify any error made in
// the logarithm or in the product with it.
TEST(Powers, LargeExponentsKeepEveryDigit) {
  // mpmath, 30 digits, of the Real80 nearest to each argument. Repeated squaring left ten digits
  // of the first; e^(x ln 10), e^(x ln 2) and e^(ln x / 3) about sixteen of the next ones.
  EXPECT_TRUE(WithinUlps(Power(1.0000001L, 2147483647), 1.83664458919971160638112600933e+93L, 2));
  EXPECT_TRUE(WithinUlps(Power(1.01L, 100000), 1.3720763046352312962992210402e+432L, 2));
  EXPECT_TRUE(WithinUlps(Power(1.0000000001L, -2147483647), 0.806744419961547146062402089808L, 2));
  // A negative base is allowed with a whole exponent, and an odd one keeps the sign.
  EXPECT_TRUE(WithinUlps(Power(-1.7L, 101), -188512893372733219507756.51975L, 2));
  // Here x ln 10 is about 2299, where rounding to Real80 can be off by 2^-53. Raising e to it
  // turns that into a relative error of 2^-53, about 1000 units of LDBL_EPSILON.
  EXPECT_TRUE(WithinUlps(Power(10, 998.5L), 3.16227766016837933199889354443e+998L, 2));
  EXPECT_TRUE(WithinUlps(Power(3, -1000.25L), 5.74731454968493521641391169307e-478L, 2));
  EXPECT_TRUE(WithinUlps(Pow10(998.9L), 7.94328234724281542678061980173e+998L, 2));
  EXPECT_TRUE(WithinUlps(Pow10(-998.9L), 1.25892541179416714605804402924e-999L, 2));
  EXPECT_TRUE(WithinUlps(Pow2(-3000.3L), 6.60243310000745501230583636982e-904L, 2));
  EXPECT_TRUE(WithinUlps(Pow2(3000.3L), 1.51459315808723736850406315744e+903L, 2));
  EXPECT_TRUE(WithinUlps(CubeRoot(1E998L), 4.64158883361277889234642810795e+332L, 2));
  EXPECT_TRUE(WithinUlps(CubeRoot(-1E-300L), -9.99999999999999999988433352225e-101L, 2));
}

TEST(Powers, DecimalLogarithmIsExactAtPowersOfTen) {
  Real80 p = 1;
  // The range ends at 27 because 10^27 is the last power of ten that a 64-bit significand holds
  // exactly: 5^27 is below 2^63, 5^28 needs 66 bits. So p carries no rounding error in any pass.
  for (int k = 0; k <= 27; ++k, p *= 10) {
    EXPECT_EQ(Log10(p), k) << k;
    // The nearest Real80 of 10^-k has the logarithm -k to well within half an ulp.
    EXPECT_EQ(Log10(1 / p), -k) << k;
  }
  EXPECT_EQ(Log10(1E-300L), -300.0L);
  EXPECT_EQ(Log10(1E4000L), 4000.0L);
}

TEST(Powers, WholePowersOfTenAndTwoAreExact) {
  struct Exact {
    Real80 x;
    Real80 ten;
  };
  // Decimal literals: the compiler's correctly rounded values.
  constexpr Exact kTens[] = {{0, 1.0L},   {1, 10.0L}, {3, 1000.0L}, {17, 1E17L},
                             {27, 1E27L}, {-1, 0.1L}, {-3, 0.001L}, {-27, 1E-27L}};
  for (const Exact& e : kTens)
    EXPECT_EQ(Pow10(e.x), e.ten) << e.x;
  // Truncation would turn a result a hair below 1000 into 999.
  EXPECT_EQ(TruncToInt32(Pow10(3)), 1000);
  EXPECT_EQ(Pow2(10), 1024.0L);
  EXPECT_EQ(Pow2(-3), 0.125L);
  EXPECT_EQ(Pow2(63), 9223372036854775808.0L);
  // The largest power of two that Real80 holds; the line after it reaches the smallest denormal,
  // which must not be flushed to 0.
  EXPECT_EQ(Pow2(16383), 0x1p16383L);
  EXPECT_EQ(Pow2(-16445), std::numeric_limits<Real80>::denorm_min());
}

TEST(Powers, PowersBeyondTheRangeOverflowOrVanish) {
  EXPECT_TRUE(Fails([] { return Pow10(5000); }));
  // 10^4932 still fits, but 10^4932.5 is about 3.16E4932, above the maximum of about 1.19E4932.
  EXPECT_TRUE(Fails([] { return Pow10(4932.5L); }));
  EXPECT_TRUE(Fails([] { return Pow2(16384); }));
  // An exponent of 1E30 does not fit a 64-bit integer either; it must still end as an overflow
  // here and as 0 when negative.
  EXPECT_TRUE(Fails([] { return Pow2(1E30L); }));
  // Underflow is not among the flags that Fails looks at, so a vanishing power is an ordinary 0.
  EXPECT_FALSE(Fails([] { return Pow10(-5000); }));
  EXPECT_EQ(Pow10(-5000), 0.0L);
  EXPECT_FALSE(Fails([] { return Pow2(-1E30L); }));
  EXPECT_EQ(Pow2(-1E30L), 0.0L);
}

TEST(Powers, LogarithmsOfZeroOrNegativeNumbersFail) {
  EXPECT_TRUE(Fails([] { return Log10(0); }));
  EXPECT_TRUE(Fails([] { return Log10(-1); }));
  EXPECT_TRUE(Fails([] { return Log2(0); }));
  EXPECT_TRUE(Fails([] { return Log2(-0.5L); }));
  EXPECT_EQ(Log10(1000), 3.0L);
  EXPECT_EQ(Log2(8), 3.0L);
}

TEST(Powers, CubeRootKeepsTheSignAndMapsZeroToZero) {
  EXPECT_EQ(CubeRoot(0), 0.0L);
  // Compares the function with itself: this pins the symmetry to the last bit, not the value 2.
  EXPECT_EQ(CubeRoot(-8), -CubeRoot(8));
  EXPECT_FALSE(Fails([] { return CubeRoot(-1E4000L); }));
}

TEST(Powers, WholeExponentsGoThroughRepeatedSquaring) {
  EXPECT_EQ(Power(2, 10), 1024.0L);
  EXPECT_EQ(Power(2, -2), 0.25L);
  EXPECT_EQ(Power(-2, 3), -8.0L);
  EXPECT_EQ(Power(-2, 0), 1.0L);
  // 3^40 = 12157665459056928801 fits the 64-bit significand exactly.
  EXPECT_EQ(Power(3, 40), 12157665459056928801.0L);
  // IntPower takes the exponent first: this is 2^31.
  EXPECT_EQ(IntPower(31, 2), 2147483648.0L);
  // The magnitude of this exponent, 2^31, does not fit a signed 32-bit integer, so it cannot
  // simply be negated. The exponent is even, hence 1.
  EXPECT_EQ(IntPower(std::numeric_limits<std::int32_t>::min(), -1), 1.0L);
  EXPECT_EQ(IntPower(std::numeric_limits<std::int32_t>::max(), 1), 1.0L);
  // 2^-2147483648 counts as a failure here, whereas Pow2(-1E30L) quietly gives 0.
  EXPECT_TRUE(Fails([] { return IntPower(std::numeric_limits<std::int32_t>::min(), 2); }));
  // Exact where the power is representable, also beyond the squares.
  EXPECT_EQ(Power(-3, 39), -4052555153018976267.0L);
  // 10^27 is exact, so one division gives the correctly rounded reciprocal.
  EXPECT_EQ(Power(10, -27), 1 / 1E27L);
  EXPECT_EQ(Power(7, 22), 3909821048582988049.0L);
}

TEST(Powers, ZeroBaseIsZeroForNonNegativeAndFailsForNegativeExponents) {
  // Zero to the power zero is 0 here, unlike std::pow, which returns 1.
  EXPECT_EQ(Power(0, 0), 0.0L);
  EXPECT_EQ(Power(0, 3), 0.0L);
  EXPECT_EQ(IntPower(0, 0), 0.0L);
  EXPECT_TRUE(Fails([] { return Power(0, -1); }));
  // The exponent comes first, so this is 0^-2.
  EXPECT_TRUE(Fails([] { return IntPower(-2, 0); }));
  // A zero base gives 0 for whole exponents only; a positive fraction fails as well.
  EXPECT_TRUE(Fails([] { return Power(0, 0.5L); }));
}

TEST(Powers, PowerFailsForNegativeBasesAndHugeExponents) {
  EXPECT_TRUE(Fails([] { return Power(-2, 0.5L); }));
  // The Real80 nearest to 1/3 is not a whole number, so the real root -2 is not found this way;
  // CubeRoot handles negative arguments.
  EXPECT_TRUE(Fails([] { return Power(-8, 1.0L / 3); }));
  // The size of the exponent alone decides: the power would be 1, but 3E9 is beyond 32 bits. The
  // largest exponent that passes is 2147483647.
  EXPECT_TRUE(Fails([] { return Power(1, 3E9L); }));
  EXPECT_TRUE(Fails([] { return Power(1, -3E9L); }));
  EXPECT_TRUE(Fails([] { return Power(2, 2147483648.0L); }));
  EXPECT_FALSE(Fails([] { return Power(1, 2147483647.0L); }));
}

TEST(Powers, AFittingPowerDoesNotOverflowInAnUnusedSquare) {
  ClearFpFailures();
  // Exponent 5 is binary 101, so the power is 1E900 times 1E3600. Squaring once more after the
  // last bit would give 1E7200 and raise the overflow flag for a value nobody needs.
  const Real80 p = Power(1E900L, 5);
  EXPECT_FALSE(FpFailed());
  // 1E900 is not exact: five of its rounding errors at most, plus the products'.
  EXPECT_TRUE(WithinUlps(p / 1E4000L, 1E500L, 12));
  EXPECT_TRUE(Fails([] { return Power(1E900L, 6); }));
}

}  // namespace
}  // namespace pentro
