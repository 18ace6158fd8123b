// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <cmath>
#include <map>

#include "StatsTestSupport.h"
#include "stats/SampleParameters.h"

namespace pentro {
namespace {

using test::Append;
using test::MakeBuffer;

// Collects what StoreParameters hands to its callback, keyed by code. A parameter that is not
// passed on leaves no entry, so tests can check absence as well as value.
std::map<int, Real80> Stored(const SampleParameters& p) {
  std::map<int, Real80> stored;
  StoreParameters(p, [&](int code, Real80 value) { stored[code] = value; });
  return stored;
}

TEST(SampleParameters, TwoValuesGiveTheTextbookParameters) {
  TDataBuffer buffer = MakeBuffer(BufferMode::XOnly);
  Append(buffer, {1, 3});
  const std::map<int, Real80> stored = Stored(ComputeParameters(buffer));
  // Only nn .. x2 in X-only mode; my .. cv stay undefined.
  const std::map<int, Real80> expected = {{167, 2}, {168, 2}, {169, std::sqrt(2.0L)},
                                          {170, 2}, {171, 1}, {172, 3}};
  // For 1 and 3 the mean is 2 and the squared deviations sum to 2; divided by n - 1 = 1 this gives
  // variance 2. Map equality also fails on any extra code.
  EXPECT_EQ(stored, expected);
}

TEST(SampleParameters, PairsGiveBothSeriesAndTheCovariance) {
  TDataBuffer buffer = MakeBuffer(BufferMode::XY);
  Append(buffer, {1, 2, 3, 4}, {2, 4, 5, 9});
  const SampleParameters p = ComputeParameters(buffer);
  // numpy-free by hand: mean y 5, deviations -3 -1 0 4, sum of squares 26, / 3.
  EXPECT_EQ(p.my, 5);
  EXPECT_LE(std::fabs(p.vy - 26.0L / 3), 1E-18L);
  EXPECT_EQ(p.y1, 2);
  EXPECT_EQ(p.y2, 9);
  // x deviations -1.5 -.5 .5 1.5 times y deviations: 4.5 + .5 + 0 + 6 = 11, / 3.
  EXPECT_LE(std::fabs(p.cv - 11.0L / 3), 1E-18L);
  const std::map<int, Real80> stored = Stored(p);
  // Twelve distinct integer codes with 167 as the smallest and 178 as the largest leave no room
  // for a gap, so the three checks together prove the whole range.
  EXPECT_EQ(stored.size(), 12u);
  EXPECT_EQ(stored.begin()->first, 167);
  EXPECT_EQ(stored.rbegin()->first, 178);
}

TEST(SampleParameters, VarianceIsTakenAboutTheMean) {
  TDataBuffer buffer = MakeBuffer(BufferMode::XY);
  // Sums of squares around 3E20 lose everything in a one-pass formula.
  Append(buffer, {1E10L + 1, 1E10L + 2, 1E10L + 3}, {5, 5, 5});
  const SampleParameters p = ComputeParameters(buffer);
  // The deviations from this mean are -1, 0 and 1, so the variance is 2 / 2 = 1 and exact equality
  // is fair.
  EXPECT_EQ(p.mx, 1E10L + 2);
  EXPECT_EQ(p.vx, 1);
  EXPECT_EQ(p.sx, 1);
  EXPECT_EQ(p.vy, 0);
  EXPECT_EQ(p.sy, 0);
  EXPECT_EQ(p.cv, 0);
}

TEST(SampleParameters, EqualValuesNeverGiveANegativeVariance) {
  TDataBuffer buffer = MakeBuffer(BufferMode::XOnly);
  for (int i = 0; i < 1000; ++i)
    Append(buffer, {0.1L});
  const SampleParameters p = ComputeParameters(buffer);
  // 0.1 is inexact in binary, so the computed mean may differ slightly from the values. A tiny
  // positive variance is accepted, but a negative one would turn the square root into NaN.
  EXPECT_GE(p.vx, 0);
  EXPECT_LE(p.vx, 1E-36L);
  EXPECT_FALSE(std::isnan(p.sx));
}

TEST(SampleParameters, BadPointsAndTooFewPointsAreRefused) {
  TDataBuffer buffer = MakeBuffer(BufferMode::XY);
  Append(buffer, {1, 2}, {3, BadValue()});
  EXPECT_EQ(ErrorCodeOf([&] { ComputeParameters(buffer); }), 36);
  // With the bad point gone one good point is left, and a divisor of n - 1 would be 0. The empty
  // buffer below gives the same code.
  buffer.DeletePoint(2);
  EXPECT_EQ(ErrorCodeOf([&] { ComputeParameters(buffer); }), 34);
  buffer.DeletePoint(1);
  EXPECT_EQ(ErrorCodeOf([&] { ComputeParameters(buffer); }), 34);
}

TEST(SampleParameters, VariableNamesFollowTheTokenCodes) {
  // The token code minus kFirstStatVariable is the index into the name array, so both must keep
  // the same order.
  EXPECT_EQ(kStatVariableNames[static_cast<int>(StatVariable::cv) - kFirstStatVariable], "cv");
  EXPECT_EQ(kStatVariableNames[static_cast<int>(StatVariable::x1) - kFirstStatVariable], "x1");
}

}  // namespace
}  // namespace pentro
