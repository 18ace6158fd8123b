// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include "base/Exceptions.h"
#include "numeric/RootsCommands.h"
#include "../support/ErrorCodeOf.h"

namespace pentro {
namespace {

// Values go in from the constant term up, so index k holds the factor of t^k. Powers left out keep
// what a new record holds, and the list must not be longer than Coefficients.
TRootsRecord WithCoefficients(std::initializer_list<long double> c) {
  TRootsRecord record;
  std::size_t k = 0;
  for (long double v : c)
    record.Coefficients[k++] = v;
  return record;
}

TEST(RootsCommands, SolveTakesTheDegreeFromTheHighestNonZeroCoefficient) {
  // t^2 - 3t + 2 with zero c3 and c4: a quadratic.
  TRootsRecord record = WithCoefficients({2, -3, 1, 0, 0});
  SolveRootsRecord(record);
  EXPECT_EQ(record.Degree, 2);
  EXPECT_EQ(record.RootRows, 2);
  EXPECT_EQ(record.RealCount, 2);
  // Slots keep the solver's order, not ascending: (3 + 1) / 2 = 2 comes before (3 - 1) / 2 = 1.
  EXPECT_EQ(record.Roots[0], 2.0L);
  EXPECT_EQ(record.Roots[1], 1.0L);
}

TEST(RootsCommands, AComplexPairTakesTwoSlots) {
  TRootsRecord record = WithCoefficients({1, 0, 1});
  SolveRootsRecord(record);
  EXPECT_EQ(record.RootRows, 2);
  EXPECT_EQ(record.RealCount, 0);
  // t^2 + 1 has the roots 0 +- i, stored as real part 0, then imaginary part 1.
  EXPECT_EQ(record.Roots[0], 0.0L);
  EXPECT_EQ(record.Roots[1], 1.0L);
}

TEST(RootsCommands, AFailedSolveKeepsThePreviousRoots) {
  TRootsRecord record = WithCoefficients({-4, 2});
  SolveRootsRecord(record);
  ASSERT_EQ(record.Roots[0], 2.0L);
  // Only a constant left: nothing to solve.
  record.Coefficients[1] = 0;
  record.Coefficients[0] = 5;
  EXPECT_EQ(ErrorCodeOf([&] { SolveRootsRecord(record); }), 43);
  // Degree already describes the new constant 5, while the rows, the real count and the root 2
  // still belong to 2t - 4.
  EXPECT_EQ(record.Degree, 0);
  EXPECT_EQ(record.RootRows, 1);
  EXPECT_EQ(record.RealCount, 1);
  EXPECT_EQ(record.Roots[0], 2.0L);
}

TEST(RootsCommands, ClearZeroesCoefficientsAndRootLines) {
  TRootsRecord record = WithCoefficients({1, 2, 3, 4, 5});
  SolveRootsRecord(record);
  ClearRootsRecord(record);
  // Computed from the coefficients, unlike the stored Degree below.
  EXPECT_EQ(CoefficientDegree(record), 0);
  EXPECT_EQ(record.Degree, 0);
  EXPECT_EQ(record.RootRows, 0);
  EXPECT_EQ(record.RealCount, 0);
  for (Real80 c : record.Coefficients)
    EXPECT_EQ(c, 0.0L);
}

}  // namespace
}  // namespace pentro
