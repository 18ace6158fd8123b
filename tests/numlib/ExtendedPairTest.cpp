#include <gtest/gtest.h>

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

}  // namespace
}  // namespace pentro
