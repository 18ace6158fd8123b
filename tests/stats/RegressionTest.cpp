// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <cmath>
#include <map>

#include "StatsTestSupport.h"
#include "stats/Regression.h"

namespace pentro {
namespace {

using test::Append;
using test::MakeBuffer;

TEST(PolynomialRegression, ThreePointsOnALine) {
  TDataBuffer buffer = MakeBuffer(BufferMode::XY);
  // The points lie on y = 1 + 2x, and the result lists the coefficients from the lowest power up,
  // hence {1, 2}.
  Append(buffer, {0, 1, 2}, {1, 3, 5});
  const std::vector<Real80> line = PolynomialRegression(buffer, 1);
  EXPECT_EQ(line, (std::vector<Real80>{1, 2}));
  // Three points are the fewest that a parabola accepts. They still lie on the line, so the
  // quadratic coefficient has to come out as exactly 0.
  const std::vector<Real80> parabola = PolynomialRegression(buffer, 2);
  ASSERT_EQ(parabola.size(), 3u);
  EXPECT_EQ(parabola[0], 1);
  EXPECT_EQ(parabola[1], 2);
  EXPECT_EQ(parabola[2], 0);
  std::map<int, Real80> stored;
  // The callback receives one code and value per coefficient, a0 under 179 and a1 under 180.
  // Comparing the whole map also shows that a line stores nothing under a higher code.
  StoreRegression(line, [&](int code, Real80 value) { stored[code] = value; });
  EXPECT_EQ(stored, (std::map<int, Real80>{{179, 1}, {180, 2}}));
}

TEST(PolynomialRegression, RecoversAnExactDegreeNinePolynomial) {
  // The normal equations give a0 = 1.168 here.
  const std::vector<Real80> coefficients = {1, -3, 2, 5, -1, 0.5L, 7, -2, 1, 1};
  TDataBuffer buffer = MakeBuffer(BufferMode::XY);
  for (int x = 1; x <= 20; ++x) {
    Real80 y = 0;
    // Horner's scheme from the highest power down. The intermediate values are multiples of 0.5
    // below 1E12, which 64 bits hold exactly, so y carries no rounding error and the fit can be
    // compared for equality.
    for (int k = 9; k >= 0; --k)
      y = y * x + coefficients[static_cast<std::size_t>(k)];
    buffer.InsertPoint(x, x, y);
  }
  EXPECT_EQ(PolynomialRegression(buffer, 9), coefficients);
}

TEST(PolynomialRegression, RecoversAParabolaFarFromTheOrigin) {
  TDataBuffer buffer = MakeBuffer(BufferMode::XY);
  for (int i = 0; i < 20; ++i) {
    const Real80 x = 1000000 + i;
    // y is about 3E12 and exact, so any difference in the result comes from the fit. The constant
    // term 1 is the most exposed, being tiny beside the other terms.
    buffer.InsertPoint(i + 1, x, 1 + 2 * x + 3 * x * x);
  }
  EXPECT_EQ(PolynomialRegression(buffer, 2), (std::vector<Real80>{1, 2, 3}));
}

TEST(PolynomialRegression, MatchesAnIllConditionedCubicFarFromTheOrigin) {
  TDataBuffer buffer = MakeBuffer(BufferMode::XY);
  for (int i = 0; i < 20; ++i) {
    const Real80 x = 1000000 + i;
    // The added pattern 0, 1, 2 keeps the points off any cubic, which makes this a true
    // least-squares problem with residuals instead of an interpolation.
    buffer.InsertPoint(i + 1, x, 1 + 2 * x + 3 * x * x + i % 3);
  }
  // mpmath, normal equations solved with 80 digits
  const std::vector<Real80> expected = {-385481846481863.0992327366L, 1156430966.801961600117476L,
                                        -1153.416390313146269533401L,
                                        0.0003854672719930493520478714L};
  // Near x = 1000000 the four terms of the cubic reach about 4E14 to 1.2E15 in size and cancel
  // down to y near 3E12, so a small relative error in one coefficient would spoil the curve.
  const std::vector<Real80> c = PolynomialRegression(buffer, 3);
  for (std::size_t k = 0; k < expected.size(); ++k)
    EXPECT_LE(std::fabs(c[k] - expected[k]), 1E-17L * std::fabs(expected[k])) << "a" << k;
}

TEST(PolynomialRegression, MatchesALeastSquaresFitOfScatteredData) {
  // x = i/4, y = round(1000 sin(0.37 i) + 13 i)/1024 for i = 0 .. 29: exact binary values.
  const int scaled[] = {0,    375,  700,  935,  1048, 1026, 875,  615,  285,  -70,
                        -400, -658, -807, -826, -711, -474, -147, 228,  602,  926,
                        1159, 1269, 1245, 1091, 830,  499,  144,  -185, -441, -588};
  TDataBuffer buffer = MakeBuffer(BufferMode::XY);
  // Division by 4 and by 1024 alters just the binary exponent, so the buffer holds the same
  // numbers that the reference fit used.
  for (int i = 0; i < 30; ++i)
    buffer.InsertPoint(i + 1, i / 4.0L, scaled[i] / 1024.0L);
  // mpmath, normal equations solved with 60 digits
  const std::vector<Real80> cubic = {1.143035023559689638318671L, -1.308813888130985976972258L,
                                     0.4266542436981379556462982L, -0.037792724551159849639642L};
  const std::vector<Real80> ninth = {
      -0.002308198358533118657457018L, 1.641864529504409143808335L,
      -0.669259102481410530761311L,    0.6234024024524458639557481L,
      -0.9927204898218940202211774L,   0.5380462830113953890841704L,
      -0.1338793148720235386629544L,   0.01706897132801611235851954L,
      -0.001085818447282027885614038L, 0.00002728109914660008788571747L};
  const std::vector<Real80> c3 = PolynomialRegression(buffer, 3);
  for (std::size_t k = 0; k < cubic.size(); ++k)
    EXPECT_LE(std::fabs(c3[k] - cubic[k]), 2E-18L * std::fabs(cubic[k])) << "a" << k;
  // The degree nine fit is held to the same relative tolerance as the cubic, about 18 units of
  // epsilon per coefficient.
  const std::vector<Real80> c9 = PolynomialRegression(buffer, 9);
  for (std::size_t k = 0; k < ninth.size(); ++k)
    EXPECT_LE(std::fabs(c9[k] - ninth[k]), 2E-18L * std::fabs(ninth[k])) << "a" << k;
}

TEST(PolynomialRegression, PointsThatDoNotDetermineThePolynomialAreSingular) {
  TDataBuffer same = MakeBuffer(BufferMode::XY);
  // One distinct abscissa fixes a height but no slope, so a line cannot be determined however many
  // points there are.
  Append(same, {2, 2, 2}, {1, 2, 3});
  EXPECT_EQ(ErrorCodeOf([&] { PolynomialRegression(same, 1); }), 61);
  TDataBuffer zeros = MakeBuffer(BufferMode::XY);
  Append(zeros, {0, 0, 0}, {1, 2, 3});
  EXPECT_EQ(ErrorCodeOf([&] { PolynomialRegression(zeros, 1); }), 61);
  TDataBuffer two = MakeBuffer(BufferMode::XY);
  for (int i = 1; i <= 3200; ++i)
    two.InsertPoint(i, i % 2 ? 0.1L : 0.3L, i);
  EXPECT_EQ(ErrorCodeOf([&] { PolynomialRegression(two, 2); }), 61);
  EXPECT_EQ(PolynomialRegression(two, 1).size(), 2u);
}

TEST(PolynomialRegression, RefusesWhatItCannotFit) {
  TDataBuffer buffer = MakeBuffer(BufferMode::XY);
  Append(buffer, {1, 2, 3}, {1, 4, 9});
  EXPECT_EQ(ErrorCodeOf([&] { PolynomialRegression(buffer, 0); }), 42);
  EXPECT_EQ(ErrorCodeOf([&] { PolynomialRegression(buffer, 10); }), 42);
  // A cubic has four coefficients and there are three points. The degree itself is allowed, so the
  // count is what gets refused.
  EXPECT_EQ(ErrorCodeOf([&] { PolynomialRegression(buffer, 3); }), 34);
  buffer.PutPoint(2, 2, BadValue());
  EXPECT_EQ(ErrorCodeOf([&] { PolynomialRegression(buffer, 1); }), 36);
  buffer.SetBufferMode(BufferMode::XOnly);
  EXPECT_EQ(ErrorCodeOf([&] { PolynomialRegression(buffer, 1); }), 35);
}

TEST(PolynomialRegression, HugeAbscissasStayInRange) {
  TDataBuffer buffer = MakeBuffer(BufferMode::XY);
  // x^9 of 1E300 is beyond the extended range; the fit in scaled units is not.
  Append(buffer, {1E300L, 2E300L, 3E300L}, {3, 5, 7});
  const std::vector<Real80> c = PolynomialRegression(buffer, 1);
  // The points satisfy y = 1 + 2E-300 x. The slope's bound of 1E-317 amounts to a relative error
  // of 5E-18 and is itself below the range of double.
  EXPECT_LE(std::fabs(c[0] - 1), 1E-17L);
  EXPECT_LE(std::fabs(c[1] - 2E-300L), 1E-317L);
}

}  // namespace
}  // namespace pentro
