// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "ReferenceData.h"
#include "TestObjects.h"
#include "base/Exceptions.h"
#include "linalg/MatrixOps.h"

// The inverse, determinant and solution against references computed with mpmath at 200 bits
// (ReferenceData.h, made by make_reference.py). An elimination in 80-bit arithmetic is backward
// stable, so its forward error is of the order of condition * epsilon; the tolerance is that
// product, which arithmetic in double precision would exceed by three orders of magnitude.
namespace pentro {
namespace {

using testing::TestMatrix;
using testing::TestVector;

constexpr Real80 kEps = std::numeric_limits<Real80>::epsilon();

Real80 MaxAbs(const Real80* values, int count) {
  Real80 m = 0.0L;
  for (int k = 0; k < count; ++k)
    m = std::fmax(m, std::fabs(values[k]));
  return m;
}

// Largest difference from the reference (row by row), relative to its largest element.
Real80 RelativeError(const TMatrix& m, const Real80* reference) {
  const int n = m.Size();
  Real80 worst = 0.0L;
  for (int i = 1; i <= n; ++i)
    for (int j = 1; j <= n; ++j)
      worst = std::fmax(worst, std::fabs(m.At(i, j) - reference[(i - 1) * n + (j - 1)]));
  return worst / MaxAbs(reference, n * n);
}

Real80 RelativeError(const TVector& v, const Real80* reference) {
  Real80 worst = 0.0L;
  for (int i = 1; i <= v.Size(); ++i)
    worst = std::fmax(worst, std::fabs(v.At(i) - reference[i - 1]));
  return worst / MaxAbs(reference, v.Size());
}

// The Hilbert matrix of order 6 as the engine holds it: each 1/(i + j - 1) rounded to 80 bits.
TMatrix Hilbert6() {
  TMatrix h;
  h.SetObjectSize(6);
  for (int i = 1; i <= 6; ++i)
    for (int j = 1; j <= 6; ++j)
      h.At(i, j) = 1.0L / static_cast<Real80>(i + j - 1);
  return h;
}

TEST(Accuracy, InverseOfRandomMatricesOfOrderTwoToSixteenMatchesTheReference) {
  for (const reference::RandomCase& c : reference::kRandomCases) {
    const TMatrix a = TestMatrix(c.seed, c.order);
    EXPECT_LE(RelativeError(Inverse(a), c.inverse), c.condition * kEps) << "order " << c.order;
  }
}

TEST(Accuracy, DeterminantOfRandomMatricesOfOrderTwoToSixteenMatchesTheReference) {
  for (const reference::RandomCase& c : reference::kRandomCases) {
    const TMatrix a = TestMatrix(c.seed, c.order);
    const Real80 error = std::fabs(Determinant(a) - c.determinant) / std::fabs(c.determinant);
    EXPECT_LE(error, c.condition * kEps) << "order " << c.order;
  }
}

TEST(Accuracy, InverseAndDeterminantOfTheHilbertMatrixOfOrderSix) {
  const TMatrix h = Hilbert6();
  EXPECT_LE(RelativeError(Inverse(h), reference::kHilbert6Inverse),
            reference::kHilbert6Condition * kEps);
  const Real80 error =
      std::fabs(Determinant(h) - reference::kHilbert6Determinant) / reference::kHilbert6Determinant;
  EXPECT_LE(error, reference::kHilbert6Condition * kEps);
}

TEST(Accuracy, SolutionOfALinearSystemOfOrderTwelve) {
  const TMatrix a = TestMatrix(reference::kSystemSeed, 12);
  const TVector b = TestVector(reference::kSystemSeed + 1, 12);
  const TVector x = Solve(a, b);
  ASSERT_EQ(x.Size(), 12);
  EXPECT_LE(RelativeError(x, reference::kSystemSolution), reference::kSystemCondition * kEps);
}

TEST(Accuracy, InverseOfTheInverseGivesTheIntegerMatrixBack) {
  // The entries of the test matrices are integers, so the round trip must come back to them.
  const TMatrix a = TestMatrix(reference::kRandomCases[14].seed, 16);
  const TMatrix back = Inverse(Inverse(a));
  for (int i = 1; i <= 16; ++i)
    for (int j = 1; j <= 16; ++j)
      EXPECT_NEAR(static_cast<double>(back.At(i, j)), static_cast<double>(a.At(i, j)), 1E-14);
}

TEST(Accuracy, AMatrixWithARowOfZerosIsSingularForInverseAndSolve) {
  TMatrix a = TestMatrix(reference::kRandomCases[6].seed, 8);
  for (int j = 1; j <= 8; ++j)
    a.At(5, j) = 0.0L;
  try {
    Inverse(a);
    FAIL() << "no error";
  } catch (const Error& e) {
    EXPECT_EQ(e.Code(), 61);
    EXPECT_STREQ(e.what(), "Singular matrix");
  }
  try {
    Solve(a, TestVector(1, 8));
    FAIL() << "no error";
  } catch (const Error& e) {
    EXPECT_EQ(e.Code(), 61);
  }
  EXPECT_EQ(Determinant(a), 0.0L);
}

}  // namespace
}  // namespace pentro
