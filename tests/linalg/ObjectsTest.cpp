// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <vector>

#include "../support/ErrorCodeOf.h"
#include "TestObjects.h"
#include "base/Exceptions.h"
#include "linalg/LinearAlgebra.h"

namespace pentro {
namespace {

using testing::MatrixOf;
using testing::VectorOf;

// Checks how vectors, matrices and the set of six objects keep their sizes and values, and how
// elements and the polynomial are read from them. Direct access with an index out of range gives
// error 64, while a fetch, which takes real indices and rounds them, throws Arg_Exception. A
// refused resize must leave the old size in force. The six objects share one size, and the
// polynomial has a length of its own. Every test builds its own objects, so their order does not
// matter.
TEST(Objects, VectorElementAccessOutsideOneToSizeIsAnIllegalIndex) {
  TVector v = VectorOf({1, 2, 3});
  EXPECT_EQ(v.Get(3), 3.0L);
  v.Set(1, 7);
  EXPECT_EQ(v.Get(1), 7.0L);
  for (int i : {0, 4, -1}) {
    EXPECT_EQ(ErrorCodeOf([&] { v.Get(i); }), 64) << i;
    EXPECT_EQ(ErrorCodeOf([&] { v.Set(i, 1); }), 64) << i;
  }
  try {
    v.Get(4);
  } catch (const Error& e) {
    EXPECT_STREQ(e.what(), "Illegal index value");
  }
}

TEST(Objects, MatrixElementAccessOutsideOneToOrderIsAnIllegalIndex) {
  TMatrix m = MatrixOf({{1, 2}, {3, 4}});
  EXPECT_EQ(m.Get(1, 2), 2.0L);  // row 1, column 2: row by row
  EXPECT_EQ(m.Get(2, 1), 3.0L);
  // Row and column are each tried out of range while the other is good. In a row-by-row layout (1,
  // 3) of an order 2 matrix would land on element (2, 1), so a check of the combined offset alone
  // would not catch it.
  const int bad[][2] = {{0, 1}, {1, 0}, {3, 1}, {1, 3}, {3, 3}};
  for (const auto& ij : bad) {
    EXPECT_EQ(ErrorCodeOf([&] { m.Get(ij[0], ij[1]); }), 64);
    EXPECT_EQ(ErrorCodeOf([&] { m.Set(ij[0], ij[1], 0); }), 64);
  }
}

TEST(Objects, SetObjectSizeZeroKeepsTheSizeAndClearsTheValues) {
  TVector v = VectorOf({1, 2, 3});
  // Size 0 is a request to clear, not to make the object empty.
  v.SetObjectSize(0);
  ASSERT_EQ(v.Size(), 3);
  for (int i = 1; i <= 3; ++i)
    EXPECT_EQ(v.Get(i), 0.0L);
  TMatrix m = MatrixOf({{1, 2}, {3, 4}});
  m.SetObjectSize(0);
  ASSERT_EQ(m.Size(), 2);
  EXPECT_EQ(m.Get(2, 2), 0.0L);
}

TEST(Objects, SetObjectSizeGivesANewSizeOfZerosAndRefusesSizesAbove16) {
  TMatrix m = MatrixOf({{1, 2}, {3, 4}});
  m.SetObjectSize(16);
  ASSERT_EQ(m.Size(), 16);
  EXPECT_EQ(m.Get(16, 16), 0.0L);
  EXPECT_EQ(m.Get(1, 2), 0.0L);
  // A shrink must not bring back values from the larger layout.
  m.Set(2, 1, 5);
  // Shrinking clears as growing does: the order 2 matrix starts from zeros.
  m.SetObjectSize(2);
  EXPECT_EQ(m.Get(1, 1), 0.0L);
  // Sizes from 0 to 16 are accepted here, 0 with its special meaning, so -1 and 17 are the nearest
  // refused ones.
  EXPECT_EQ(ErrorCodeOf([&] { m.SetObjectSize(17); }), 62);
  EXPECT_EQ(ErrorCodeOf([&] { m.SetObjectSize(-1); }), 62);
  TVector v;
  EXPECT_EQ(ErrorCodeOf([&] { v.SetObjectSize(17); }), 62);
  // A refused size leaves the vector at the size 0 it was constructed with.
  EXPECT_EQ(v.Size(), 0);
}

TEST(LinearAlgebraObjects, StartWithSizeThreeZerosAndAnEmptyPolynomial) {
  const LinearAlgebra la;
  EXPECT_EQ(la.CommonSize(), 3);
  for (LinObject o : {LinObject::U, LinObject::V, LinObject::W}) {
    EXPECT_EQ(la.Vector(o).Size(), 3);
    EXPECT_EQ(la.Vector(o).Get(3), 0.0L);
  }
  for (LinObject o : {LinObject::A, LinObject::B, LinObject::C}) {
    EXPECT_EQ(la.Matrix(o).Size(), 3);
    EXPECT_EQ(la.Matrix(o).Get(3, 3), 0.0L);
  }
  // The polynomial does not follow the common size of 3.
  EXPECT_EQ(la.PolynomialVector().Size(), 0);
}

TEST(LinearAlgebraObjects, SetAllSizesResizesAndZeroesAllSixObjects) {
  LinearAlgebra la;
  // Values are set first so that the later zeros show that the resize cleared them.
  la.Matrix(LinObject::B).Set(1, 1, 4);
  la.Vector(LinObject::W).Set(2, 4);
  la.SetAllSizes(5);
  EXPECT_EQ(la.CommonSize(), 5);
  EXPECT_EQ(la.Matrix(LinObject::B).Size(), 5);
  EXPECT_EQ(la.Matrix(LinObject::B).Get(1, 1), 0.0L);
  EXPECT_EQ(la.Vector(LinObject::W).Size(), 5);
  EXPECT_EQ(la.Vector(LinObject::W).Get(2), 0.0L);
  // The common size must be from 2 to 16. Here 0 is refused, unlike in SetObjectSize, where it
  // clears.
  for (int n : {1, 17, 0}) {
    EXPECT_EQ(ErrorCodeOf([&] { la.SetAllSizes(n); }), 62) << n;
    EXPECT_EQ(la.CommonSize(), 5);
  }
}

TEST(LinearAlgebraObjects, ClearValuesKeepsTheSize) {
  LinearAlgebra la;
  la.SetAllSizes(4);
  la.Matrix(LinObject::C).Set(4, 4, 9);
  la.Vector(LinObject::U).Set(4, 9);
  // Clears the values without a size argument, so the order 4 set above must survive.
  la.ClearValues();
  EXPECT_EQ(la.CommonSize(), 4);
  EXPECT_EQ(la.Matrix(LinObject::C).Get(4, 4), 0.0L);
  EXPECT_EQ(la.Vector(LinObject::U).Get(4), 0.0L);
}

TEST(LinearAlgebraObjects, ObjectNumbersOfTheOtherKindAreATypeMismatch) {
  LinearAlgebra la;
  EXPECT_EQ(ErrorCodeOf([&] { la.Matrix(LinObject::U); }), 65);
  EXPECT_EQ(ErrorCodeOf([&] { la.Vector(LinObject::C); }), 65);
  // 0 and 7 name no object that the accessor could return, and give the same error as an object of
  // the other kind.
  EXPECT_EQ(ErrorCodeOf([&] { la.Matrix(LinObject{0}); }), 65);
  EXPECT_EQ(ErrorCodeOf([&] { la.Vector(LinObject{7}); }), 65);
}

TEST(ElementFetch, MatrixFetchReadsRowThenColumnAndRefusesIndicesOutOfRange) {
  LinearAlgebra la;
  // The value spells its position, so 13 read where 31 is expected would reveal swapped indices.
  for (int i = 1; i <= 3; ++i)
    for (int j = 1; j <= 3; ++j)
      la.Matrix(LinObject::A).Set(i, j, 10 * i + j);
  EXPECT_EQ(la.FetchMatrixElement(LinObject::A, 1, 3), 13.0L);
  EXPECT_EQ(la.FetchMatrixElement(LinObject::A, 3, 1), 31.0L);
  // Indices round to the nearest integer, ties to even.
  EXPECT_EQ(la.FetchMatrixElement(LinObject::A, 1.4L, 2.5L), 12.0L);
  // 2.6 rounds to 3 and 3.4 rounds to 3.
  EXPECT_EQ(la.FetchMatrixElement(LinObject::A, 2.6L, 3.4L), 33.0L);
  // The range applies after rounding: 0.5 goes to the even 0 and 3.5 to the even 4, both outside 1
  // to 3. 1E10 does not fit a 32-bit integer, so it must be refused rather than cut down to one.
  const Real80 bad[][2] = {{4, 1}, {1, 4}, {0, 1}, {0.5L, 1}, {1, 3.5L}, {-1, 1}, {1E10L, 1}};
  for (const auto& rc : bad)
    EXPECT_THROW(la.FetchMatrixElement(LinObject::A, rc[0], rc[1]), Arg_Exception);
}

TEST(ElementFetch, VectorFetchReadsElementIndexAndRefusesIndicesOutOfRange) {
  LinearAlgebra la;
  la.Vector(LinObject::V).Set(1, 11);
  la.Vector(LinObject::V).Set(3, 33);
  EXPECT_EQ(la.FetchVectorElement(LinObject::V, 3), 33.0L);
  EXPECT_EQ(la.FetchVectorElement(LinObject::V, 1.4L), 11.0L);
  // 0.4 rounds to 0 and 3.6 to 4, just outside the range, whereas 1.4 above still reads element 1.
  for (Real80 x : {0.0L, 0.4L, 3.6L, 4.0L, -2.0L})
    EXPECT_THROW(la.FetchVectorElement(LinObject::V, x), Arg_Exception);
}

TEST(Polynomial, PolyOfOneTwoThreeAtTwoIsSeventeen) {
  LinearAlgebra la;
  const Real80 coefficients[] = {1, 2, 3};
  la.SetPolynomial(coefficients);
  EXPECT_EQ(la.PolynomialVector().Size(), 3);
  // 1 + 2*2 + 3*4 = 17.
  EXPECT_EQ(la.Poly(2), 17.0L);
  EXPECT_EQ(la.Poly(-1), 2.0L);  // 1 - 2 + 3: element i is the coefficient of x^(i-1)
  EXPECT_EQ(la.Poly(0), 1.0L);
}

TEST(Polynomial, AnEmptyPolynomialIsUndefined) {
  // A new set has a polynomial of length 0, which is an error to evaluate rather than a sum of 0.
  const LinearAlgebra la;
  try {
    la.Poly(1);
    FAIL() << "no error";
  } catch (const Error& e) {
    EXPECT_EQ(e.Code(), 60);
    EXPECT_STREQ(e.what(), "Undefined polynomial coefficients");
  }
}

TEST(Polynomial, SettingNoCoefficientsKeepsTheLengthWithZeros) {
  LinearAlgebra la;
  const Real80 coefficients[] = {4, 5};
  la.SetPolynomial(coefficients);
  // An empty list acts like size 0 for a vector: the length 2 stays and the coefficients become 0.
  la.SetPolynomial({});
  EXPECT_EQ(la.PolynomialVector().Size(), 2);
  EXPECT_EQ(la.Poly(3), 0.0L);
  // One more than the limit of 16; the refusal must keep the length of 2.
  const std::vector<Real80> tooMany(17, 1.0L);
  EXPECT_EQ(ErrorCodeOf([&] { la.SetPolynomial(tooMany); }), 62);
  EXPECT_EQ(la.PolynomialVector().Size(), 2);
}

TEST(Polynomial, OverflowIsAnArithmeticFaultForTheEvaluatorToName) {
  LinearAlgebra la;
  const Real80 coefficients[] = {0, 0, 1};
  la.SetPolynomial(coefficients);
  // The square of 1E3000 is 1E6000, beyond the 80-bit range.
  EXPECT_THROW(la.Poly(1E3000L), ArithmeticFault);
  const Real80 bad[] = {1, BadValue()};
  la.SetPolynomial(bad);
  // The argument is harmless, so the fault comes from the coefficient that is not finite.
  EXPECT_THROW(la.Poly(1), ArithmeticFault);
}

}  // namespace
}  // namespace pentro
