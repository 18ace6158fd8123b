// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "../numeric/NumericTestSupport.h"
#include "graph/RangeHelpers.h"
#include "special/RandomGenerator.h"

namespace pentro {
namespace {

// Draws of a generator, as the program's graphs take them from the expression language's.
UniformDraw DrawsOf(RandomGenerator& random) {
  // The callback holds the generator by reference, so each draw advances the caller's generator,
  // which must outlive the callback.
  return [&random] { return random.Uniform(); };
}

TEST(NiceNumber, RoundsToTheTableAwayFromOrTowardZero) {
  struct Case {
    bool up;
    bool coarse;
    Real80 x;
    Real80 expected;
  };
  // Coarse cases land on 2 or 5 times a power of ten: 7.07 goes down to 5, 11 up to 20. Fine ones
  // have more steps, so 10.5 goes up to 12. Rounding up means a larger magnitude, -7.2 to -8, and
  // a tiny excess is forgiven: 8.000001 stays 8.
  const Case cases[] = {
      {true, false, 7.2L, 8},       {false, true, 7.07L, 5},     {true, true, 4, 5},
      {true, false, 0.031L, 0.04L}, {true, false, 0, 0},         {false, false, 0, 0},
      {false, false, 7.2L, 6},      {true, false, 8, 8},         {false, false, 5, 5},
      {true, false, 9.5L, 10},      {true, false, 10.5L, 12},    {false, false, 1.1L, 1},
      {true, false, 2.1L, 2.5L},    {true, false, -7.2L, -8},    {false, true, -7.07L, -5},
      {true, true, 2.3E-7L, 5E-7L}, {true, false, 8.000001L, 8}, {false, false, 1, 1},
      {false, false, 0.9L, 0.8L},   {true, true, 11, 20},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(static_cast<double>(c.x));
    const Real80 got = NiceNumber(c.up, c.coarse, c.x);
    // The tolerance is relative, so the zero cases must give exactly 0.
    EXPECT_NEAR(static_cast<double>(got), static_cast<double>(c.expected),
                1e-15 * std::fabs(static_cast<double>(c.expected)));
  }
}

TEST(RoundRange, LinearRangesKeepTheLargerLimitAndTheSpanRound) {
  struct Case {
    Real80 lo;
    Real80 hi;
    Real80 roundLo;
    Real80 roundHi;
  };
  // The limit of larger magnitude is rounded first, and the span is taken from there: 7.2 becomes
  // 8, 8 - 0.3 = 7.7 rounds up to 8, and 8 - 8 gives the lower limit 0.
  const Case cases[] = {
      {0.3L, 7.2L, 0, 8},
      // The span 8.3 rounds up to 10.
      {-7.2L, 0.3L, -8, 2},
      {-1, 1, -1, 1},
      {1.1L, 10.5L, 0, 12},
  };
  for (const Case& c : cases) {
    // RoundRange overwrites both limits, so it works on copies.
    Real80 lo = c.lo;
    Real80 hi = c.hi;
    RoundRange(lo, hi, false);
    EXPECT_NEAR(static_cast<double>(lo), static_cast<double>(c.roundLo), 1e-15);
    EXPECT_NEAR(static_cast<double>(hi), static_cast<double>(c.roundHi), 1e-15);
  }
}

TEST(RoundRange, LogarithmicRangesStayPositive) {
  struct Case {
    Real80 lo;
    Real80 hi;
    Real80 roundLo;
    Real80 roundHi;
  };
  const Case cases[] = {
      // Wider than about a decade: coarse and outward.
      {0.7L, 230, 0.5L, 500},
      {3, 1000, 2, 1000},
      // Narrower: as on a linear axis.
      {2, 9, 2, 10},
      // The linear rule would carry the lower limit to 0 (12 - 12); it becomes the round
      // number below 1.1 instead.
      {1.1L, 10.5L, 1, 12},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(static_cast<double>(c.lo));
    Real80 lo = c.lo;
    Real80 hi = c.hi;
    RoundRange(lo, hi, true);
    // A limit of 0 or below has no logarithm.
    EXPECT_GT(lo, 0);
    EXPECT_NEAR(static_cast<double>(lo), static_cast<double>(c.roundLo), 1e-15);
    EXPECT_NEAR(static_cast<double>(hi), static_cast<double>(c.roundHi), 1e-12);
  }
}

TEST(FindFunctionRange, SamplesBothEndsAndOnePointInEachPart) {
  RandomGenerator random;
  random.Reseed(4711);
  // Copied before the search, so that it can repeat the same draws afterwards.
  RandomGenerator expected = random;
  std::vector<Real80> args;
  const RealFunction square = [&](Real80 t) {
    // The order of calls matters: the checks expect the two ends first, then part i at index i +
    // 1.
    args.push_back(t);
    return t * t;
  };
  const FunctionRange r = FindFunctionRange(square, false, -1, 2, DrawsOf(random));
  ASSERT_TRUE(r.found);
  // Two ends and 51 parts.
  ASSERT_EQ(args.size(), 53u);
  EXPECT_EQ(args[0], -1);
  EXPECT_EQ(args[1], 2);
  EXPECT_EQ(r.max, 4);
  // The part of width 3/51 that holds 0 gives the minimum.
  EXPECT_GE(r.min, 0);
  // 0 is the border after part 17, since 17 * 3/51 = 1. The points on both sides of it are less
  // than one width away.
  EXPECT_LT(r.min, (3.0L / 51) * (3.0L / 51));
  for (int i = 1; i <= 51; ++i) {
    const Real80 partLo = -1 + 3.0L / 51 * (i - 1);
    EXPECT_GT(args[static_cast<std::size_t>(i) + 1], partLo);
    EXPECT_LT(args[static_cast<std::size_t>(i) + 1], partLo + 3.0L / 51);
    // One draw for each part: the states agree at the end only if the search drew just as often.
    expected.Uniform();
  }
  // The draws advance the generator of the expression language.
  EXPECT_EQ(random.State(), expected.State());
}

TEST(FindFunctionRange, LogarithmicSamplingAndFailingSamples) {
  RandomGenerator random;
  std::vector<Real80> args;
  const RealFunction identity = [&](Real80 t) {
    args.push_back(t);
    return t;
  };
  const FunctionRange r = FindFunctionRange(identity, true, 1, 100, DrawsOf(random));
  ASSERT_TRUE(r.found);
  EXPECT_EQ(r.min, 1);
  EXPECT_NEAR(static_cast<double>(r.max), 100, 1e-15);
  // ln 1 .. ln 100 in 51 equal parts: the points grow by a constant factor per part.
  const Real80 factor = std::pow(100.0L, 1.0L / 51);
  // The factor is about 1.0945: part 1 runs from 1 to 1.0945, part 51 from about 91.4 to 100. The
  // bounds below leave slack for the rounding of the powers.
  for (int i = 1; i <= 51; ++i) {
    EXPECT_GT(args[static_cast<std::size_t>(i) + 1], std::pow(factor, i - 1) * 0.9999999L);
    EXPECT_LT(args[static_cast<std::size_t>(i) + 1], std::pow(factor, i) * 1.0000001L);
  }

  // Errors of single samples do not leave the search; with no sample left it reports found as
  // false.
  const RealFunction failing = [](Real80) -> Real80 { throw Error(ErrorCode::Arithmetic); };
  EXPECT_FALSE(FindFunctionRange(failing, false, 0, 1, DrawsOf(random)).found);
  // Only the samples that compute, and are not beyond 1E1000, count.
  const RealFunction partly = [](Real80 t) -> Real80 {
    // The lower end and the negative parts throw, and the upper end gives 1E1001, so the range
    // must come from the inner points between 0 and 0.99.
    if (t < 0) throw Arg_Exception();
    return t > 0.99L ? 1.0E1001L : t;
  };
  const FunctionRange p = FindFunctionRange(partly, false, -1, 1, DrawsOf(random));
  ASSERT_TRUE(p.found);
  EXPECT_GE(p.min, 0);
  EXPECT_LE(p.max, 0.99L);

  // The function itself can take 0, so the error 41 comes from the search, whose logarithmic parts
  // need a positive lower limit.
  EXPECT_EQ(ErrorCodeOf([&] { FindFunctionRange(identity, true, 0, 1, DrawsOf(random)); }), 41);
}

TEST(FindFunctionRange, AnInterruptionPassesOn) {
  RandomGenerator random;
  int polls = 0;
  const PollCallback stopAtTen = [&] {
    // Unlike a failing sample, this exception must not be swallowed. The count staying at 10 shows
    // that sampling stops at once.
    if (++polls == 10) throw SilentAbort();
  };
  const RealFunction f = [](Real80 t) { return t; };
  EXPECT_THROW(FindFunctionRange(f, false, 0, 1, DrawsOf(random), stopAtTen), SilentAbort);
  EXPECT_EQ(polls, 10);
}

}  // namespace
}  // namespace pentro
