// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <string>

#include "numlib/ExtendedPair.h"

namespace pentro {
namespace {

// An exact operation on a and b: hi is its rounded value, lo the rounding error.
struct Case {
  Real80 a, b, hi, lo;
};

std::string Hex(Real80 x) {
  char text[48];
  std::snprintf(text, sizeof text, "%La", x);
  return text;
}

// The operands pass through volatiles, so that the x87 unit computes them, not the compiler.
template <class Op>
void ExpectExact(const Case& c, Op op) {
  volatile Real80 a = c.a;
  volatile Real80 b = c.b;
  for (int order = 0; order < 2; ++order) {
    const ExtendedPair got = order == 0 ? op(a, b) : op(b, a);
    EXPECT_EQ(got.hi, c.hi) << Hex(c.a) << ", " << Hex(c.b) << " order " << order << ": "
                            << Hex(got.hi);
    EXPECT_EQ(got.lo, c.lo) << Hex(c.a) << ", " << Hex(c.b) << " order " << order << ": "
                            << Hex(got.lo);
  }
}

// Sums and errors from exact rational arithmetic (Python fractions, rounded to 64 bits, ties to
// even). Where the smaller operand comes first, Dekker's Fast2Sum loses the error (the second
// case gives 0, the fifth 2): TwoSum must not depend on the order.
TEST(ExtendedPair, TwoSumGivesTheRoundingErrorWhateverTheOrderOfTheOperands) {
  constexpr Case kCases[] = {
      {0x8.0p-3L, 0x8.0p-73L, 0x8.0p-3L, 0x8.0p-73L},
      {0x8.0p-73L, 0x8.0p-3L, 0x8.0p-3L, 0x8.0p-73L},
      // Ties: 1 + 2^-64 stays 1, 1 + 2^-63 + 2^-64 goes up to the even neighbour.
      {0x8.0p-3L, 0x8.0p-67L, 0x8.0p-3L, 0x8.0p-67L},
      {0x8.000000000000001p-3L, 0x8.0p-67L, 0x8.000000000000002p-3L, -0x8.0p-67L},
      // 3 + (2^64 + 2): a tie above 2^64, kept even.
      {0xC.0p-2L, 0x8.000000000000001p+61L, 0x8.000000000000002p+61L, 0x8.0p-3L},
      // Cancellation: exact, no error.
      {0xC.CCCCCCCCCCCCCCDp-7L, -0xC.CCCCCCCCCCCCCCCp-6L, -0xC.CCCCCCCCCCCCCCBp-7L, 0.0L},
      // Far apart, near both ends of the range.
      {0xF.FFFFFFFFFFFFFFFp+13060L, -0xF.FFFFFFFFFFFFFFFp+12990L, 0xF.FFFFFFFFFFFFFFFp+13060L,
       -0xF.FFFFFFFFFFFFFFFp+12990L},
      {0x8.000000000000001p-16240L, 0xF.FFFFFFFFFFFFFFFp-16307L, 0x8.000000000000001p-16240L,
       0xF.FFFFFFFFFFFFFFFp-16307L},
  };
  for (const Case& c : kCases)
    ExpectExact(c, [](Real80 a, Real80 b) { return TwoSum(a, b); });
}

// Products and errors from exact rational arithmetic (as above). The significands put their
// ones on both sides of the split into 32-bit halves; both orders of the operands give the same
// error, so the order in which the two cross products are added does not matter.
TEST(ExtendedPair, TwoProductGivesTheRoundingErrorExactly) {
  constexpr Case kCases[] = {
      {0xF.FFFFFFFFFFFFFFFp-4L, 0xF.FFFFFFFFFFFFFFFp-4L, 0xF.FFFFFFFFFFFFFFEp-4L, 0x8.0p-131L},
      {0x8.0000000FFFFFFFFp-3L, 0xF.FFFFFFF8p-3L, 0x8.0000000BFFFFFFFp-2L, -0xF.FFFFFFFp-67L},
      {0x8.00000007FFFFFFFp-3L, -0x8.00000007FFFFFFFp-3L, -0x8.0000000FFFFFFFEp-3L,
       -0xF.FFFFFFC00000004p-68L},
      {0xA.AAAAAAAAAAAAAABp-5L, 0xD.555555555555555p-2L, 0x8.E38E38E38E38E39p-3L,
       -0xE.38E38E38E38E39p-71L},
      {0x8.000000000000001p-3L, 0x8.000000000000001p-3L, 0x8.000000000000002p-3L, 0x8.0p-129L},
      {0xC.0p-2L, 0xA.AAAAAAAAAAAAAABp-5L, 0x8.0p-3L, 0x8.0p-68L},
      {0x8.000000000000001p-3L, 0xA.0p-1L, 0xA.000000000000001p-1L, 0x8.0p-66L},
      // Large and small exponents, the product and its error still normal.
      {0xF.FFFFFFF7FFFFFFFp+13060L, 0xC.000000000000001p-13040L, 0xB.FFFFFFFAp+24L,
       0xF.FFFFFFDFFFFFFFCp-42L},
      {0x8.000000000000001p-7940L, 0xC.000000000000003p-7940L, 0xC.000000000000005p-15877L,
       -0xF.FFFFFFFFFFFFFF4p-15942L},
      {0xF.FFFFFFFFFFFFFFFp+8060L, 0xF.FFFFFFFFFFFFFFFp+8060L, 0xF.FFFFFFFFFFFFFFEp+16124L,
       0x8.0p+15997L},
  };
  for (const Case& c : kCases)
    ExpectExact(c, [](Real80 a, Real80 b) { return TwoProduct(a, b); });
}

// ln x of a pair x from mpmath at 80 digits, rounded to a pair: arguments at the ends of the
// reduction's range and at a point of its table, next to 1, with a trailing part, and of large
// and small exponents.
TEST(ExtendedPair, PairLogIsCorrectToAbout2ToTheMinus115) {
  struct LogCase {
    ExtendedPair x, ln;
  };
  constexpr LogCase kCases[] = {
      {{0x1.68p-1L, 0}, {-0xB45641F4E350A0D3p-65L, -0x9D5BAE802F0CE5DEp-131L}},
      {{1, 0x1p-70L}, {0x8000000000000000p-133L, -0x8000000000000000p-204L}},
      {{0x1.0000000001p0L, 0}, {0xFFFFFFFFFF800000p-104L, 0xAAAAAAAAAA2AAAABp-185L}},
      {{0x1.fffffp-1L, 0}, {-0x80000200000AAAABp-84L, 0xAAAA9DDDDD888886p-151L}},
      {{0x1.6a09e667f3bcc908p0L, 0}, {0xB17217F7D1CF79ABp-65L, -0xCCE90705CCF904C5p-131L}},
      {{0x1.6a09e667f3bcc908p-1L, 0}, {-0xB17217F7D1CF79ADp-65L, 0xE3F95C3A136F45C1p-131L}},
      {{3, 0}, {0x8C9F53D5681854BBp-63L, 0xA4198D55053B7CB6p-128L}},
      {{10, 0x1p-62L}, {0x935D8DDDAAA8AC17p-62L, 0xFC1BF1471B28F09Ep-132L}},
      {{0x3p-1000L, 0}, {-0xAD031BBE183090A7p-54L, -0xCAFEADFE3D33EC10p-119L}},
      {{0x5p997L, 0}, {0xAD2B56DDE8BD7604p-54L, 0xB92342141D6893EAp-120L}},
      {{123456.75L, 0}, {0xBB940E01F8C59E0Dp-60L, -0xED704B2F29AEFAFCp-125L}},
      {{0x1.c0ca1p-14L, 0}, {-0x92486F7C0B806D43p-60L, -0x9ABBC4C077E569AEp-125L}},
      {{0x1.01p0L, -0x1p-66L}, {0xFF805515885E0211p-72L, -0xF9CA16CAABC81776p-137L}},
  };
  for (const LogCase& c : kCases) {
    const ExtendedPair got = PairLog(c.x);
    // Within 2^-64 of each other the difference of the leading parts is exact.
    const Real80 error = ((got.hi - c.ln.hi) + (got.lo - c.ln.lo)) / c.ln.hi;
    EXPECT_LT(std::fabs(error), 0x1p-115L)
        << Hex(c.x.hi) << " + " << Hex(c.x.lo) << ": " << Hex(got.hi) << " + " << Hex(got.lo);
  }
  const ExtendedPair one = PairLog(Real80{1});
  EXPECT_EQ(one.hi, 0);
  EXPECT_EQ(one.lo, 0);
}

}  // namespace
}  // namespace pentro
