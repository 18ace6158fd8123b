// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <cfenv>
#include <cmath>
#include <limits>

#include "../support/ErrorCodeOf.h"
#include "TestObjects.h"
#include "base/Exceptions.h"
#include "linalg/LuDecompose.h"
#include "linalg/MatrixOps.h"
#include "numlib/FpFlags.h"

namespace pentro {
namespace {

using testing::MatrixOf;
using testing::VectorOf;

// Runs the matrix and vector operations on small operands whose results can be worked out by hand,
// then on operands they must refuse. ExpectMatrix and ExpectVector compare results element by
// element, while ErrorCodeOf turns a thrown error into the code to compare. Whole-number results
// are compared exactly, and those that pass through a division get a few epsilons. Two tests also
// use the floating-point exception flags, which outlive a test, so they clear them before they
// start.
constexpr Real80 kEps = std::numeric_limits<Real80>::epsilon();

// The bound scales with the expected value, so the default of 0 demands equality, and an expected
// 0 must be met exactly whatever the tolerance. Give as many values in each row as there are rows:
// only the listed elements are compared.
void ExpectMatrix(const TMatrix& m, std::initializer_list<std::initializer_list<Real80>> rows,
                  Real80 relative = 0.0L) {
  // A failed ASSERT returns from this helper only; the calling test goes on.
  ASSERT_EQ(m.Size(), static_cast<int>(rows.size()));
  int i = 0;
  for (const auto& row : rows) {
    ++i;
    int j = 0;
    for (Real80 x : row) {
      ++j;
      EXPECT_LE(std::fabs(m.Get(i, j) - x), relative * std::fabs(x))
          << "(" << i << "," << j << ") " << static_cast<double>(m.Get(i, j));
    }
  }
}

// Exact comparison, so it suits only results that 80-bit arithmetic gives without rounding.
void ExpectVector(const TVector& v, std::initializer_list<Real80> values) {
  ASSERT_EQ(v.Size(), static_cast<int>(values.size()));
  int i = 0;
  for (Real80 x : values)
    EXPECT_EQ(v.Get(++i), x) << i;
}

TEST(Inverse, OfOneTwoThreeFourIsMinusTwoOneOneAndAHalfMinusAHalf) {
  const TMatrix a = MatrixOf({{1, 2}, {3, 4}});
  // The determinant is 1*4 - 2*3 = -2, so the inverse is {{4, -2}, {-3, 1}} / -2. The elimination
  // passes through 1/3, which is not exact in binary, hence the few epsilons.
  ExpectMatrix(Inverse(a), {{-2, 1}, {1.5L, -0.5L}}, 4 * kEps);
  // Neighbouring doubles near 2 are more than 1E-16 apart, so this bound accepts only a result
  // that rounds to exactly -2.
  EXPECT_NEAR(static_cast<double>(Determinant(a)), -2.0, 1E-18);
}

TEST(Determinant, OneRowExchangeNegatesIt) {
  EXPECT_EQ(Determinant(MatrixOf({{0, 1}, {1, 0}})), -1.0L);
  // 2 * (0*0 - 3*5) = -30: the exchange is needed in the second column here, not the first.
  EXPECT_EQ(Determinant(MatrixOf({{2, 0, 0}, {0, 0, 3}, {0, 5, 0}})), -30.0L);
  // No exchange is needed, so the sign stays positive.
  EXPECT_EQ(Determinant(MatrixOf({{2, 0}, {0, 3}})), 6.0L);
}

TEST(Determinant, NearlySingularMatrixGetsATinyPivotInsteadOfAnError) {
  // The rows are exchanged (equal measures: the later row wins), the last pivot 0 becomes
  // 1E-20, so the determinant is -2 * 1E-20 and the inverse is of the order of 1E20.
  const TMatrix a = MatrixOf({{1, 2}, {2, 4}});
  EXPECT_EQ(Determinant(a), -2.0L * kTinyPivot);
  const Real80 big = 1.0L / kTinyPivot;
  // With the last pivot at t = 1E-20 the exact element (1, 2) is 1/t + 0.5. The 0.5 disappears in
  // the tolerance, which is about 43 at a magnitude of 1E20.
  ExpectMatrix(Inverse(a), {{-2 * big, big}, {big, -0.5L * big}}, 4 * kEps);
}

// The determinant of a singular matrix is a plain 0, while the inverse and the solution do not
// exist and give error 61.
TEST(Determinant, OnlyARowOfZerosMakesAMatrixSingular) {
  const TMatrix a = MatrixOf({{0, 0}, {1, 2}});
  EXPECT_EQ(Determinant(a), 0.0L);
  EXPECT_EQ(ErrorCodeOf([&] { Inverse(a); }), 61);
  EXPECT_EQ(ErrorCodeOf([&] { Solve(a, VectorOf({1, 1})); }), 61);
  // A column of zeros is not: its pivot becomes 1E-20.
  EXPECT_EQ(Determinant(MatrixOf({{0, 1}, {0, 1}})), -kTinyPivot);
}

TEST(LuDecompose, LeavesLBelowAndUOnTheDiagonalWithThePivotRows) {
  // Row 2 has the larger scaled pivot (3/4 against 1/2) and is moved up.
  TMatrix a = MatrixOf({{1, 2}, {3, 4}});
  // The factors overwrite the matrix. Entry k of the permutation is the row, counted from 1, that
  // was exchanged with row k + 1 at that step: 2 first, then 2 again because row 2 stayed in
  // place. It is not the final order of the rows.
  const LuPivots p = LuDecompose(a);
  EXPECT_FALSE(p.singular);
  EXPECT_TRUE(p.oddParity);
  EXPECT_EQ(p.permutation[0], 2);
  EXPECT_EQ(p.permutation[1], 2);
  // The multiplier 1/3 lies below the diagonal, and the last pivot is 2 - 1/3 * 4 = 2/3. With the
  // odd parity this gives the determinant -(3 * 2/3) = -2.
  ExpectMatrix(a, {{3, 4}, {1.0L / 3, 2 - 4.0L / 3}}, 2 * kEps);
}

TEST(Solve, GivesTheXWithAxEqualB) {
  // 2x + y = 5, x + 3y = 10: x = 1, y = 3.
  const TVector x = Solve(MatrixOf({{2, 1}, {1, 3}}), VectorOf({5, 10}));
  ASSERT_EQ(x.Size(), 2);
  EXPECT_NEAR(static_cast<double>(x.Get(1)), 1.0, 1E-18);
  EXPECT_NEAR(static_cast<double>(x.Get(2)), 3.0, 1E-18);
  // Leading zeros of the right side are skipped in the forward pass.
  const TVector y = Solve(MatrixOf({{1, 0, 0}, {0, 2, 0}, {1, 1, 4}}), VectorOf({0, 0, 8}));
  // Only the last equation has a right side: 4z = 8 gives z = 2.
  ExpectVector(y, {0, 0, 2});
}

TEST(CrossProduct, OfTheFirstTwoUnitVectorsIsTheThird) {
  ExpectVector(CrossProduct(VectorOf({1, 0, 0}), VectorOf({0, 1, 0})), {0, 0, 1});
  // (2*6 - 3*5, 3*4 - 1*6, 1*5 - 2*4) = (-3, 6, -3).
  ExpectVector(CrossProduct(VectorOf({1, 2, 3}), VectorOf({4, 5, 6})), {-3, 6, -3});
}

TEST(CrossProduct, NeedsSizeThree) {
  const TVector x = VectorOf({1, 0, 0, 0});
  const TVector y = VectorOf({0, 1, 0, 0});
  try {
    CrossProduct(x, y);
    FAIL() << "no error";
  } catch (const Error& e) {
    EXPECT_EQ(e.Code(), 63);
    EXPECT_STREQ(e.what(), "Size not 3 in cross-product");
  }
  // Sizes 3 and 4 also differ from each other, yet the error is 63 and not the general mismatch
  // 62.
  EXPECT_EQ(ErrorCodeOf([&] { CrossProduct(VectorOf({1, 0, 0}), y); }), 63);
}

TEST(Arithmetic, ElementWiseAndScaledResults) {
  const TMatrix a = MatrixOf({{1, 2}, {3, 4}});
  const TMatrix b = MatrixOf({{5, 6}, {7, 8}});
  ExpectMatrix(Add(a, b), {{6, 8}, {10, 12}});
  ExpectMatrix(Subtract(a, b), {{-4, -4}, {-4, -4}});
  ExpectMatrix(Scale(a, -2), {{-2, -4}, {-6, -8}});
  ExpectMatrix(Transpose(a), {{1, 3}, {2, 4}});
  const TVector x = VectorOf({1, 2});
  const TVector y = VectorOf({3, 5});
  ExpectVector(Add(x, y), {4, 7});
  ExpectVector(Subtract(x, y), {-2, -3});
  ExpectVector(Scale(y, 0.5L), {1.5L, 2.5L});
}

TEST(Arithmetic, ProductsOfMatricesAndVectors) {
  const TMatrix a = MatrixOf({{1, 2}, {3, 4}});
  const TMatrix b = MatrixOf({{5, 6}, {7, 8}});
  // The first element is 1*5 + 2*7 = 19; with the factors swapped it would be 23.
  ExpectMatrix(MatrixProduct(a, b), {{19, 22}, {43, 50}});
  const TVector x = VectorOf({1, 2});
  ExpectVector(MatrixTimesVector(a, x), {5, 11});
  // The matrix is not symmetric, so the two products differ: a x = (1+4, 3+8) and x a = (1+6,
  // 2+8).
  ExpectVector(VectorTimesMatrix(x, a), {7, 10});
  ExpectMatrix(OuterProduct(x, VectorOf({3, 4})), {{3, 4}, {6, 8}});
  EXPECT_EQ(DotProduct(x, VectorOf({3, 4})), 11.0L);
}

TEST(Arithmetic, OperandsOfDifferentSizesAreASizeMismatch) {
  const TMatrix a2 = MatrixOf({{1, 2}, {3, 4}});
  const TMatrix a3 = MatrixOf({{1, 0, 0}, {0, 1, 0}, {0, 0, 1}});
  const TVector x2 = VectorOf({1, 2});
  const TVector x3 = VectorOf({1, 2, 3});
  EXPECT_EQ(ErrorCodeOf([&] { Add(a2, a3); }), 62);
  EXPECT_EQ(ErrorCodeOf([&] { Subtract(x2, x3); }), 62);
  EXPECT_EQ(ErrorCodeOf([&] { MatrixProduct(a3, a2); }), 62);
  EXPECT_EQ(ErrorCodeOf([&] { MatrixTimesVector(a2, x3); }), 62);
  EXPECT_EQ(ErrorCodeOf([&] { VectorTimesMatrix(x3, a2); }), 62);
  EXPECT_EQ(ErrorCodeOf([&] { OuterProduct(x2, x3); }), 62);
  EXPECT_EQ(ErrorCodeOf([&] { DotProduct(x2, x3); }), 62);
  EXPECT_EQ(ErrorCodeOf([&] { Solve(a2, x3); }), 62);
  try {
    Add(x2, x3);
  } catch (const Error& e) {
    EXPECT_STREQ(e.what(), "Matrix/vector size mismatch");
  }
}

TEST(Arithmetic, OverflowIsAnArithmeticErrorAndLeavesNoFlagBehind) {
  const TMatrix a = MatrixOf({{1E4000L, 0}, {0, 1E4000L}});
  // A flag left by earlier code would make the last check fail, since the operations keep flags
  // that were raised before them.
  std::feclearexcept(FE_ALL_EXCEPT);
  // 1E4000 is within the 80-bit range, which ends near 1.19E4932, but its square 1E8000 is not.
  EXPECT_EQ(ErrorCodeOf([&] { MatrixProduct(a, a); }), 1);
  EXPECT_EQ(ErrorCodeOf([&] { Determinant(a); }), 1);
  EXPECT_EQ(ErrorCodeOf([&] { Scale(a, 1E1000L); }), 1);
  EXPECT_EQ(ErrorCodeOf([&] { DotProduct(VectorOf({1E4000L}), VectorOf({1E4000L})); }), 1);
  EXPECT_FALSE(FpFailed());
}

TEST(Arithmetic, AFlagRaisedBeforeAnOperationIsStillThereAfterIt) {
  std::feclearexcept(FE_ALL_EXCEPT);
  // Stands for a flag of the caller's own. An operation that cleared all flags to detect its own
  // faults, without putting this one back, would lose it.
  std::feraiseexcept(FE_DIVBYZERO);
  EXPECT_NEAR(static_cast<double>(Determinant(MatrixOf({{1, 2}, {3, 4}}))), -2.0, 1E-18);
  EXPECT_TRUE(std::fetestexcept(FE_DIVBYZERO));
  // The flag is sticky and would otherwise still be raised in the next test.
  std::feclearexcept(FE_ALL_EXCEPT);
}

TEST(Arithmetic, AnOperandThatIsNotFiniteIsAnIllegalValue) {
  const Real80 inf = std::numeric_limits<Real80>::infinity();
  const TMatrix bad = MatrixOf({{1, BadValue()}, {3, 4}});
  const TMatrix good = MatrixOf({{1, 2}, {3, 4}});
  // Code 17 means that an operand was already bad, as against code 1 for finite operands whose
  // result overflows.
  EXPECT_EQ(ErrorCodeOf([&] { Add(good, bad); }), 17);
  EXPECT_EQ(ErrorCodeOf([&] { Inverse(bad); }), 17);
  EXPECT_EQ(ErrorCodeOf([&] { Determinant(bad); }), 17);
  // The scalar is checked as well as the elements.
  EXPECT_EQ(ErrorCodeOf([&] { Scale(good, inf); }), 17);
  EXPECT_EQ(ErrorCodeOf([&] { DotProduct(VectorOf({inf, 1}), VectorOf({1, 1})); }), 17);
  // Transposing only moves values.
  EXPECT_TRUE(IsNotFinite(Transpose(bad).Get(2, 1)));
}

}  // namespace
}  // namespace pentro
