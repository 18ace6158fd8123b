// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>
#include <vector>

#include "Near.h"
#include "base/Exceptions.h"
#include "special/RandomGenerator.h"

namespace pentro {
namespace {

// Pins the exact states and values of a uniform generator, and checks the scaled, Gaussian and
// Poisson draws built on it. The integer state advances as s = (1366 s + 150889) mod 714025, and a
// uniform draw is (s + 0.5) / 714025. Gaussian draws carry a second piece of state, the spare
// value of an accepted pair, which reseeding does not clear. Each test builds its own generators,
// which start at state 0, so the tests do not depend on their order.
TEST(RandomGenerator, UniformFollowsTheCongruentialRecurrenceFromZero) {
  RandomGenerator g;
  EXPECT_EQ(g.State(), 0);
  EXPECT_EQ(g.Uniform(), 150889.5L / 714025);
  EXPECT_EQ(g.State(), 150889);
  // (1366 * 150889 + 150889) mod 714025.
  EXPECT_EQ(g.Uniform(), 626063.5L / 714025);
  EXPECT_EQ(g.State(), 626063);
}

// The half added to the state keeps draws off both ends: the extremes are 0.5 / 714025 and
// 714024.5 / 714025. The starting states are the lowest, the highest and the middle one.
TEST(RandomGenerator, UniformNeverReachesZeroOrOne) {
  RandomGenerator g;
  for (std::int32_t s : {0, 714024, 357012}) {
    g.SetState(s);
    for (int i = 0; i < 1000; ++i) {
      const Real80 u = g.Uniform();
      EXPECT_GT(u, 0);
      EXPECT_LT(u, 1);
    }
  }
}

TEST(RandomGenerator, ReseedTakesTheNonNegativeResidue) {
  RandomGenerator g;
  g.Reseed(714026);
  EXPECT_EQ(g.State(), 1);
  g.Reseed(-1);
  EXPECT_EQ(g.State(), 714024);
  // The most negative 64-bit value has no positive counterpart, so a residue must not be found by
  // negating the seed. It is written as a difference because 9223372036854775808 does not fit in a
  // long long.
  g.Reseed(-9223372036854775807LL - 1);
  EXPECT_GE(g.State(), 0);
  EXPECT_LT(g.State(), 714025);
  // The C++ remainder takes the sign of the dividend: -714026 % 714025 is -1, and adding the
  // modulus gives 714024.
  g.SetState(-714026);
  EXPECT_EQ(g.State(), 714024);
  g.SetState(1234);
  EXPECT_EQ(g.State(), 1234);
}

TEST(RandomGenerator, AnyWholeValueReseedsWithItsExactResidue) {
  // Residues computed exactly (Python integers); 1E30 as a Real80 is
  // 1000000000000000000024696061952.
  struct Case {
    Real80 seed;
    std::int32_t state;
  };
  // For example, 2147483647 = 3007 * 714025 + 410472. 1E30 and -1E20 lie outside the 64-bit
  // integer range, so the residue has to be taken without converting the seed to an integer first.
  constexpr Case kCases[] = {
      {2147483647, 410472}, {1E9L, 365000}, {1E30L, 696427}, {-1E20L, 511775}, {-1, 714024}, {0, 0},
  };
  RandomGenerator g;
  for (const Case& c : kCases) {
    g.ReseedWhole(c.seed);
    EXPECT_EQ(g.State(), c.state) << c.seed;
  }
  g.ReseedWhole(123456789);
  RandomGenerator h;
  h.Reseed(123456789);
  EXPECT_EQ(g.State(), h.State());
  // Not a whole number: the state stays.
  for (Real80 bad : {1.5L, -0.25L, std::numeric_limits<Real80>::infinity()}) {
    try {
      g.ReseedWhole(bad);
      ADD_FAILURE() << bad << " reseeded";
    } catch (const Error& e) {
      EXPECT_EQ(e.Code(), static_cast<int>(ErrorCode::WrongNumberFormat));
    }
    // Nothing is drawn from h after its reseed, so it still holds the state g had before the
    // refused calls.
    EXPECT_EQ(g.State(), h.State());
  }
}

TEST(RandomGenerator, TheSameSeedGivesTheSameSequenceAndCopiesContinueAlike) {
  RandomGenerator a;
  RandomGenerator b;
  a.Reseed(4242);
  b.Reseed(4242);
  std::vector<Real80> first;
  for (int i = 0; i < 50; ++i) {
    first.push_back(a.Ran(10));
    first.push_back(a.Gauss(1, 2));
    first.push_back(a.Poisson(30));
  }
  // The calls must come in the same order as for a, because the kinds of draw share one state.
  // Round i fills the slots 3i to 3i + 2.
  for (int i = 0; i < 50; ++i) {
    EXPECT_EQ(b.Ran(10), first[3 * i]);
    EXPECT_EQ(b.Gauss(1, 2), first[3 * i + 1]);
    EXPECT_EQ(b.Poisson(30), first[3 * i + 2]);
  }
  // The draws below alternate between the two objects, so state shared between them would make the
  // values diverge.
  RandomGenerator copy = a;
  for (int i = 0; i < 20; ++i) {
    EXPECT_EQ(copy.Gauss(0, 1), a.Gauss(0, 1));
    EXPECT_EQ(copy.Poisson(5), a.Poisson(5));
  }
}

TEST(RandomGenerator, ReseedingWithTheSameValueRepeatsTheRanSequence) {
  RandomGenerator g;
  g.Reseed(123456789);
  // A braced list is evaluated from left to right, so the array holds the draws in sequence.
  const Real80 first[] = {g.Ran(1), g.Ran(1), g.Ran(1)};
  g.Reseed(123456789);
  for (Real80 value : first)
    EXPECT_EQ(g.Ran(1), value);
}

TEST(RandomGenerator, RanScalesAUniformDraw) {
  RandomGenerator g;
  g.Reseed(7);
  for (int i = 0; i < 1000; ++i) {
    const Real80 r = g.Ran(10);
    EXPECT_GT(r, 0);
    EXPECT_LT(r, 10);
  }
  g.Reseed(0);
  EXPECT_EQ(g.Ran(-4), -4 * (150889.5L / 714025));
}

TEST(RandomGenerator, TwoGaussianDrawsConsumeOneAcceptedPair) {
  RandomGenerator g;
  // From state 0 the first pair (0.2113..., 0.8768...) lies inside the unit circle:
  // g1 = -0.57735..., g2 = 0.75361..., w = 0.90127..., and z = g2 sqrt(-2 ln w / w).
  const Real80 g1 = 2 * (150889.5L / 714025) - 1;
  const Real80 g2 = 2 * (626063.5L / 714025) - 1;
  const Real80 w = g1 * g1 + g2 * g2;
  const Real80 f = std::sqrt(-2 * std::log(w) / w);
  EXPECT_EQ(g.Gauss(0, 1), g2 * f);
  EXPECT_EQ(g.State(), 626063);
  // The spare is kept unscaled: the second call applies its own mean 3 and deviation 2, not those
  // of the call that drew the pair.
  EXPECT_EQ(g.Gauss(3, 2), 3 + 2 * g1 * f);
  EXPECT_EQ(g.State(), 626063);
}

// A sequence with Gaussian draws therefore repeats after a reseed only if no spare is pending;
// otherwise the first value still comes from the old pair.
TEST(RandomGenerator, ReseedingKeepsTheGaussianSpare) {
  RandomGenerator g;
  g.Gauss(0, 1);
  g.Reseed(99);
  const Real80 g1 = 2 * (150889.5L / 714025) - 1;
  const Real80 g2 = 2 * (626063.5L / 714025) - 1;
  const Real80 w = g1 * g1 + g2 * g2;
  EXPECT_EQ(g.Gauss(0, 1), g1 * std::sqrt(-2 * std::log(w) / w));
  EXPECT_EQ(g.State(), 99);
}

TEST(RandomGenerator, GaussianDrawsHaveTheirMeanAndSpread) {
  RandomGenerator g;
  g.Reseed(2024);
  Real80 sum = 0;
  Real80 squares = 0;
  constexpr int kDraws = 20000;
  for (int i = 0; i < kDraws; ++i) {
    const Real80 z = g.Gauss(5, 2);
    sum += z;
    squares += (z - 5) * (z - 5);
  }
  // The standard error of the mean is 2 / sqrt(20000), about 0.014, so 0.05 leaves room for
  // chance. The fixed seed makes the outcome repeatable.
  EXPECT_NEAR(static_cast<double>(sum / kDraws), 5.0, 0.05);
  EXPECT_NEAR(static_cast<double>(std::sqrt(squares / kDraws)), 2.0, 0.05);
}

TEST(RandomGenerator, PoissonOfAMeanOfZeroOrLessIsZero) {
  RandomGenerator g;
  EXPECT_EQ(g.Poisson(0), 0);
  EXPECT_EQ(g.Poisson(-3), 0);
}

TEST(RandomGenerator, PoissonUsesOneDrawPerCountUpToTwelve) {
  RandomGenerator g;
  g.Reseed(31);
  for (int i = 0; i < 200; ++i) {
    // The copy replays the uniforms that the Poisson call consumes; a count of 0 still costs one.
    RandomGenerator before = g;
    const Real80 k = g.Poisson(12);
    EXPECT_EQ(k, std::trunc(k));
    // The product method draws k + 1 uniforms.
    for (Real80 j = 0; j <= k; j += 1)
      before.Uniform();
    EXPECT_EQ(before.State(), g.State());
  }
}

TEST(RandomGenerator, PoissonDrawsAreWholeNumbersWithTheirMean) {
  struct Mean {
    Real80 lambda;
    Real80 tolerance;
  };
  // The means lie on both sides of 12, the limit for counting by single draws. Each tolerance is
  // several standard errors sqrt(lambda / 5000): about 0.026 for 3.5 and 0.45 for 1000.
  for (const Mean m : {Mean{3.5L, 0.1L}, Mean{12.5L, 0.2L}, Mean{1000, 2}, Mean{1E12L, 2E5L}}) {
    RandomGenerator g;
    g.Reseed(77);
    Real80 sum = 0;
    constexpr int kDraws = 5000;
    for (int i = 0; i < kDraws; ++i) {
      const Real80 k = g.Poisson(m.lambda);
      EXPECT_EQ(k, std::trunc(k));
      EXPECT_GE(k, 0);
      sum += k;
    }
    EXPECT_NEAR(static_cast<double>(sum / kDraws), static_cast<double>(m.lambda),
                static_cast<double>(m.tolerance))
        << static_cast<double>(m.lambda);
  }
}

TEST(RandomGenerator, PoissonOfAHugeMeanStaysOutOfTheIntegerRange) {
  RandomGenerator g;
  // The deviation is sqrt(1E30) = 1E15, or 1E-15 relative, so the tolerance spans a thousand
  // deviations. The count exceeds a 64-bit integer and has to stay a Real80.
  const Real80 k = g.Poisson(1E30L);
  EXPECT_EQ(k, std::trunc(k));
  EXPECT_TRUE(RelativelyNear(k, 1E30L, 1E-12L));
}

}  // namespace
}  // namespace pentro
