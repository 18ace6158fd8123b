// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "Near.h"
#include "base/Exceptions.h"
#include "special/Distributions.h"
#include "special/InverseSolver.h"

namespace pentro {
namespace {

using C = DistributionCode;

// x is the variable for a forward integral and the probability for an inverse. Codes that need one
// parameter leave p2 at 0: Eval(sf, C::Ipgam, p, 2.5L) passes 2.5 and 0.
Real80 Eval(SpecialFunctions& sf, C code, Real80 x, Real80 p1, Real80 p2 = 0) {
  return Distribution(sf, static_cast<int>(code), x, p1, p2);
}

// Probabilities from 1E-10 to 1 - 1E-10.
const std::vector<Real80> kProbabilities = {1E-10L, 1E-7L, 1E-4L,     0.01L,     0.2L,      0.5L,
                                            0.8L,   0.99L, 1 - 1E-4L, 1 - 1E-7L, 1 - 1E-10L};

// One inverse with the two forward integrals that judge it. The three codes must belong to the
// same distribution, because p1 and p2 are handed to each of them unchanged.
struct InverseCase {
  C inverse;
  bool ofUpper;  // an "iq" function: the argument is the upper tail
  C lower;       // the left and right integrals
  C upper;
  Real80 p1;
  Real80 p2;
  bool shifted;  // the variable is k, solved as k + 1: its accuracy is absolute near -1
};

// The inverse is a root of its equation to within its stopping tolerance: moving the result by a
// few times that tolerance either way brackets the probability, on its smaller tail.
TEST(InverseDistribution, ResultsAreRootsOnTheSmallerTailOverTheWholeRange) {
  // Each row is solved at the eleven values of kProbabilities. The shifted rows are the poi and
  // bin ones, whose variable starts at -1 instead of 0.
  const InverseCase cases[] = {
      {C::Ipgau, false, C::Pgau, C::Qgau, 0, 1, false},
      {C::Ipgau, false, C::Pgau, C::Qgau, 2, 3, false},
      {C::Iqgau, true, C::Pgau, C::Qgau, -5, 0.25L, false},
      {C::Ipgam, false, C::Pgam, C::Qgam, 0.05L, 0, false},
      {C::Ipgam, false, C::Pgam, C::Qgam, 1, 0, false},
      {C::Iqgam, true, C::Pgam, C::Qgam, 30, 0, false},
      {C::Ipgam, false, C::Pgam, C::Qgam, 1E4L, 0, false},
      {C::Ipchi, false, C::Pchi, C::Qchi, 3, 0, false},
      {C::Iqchi, true, C::Pchi, C::Qchi, 100, 0, false},
      {C::Ipstu, false, C::Pstu, C::Qstu, 1, 0, false},
      {C::Iqstu, true, C::Pstu, C::Qstu, 2.5L, 0, false},
      {C::Ipstu, false, C::Pstu, C::Qstu, 1E4L, 0, false},
      {C::Ipsne, false, C::Psne, C::Qsne, 1, 1, false},
      {C::Iqsne, true, C::Psne, C::Qsne, 4, 7, false},
      {C::Ipsne, false, C::Psne, C::Qsne, 30, 100, false},
      {C::Ipbet, false, C::Pbet, C::Qbet, 0.5L, 0.5L, false},
      {C::Iqbet, true, C::Pbet, C::Qbet, 2, 5, false},
      {C::Ipbet, false, C::Pbet, C::Qbet, 30, 3, false},
      {C::Ipbet, false, C::Pbet, C::Qbet, 0.1L, 2, false},
      {C::Ippoi, false, C::Ppoi, C::Qpoi, 0.5L, 0, true},
      {C::Iqpoi, true, C::Ppoi, C::Qpoi, 3.5L, 0, true},
      {C::Ippoi, false, C::Ppoi, C::Qpoi, 50, 0, true},
      {C::Ipbin, false, C::Pbin, C::Qbin, 10, 0.4L, true},
      {C::Iqbin, true, C::Pbin, C::Qbin, 100, 0.05L, true},
      {C::Ipbin, false, C::Pbin, C::Qbin, 7.5L, 0.9L, true},
  };
  // The stopping test is 1E-18 relative to the variable (to |k + 1| + 1 when shifted); the
  // tails themselves carry about 1E-17.
  constexpr Real80 kStep = 1E-16L;
  // The slack is relative to the target: at a tail of 1E-10 it is 1E-25. An absolute slack of
  // 1E-15 would let a result pass whose tail is wrong in the sixth digit.
  constexpr Real80 kSlack = 1E-15L;
  SpecialFunctions sf;
  for (const InverseCase& c : cases) {
    for (Real80 p : kProbabilities) {
      const Real80 x = Eval(sf, c.inverse, p, c.p1, c.p2);
      // An iq function given 0.01 has the targets 0.99 below and 0.01 above; an ip function given
      // 0.01 has them the other way round.
      const Real80 lowerTarget = c.ofUpper ? 1 - p : p;
      const Real80 upperTarget = c.ofUpper ? p : 1 - p;
      // The extra term keeps the step from vanishing for a shifted variable: at x = 0 it is 2E-16.
      // An unshifted result of exactly 0 gives a step of 0, so both checks then run at x itself
      // and rest on kSlack alone.
      const Real80 delta = kStep * (std::fabs(x) + (c.shifted ? std::fabs(x + 1) + 1 : 0));
      // A step can leave the domain when x lies at its end, and that side is then skipped. The
      // probe uses the lower integral, while the check may use the upper one outside the try, so
      // the two must accept the same range or the test fails with an exception.
      const auto inDomain = [&](Real80 at) {
        try {
          Eval(sf, c.lower, at, c.p1, c.p2);
          return true;
        } catch (const Arg_Exception&) {
          return false;
        } catch (const ArithmeticFault&) {
          return false;
        }
      };
      const Real80 below = x - delta;
      const Real80 above = x + delta;
      // For p = 1 - 1E-10 the lower tail is almost 1 and hardly moves with x, while the upper tail
      // of 1E-10 still shows an error in x. At 0.5 the tails tie and the lower one is taken.
      const bool onLower = lowerTarget <= upperTarget;
      const C side = onLower ? c.lower : c.upper;
      const Real80 target = onLower ? lowerTarget : upperTarget;
      // The lower tail rises with x, the upper one falls.
      const Real80 sign = onLower ? 1 : -1;
      // Multiplying by sign lets one pair of comparisons serve both tails. On the upper tail the
      // check below x reads -Q <= -target + slack, which is Q >= target - slack, as a falling
      // function requires.
      if (inDomain(below)) {
        EXPECT_LE(sign * Eval(sf, side, below, c.p1, c.p2), sign * target + kSlack * target)
            << static_cast<int>(c.inverse) << " p " << static_cast<double>(p);
      }
      if (inDomain(above)) {
        EXPECT_GE(sign * Eval(sf, side, above, c.p1, c.p2), sign * target - kSlack * target)
            << static_cast<int>(c.inverse) << " p " << static_cast<double>(p);
      }
    }
  }
}

// Sends each probability through the inverse and back through the integral, for a Gaussian and for
// a gamma shape of 2.5, comparing on the smaller tail.
TEST(InverseDistribution, LeftAndRightIntegralsReturnTheProbabilityOfTheirInverse) {
  SpecialFunctions sf;
  for (Real80 p : kProbabilities) {
    const Real80 x = Eval(sf, C::Ipgau, p, 0, 1);
    if (p <= 0.5L) {
      EXPECT_TRUE(RelativelyNear(Eval(sf, C::Pgau, x, 0, 1), p, 1E-15L)) << static_cast<double>(p);
    } else {
      // 1 - p must be formed from the same rounded p that the inverse received. Near 1 a Real80 is
      // rounded by up to 2^-65, about 2.7E-20, which is 2.7E-10 of a tail of 1E-10; comparing with
      // the literal 1E-10L could therefore miss the tolerance of 1E-15 by far.
      EXPECT_TRUE(RelativelyNear(Eval(sf, C::Qgau, x, 0, 1), 1 - p, 1E-15L))
          << static_cast<double>(p);
    }
    const Real80 g = Eval(sf, C::Ipgam, p, 2.5L);
    if (p <= 0.5L) {
      EXPECT_TRUE(RelativelyNear(Eval(sf, C::Pgam, g, 2.5L), p, 1E-15L)) << static_cast<double>(p);
    } else {
      EXPECT_TRUE(RelativelyNear(Eval(sf, C::Qgam, g, 2.5L), 1 - p, 1E-15L))
          << static_cast<double>(p);
    }
  }
}

TEST(InverseDistribution, CentralInversesReturnTheirCentralProbability) {
  SpecialFunctions sf;
  for (Real80 p : kProbabilities) {
    const Real80 z = Eval(sf, C::Iagau, p, 0, 1);
    // The difference is formed in Real80 before the cast, since doubles just below 1 are about
    // 1.1E-16 apart. The allowance is mostly absolute for a small p (2E-18 at 1E-10) and mostly
    // relative for a large one (about 5E-16 at 0.5).
    EXPECT_NEAR(static_cast<double>(Eval(sf, C::Agau, z, 0, 1) - p), 0.0,
                static_cast<double>(2E-18L + 1E-15L * p))
        << static_cast<double>(p);
    const Real80 t = Eval(sf, C::Iastu, p, 6);
    EXPECT_NEAR(static_cast<double>(Eval(sf, C::Astu, t, 6) - p), 0.0,
                static_cast<double>(2E-18L + 1E-15L * p))
        << static_cast<double>(p);
  }
}

// One reference row: x holds the probability given to the inverse, and expected the variable that
// must come back.
struct Case {
  C code;
  Real80 x;
  Real80 p1;
  Real80 p2;
  Real80 expected;  // mpmath, 22 digits, solved on the smaller tail
};

// Inverses that start from a close first guess (Wilson and Hilferty's for the gamma, the
// Gaussian with Cornish and Fisher's skew or the power law of a far tail for the beta, Cornish
// and Fisher's expansion for Student's t) and reach
// the root by Newton's steps, within a few units in the last place (mpmath at the extended values
// of the probabilities).
TEST(InverseDistribution, FirstGuessesSettleOnTheRootInFarTailsAndForLargeShapes) {
  const Case cases[] = {
      {C::Ipgam, 1E-300L, 3, 0, 1.81712059283213965887E-100L},
      {C::Iqgam, 1E-300L, 0.5L, 0, 6.869363156111970685717E+2L},
      {C::Ipgam, 0.999L, 3, 0, 1.12288722424126626056E+1L},
      {C::Iqgam, 1E-20L, 250, 0, 4.258898913487489308187E+2L},
      {C::Ipbet, 1E-30L, 2, 5, 2.581988897471612145716E-16L},
      {C::Iqbet, 1E-30L, 5, 2, 9.999999999999997418011E-1L},
      {C::Ipbet, 0.3L, 1000, 1000, 4.941364927279814922055E-1L},
      {C::Iqbet, 1E-20L, 300, 1000, 3.490303106478126166403E-1L},
      // Student: exact starts for 1 and 2 degrees of freedom, Cornish and Fisher's expansion and
      // the power law of the far tail for more.
      {C::Ipstu, 0.3L, 1, 0, -7.265425280053608858434E-1L},
      {C::Ipstu, 1E-10L, 2, 0, -7.071067810804815072119E+4L},
      {C::Ipstu, 0.3L, 5, 0, -5.594296444693607501143E-1L},
      {C::Ipstu, 1E-4L, 5, 0, -9.677566300882591300576L},
      {C::Ipstu, 0.99L, 30, 0, 2.45726154240059137284L},
      // Whole and large degrees of freedom solved on their sums and expansion: the cotangent's
      // start and the steps on the logarithm in the far tail, a start from the density at 0 for
      // a tiny central probability, and the centre.
      {C::Iastu, 1E-80L, 17, 0, 1.271870674741771739709E-80L},
      {C::Ipstu, 1E-300L, 1, 0, -3.183098861837906715488E+299L},
      {C::Ipstu, 1E-300L, 30, 0, -50178575360.50508075634L},
      {C::Iqstu, 0.3L, 1E6L, 0, 0.524400679860208888987L},
      {C::Ipstu, 0.4999999L, 7, 0, -2.597460275645747029376E-7L},
      {C::Iastu, 0.999999L, 29, 0, 6.170056101418822260222L},
  };
  SpecialFunctions sf;
  for (const Case& c : cases) {
    EXPECT_TRUE(RelativelyNear(Eval(sf, c.code, c.x, c.p1, c.p2), c.expected, 3.3E-19L))
        << static_cast<int>(c.code) << " at " << static_cast<double>(c.x);
  }
}

// A whole gamma shape up to 29 solves on the pairs of its finite sum, which keep the residual far
// below the rounding of a tail: within half an ulp of mpmath (the extended value nearest to the
// root), from shape 1 to 29, on both sides, next to 2^-11 where the lower side hands back to the
// general solution, and beyond x = 11000 where the finite sum ends.
TEST(InverseDistribution, WholeGammaShapesSolveToTheLastBit) {
  const Case cases[] = {
      {C::Ipgam, 0.5L, 1, 0, 0.6931471805599453094172L},
      {C::Ipgam, 0.999999L, 1, 0, 13.81551055796424979716L},
      {C::Iqgam, 1E-4000L, 1, 0, 9210.340371976182736072L},
      {C::Ipgam, 0.9L, 2, 0, 3.889720169867429057631L},
      {C::Ipgam, 0.000489L, 3, 0, 0.1485555400588690642879L},
      {C::Ipgam, 0.000488L, 3, 0, 0.148450330812096869253L},
      {C::Iqgam, 1E-300L, 3, 0, 703.1964976004613539995L},
      {C::Iqgam, 0.01L, 5, 0, 11.60462557947717983917L},
      {C::Ipgam, 0.3L, 21, 0, 18.37748126882980455517L},
      {C::Ipgam, 0.3L, 22, 0, 19.32039686197772940626L},
      {C::Iqgam, 0.5L, 29, 0, 28.66735640740938404643L},
      {C::Iqgam, 1E-4700L, 29, 0, 11014.85875116357556484L},
      {C::Ipchi, 0.5L, 4, 0, 3.356693980033321306826L},
      {C::Iqchi, 1E-10L, 2, 0, 46.05170185988091368032L},
  };
  SpecialFunctions sf;
  for (const Case& c : cases) {
    EXPECT_TRUE(RelativelyNear(Eval(sf, c.code, c.x, c.p1, c.p2), c.expected, 6E-20L))
        << static_cast<int>(c.code) << " at " << static_cast<double>(c.x) << ", "
        << static_cast<double>(c.p1);
  }
}

// The expected values belong to the argument as rounded to Real80, not to the decimal in the row.
// Ipgau at 0.975 and Iagau at 0.95 would agree for exact decimals, but 0.975L is rounded up by
// about 2.2E-20, which moves the result by 3.7E-19. A new row has to be computed from the rounded
// argument too.
TEST(InverseDistribution, MatchReferenceValuesDownToTinyTails) {
  const Case cases[] = {
      {C::Ipgau, 0.975L, 0, 1, 1.959963984540054235896L},
      {C::Ipgau, 1E-20L, 0, 1, -9.262340089798407573714L},
      {C::Iqgau, 1E-100L, 0, 1, 21.27345356096532429512L},
      {C::Iagau, 0.95L, 0, 1, 1.959963984540054235432L},
      {C::Ipgam, 0.3L, 2.5L, 0, 1.499954066379953141061L},
      {C::Iqgam, 1E-25L, 1, 0, 57.56462732485114210046L},
      {C::Ipchi, 0.95L, 3, 0, 7.814727903251179954785L},
      {C::Iqchi, 0.05L, 3, 0, 7.814727903251179955239L},
      {C::Ipstu, 0.975L, 10, 0, 2.228138851986274748907L},
      {C::Ipstu, 1E-20L, 5, 0, -15683.9254543657756861L},
      {C::Iqstu, 1E-30L, 3, 0, 10331108360.44652909534L},
      {C::Iastu, 0.95L, 10, 0, 2.228138851986274748268L},
      {C::Ipsne, 0.95L, 4, 7, 4.120311726897634692899L},
      {C::Iqsne, 1E-20L, 4, 7, 1393013.235841930988192L},
      {C::Ipbet, 0.3L, 2, 5, 0.181803471318949167102L},
      {C::Iqbet, 1E-25L, 2, 2, 0.9999999999998174258142L},
      {C::Ippoi, 0.3L, 3.5L, 0, 1.900399593346141429766L},
      {C::Iqpoi, 1E-20L, 3.5L, 0, 31.53293634213348841216L},
      {C::Ipbin, 0.3L, 10, 0.4L, 2.656203970882073744396L},
      {C::Iqbin, 1E-12L, 10, 0.4L, 9.999999834265740315696L},
  };
  SpecialFunctions sf;
  for (const Case& c : cases) {
    EXPECT_TRUE(RelativelyNear(Eval(sf, c.code, c.x, c.p1, c.p2), c.expected, 2E-16L))
        << static_cast<int>(c.code) << " at " << static_cast<double>(c.x);
  }
}

// The p and q rows can share one expected value because 0.3L and 0.7L are rounded in opposite
// directions by the same amount, so 1 - 0.7L is exactly 0.3L. This matters here: a change of 2^-65
// in 0.3 is 9E-20 relative, and the power of 1000 turns it into 9E-17, far beyond the tolerance.
TEST(InverseDistribution, TinyShapesKeepEveryDigitThoughTheVariableIsAHighPowerOfP) {
  // mpmath, 25 digits, solved on the smaller tail. With a shape of 1E-3 the variable grows like
  // p^1000: the rounding of the tail, multiplied by 1000, left about 14 digits.
  const Case cases[] = {
      {C::Ipgam, 0.3L, 1E-3L, 0, 7.428996616023719325772761E-524L},
      {C::Iqgam, 0.7L, 1E-3L, 0, 7.428996616023719325772761E-524L},
      {C::Ipgam, 0.5L, 1E-3L, 0, 5.244206408277902600790179E-302L},
      {C::Ipbet, 0.7L, 1E-3L, 3, 2.798140791517833646740772E-156L},
      {C::Iqbet, 0.3L, 1E-3L, 3, 2.798140791517833646740772E-156L},
      {C::Ipbet, 0.3L, 1E-3L, 0.5L, 5.279604224009901989165373E-523L},
  };
  SpecialFunctions sf;
  // The tolerance of 3.3E-19 is about three units of 2^-63, the largest relative spacing of a
  // Real80. Values such as 7.4E-524 also need its exponent range, as a double would turn them into
  // 0.
  for (const Case& c : cases) {
    EXPECT_TRUE(RelativelyNear(Eval(sf, c.code, c.x, c.p1, c.p2), c.expected, 3.3E-19L))
        << static_cast<int>(c.code) << " at " << static_cast<double>(c.x);
  }
}

TEST(InverseDistribution, TheBinomialInverseReachesFarTailsAndItsUpperEnd) {
  // mpmath, 22 digits, solved on the smaller tail. The first guess of a far tail is far off,
  // where a chord of the steep tail would be far from its slope; in the last case the root lies
  // within rounding of k = n (mpmath: 10 - 5.4E-25), at the end where the shape n - k vanishes.
  const Case cases[] = {
      {C::Ipbin, 1E-25L, 100, 0.9L, 48.18307462866160608611L},
      {C::Iqbin, 1E-25L, 100, 0.05L, 38.81443939812373583307L},
      {C::Ipbin, 1E-25L, 100, 0.5L, 2.918075780405884327172L},
      {C::Iqbin, 1E-25L, 10, 0.9L, 10},
  };
  SpecialFunctions sf;
  for (const Case& c : cases) {
    EXPECT_TRUE(RelativelyNear(Eval(sf, c.code, c.x, c.p1, c.p2), c.expected, 2.2E-19L))
        << static_cast<int>(c.code) << " at " << static_cast<double>(c.x);
  }
}

TEST(InverseDistribution, ATinyTailIsJudgedOnItsProbability) {
  // k + 1 is about 1.9E-20 (mpmath: k = -0.9999999999999999999805901), so k is -1 to the last
  // bit, where pbin is 0; the relative test on k + 1 stopped at -0.99999999999999999686, where
  // pbin is 1.6E-18.
  SpecialFunctions sf;
  EXPECT_EQ(Eval(sf, C::Ipbin, 1E-20L, 10, 0.05L), -1.0L);
  // Near k = -1 the values of k are 2^-64 apart: no neighbour of the result reproduces the
  // probability better.
  for (Real80 target : {1E-20L, 1E-17L, 1E-14L, 1E-10L}) {
    const Real80 k = Eval(sf, C::Ipbin, target, 10, 0.05L);
    // The result is judged by the error of its probability, not by the error of k: near -1 the
    // spacing of k limits how closely a small target can be met.
    const Real80 miss = std::fabs(Eval(sf, C::Pbin, k, 10, 0.05L) - target);
    for (Real80 toward : {-2.0L, 0.0L}) {
      const Real80 neighbour = std::nextafter(k, toward);
      // If k is -1 itself, the step toward -2 leaves the range of the variable, so only the
      // neighbour above is compared.
      if (neighbour < -1) continue;
      EXPECT_LE(miss, std::fabs(Eval(sf, C::Pbin, neighbour, 10, 0.05L) - target))
          << static_cast<double>(target);
    }
  }
}

// Shows that the memos of a SpecialFunctions object affect speed at most, never the bits of a
// result.
TEST(InverseDistribution, TheSameCallGivesTheSameBitsWhateverCameBefore) {
  struct Call {
    C code;
    Real80 p;
    Real80 p1;
    Real80 p2;
  };
  const Call calls[] = {
      {C::Ipgam, 0.3L, 4, 0},
      {C::Iqgam, 1E-20L, 4, 0},
      {C::Ipgam, 0.7L, 1E-3L, 0},
      {C::Ipchi, 0.95L, 3, 0},
      {C::Ipgam, 0.25L, 1E6L, 0},
      {C::Ipbet, 0.3L, 2, 5},
      {C::Iqbet, 1E-25L, 2, 2},
      {C::Ipbet, 0.6L, 1E-3L, 0.5L},
      {C::Ipbet, 0.4L, 1E5L, 1E5L},
      {C::Ippoi, 0.3L, 3.5L, 0},
      {C::Iqpoi, 1E-20L, 3.5L, 0},
      {C::Ipbin, 0.3L, 10, 0.4L},
      {C::Iqbin, 1E-12L, 10, 0.4L},
      {C::Ipbin, 1E-20L, 10, 0.05L},
      {C::Ipstu, 0.975L, 10, 0},
      {C::Iastu, 0.9L, 1E6L, 0},
      {C::Ipsne, 0.95L, 4, 7},
      {C::Ipgau, 1E-20L, 0, 1},
      {C::Ipbet, 0.5L, 1E-300L, 1E-300L},
  };
  // Each alone, in a fresh state.
  std::vector<Real80> alone;
  // A new object for each call gives the reference, since no earlier solution can supply a start
  // or a bracket.
  for (const Call& c : calls) {
    SpecialFunctions fresh;
    alone.push_back(Eval(fresh, c.code, c.p, c.p1, c.p2));
  }
  // Each after every other call in turn, with the same shapes at other probabilities in between,
  // so that every memo holds a start and a bracket from elsewhere.
  SpecialFunctions shared;
  // The second round repeats the calls when each shape has already been solved, so the memos also
  // hold what the later rows left in the first round.
  for (int round = 0; round < 2; ++round) {
    for (std::size_t i = 0; i < std::size(calls); ++i) {
      const Call& c = calls[i];
      for (Real80 other : {0.01L, 0.5L, 0.999L})
        (void)Eval(shared, c.code, other, c.p1, c.p2);
      // With 19 calls, an offset of 7 picks another row each time: row 0 follows row 7, and row 12
      // follows row 0. The call after it solves the same shape halfway toward 0.5, for example at
      // 0.4 when p is 0.3, which leaves a nearby start behind.
      const Call& before = calls[(i + 7) % std::size(calls)];
      (void)Eval(shared, before.code, before.p, before.p1, before.p2);
      (void)Eval(shared, c.code, (c.p + 0.5L) / 2, c.p1, c.p2);
      // The comparison has no tolerance, so a solver that merely stops close enough would fail
      // once its start changes.
      EXPECT_EQ(Eval(shared, c.code, c.p, c.p1, c.p2), alone[i])
          << static_cast<int>(c.code) << " at " << static_cast<double>(c.p) << ", round " << round;
    }
  }
}

// Where the variable has a finite end, the matching probability returns that end exactly: 0 and 1
// for bet, -1 and p1 for bin. The centre of a symmetric distribution must be exact as well, so
// Ipgau at 0.5 with a mean of 3 gives 3.
TEST(InverseDistribution, EndsOfTheProbabilityRange) {
  SpecialFunctions sf;
  EXPECT_EQ(Eval(sf, C::Ipgam, 0, 2), 0);
  EXPECT_EQ(Eval(sf, C::Iqgam, 1, 2), 0);
  EXPECT_EQ(Eval(sf, C::Ipchi, 0, 2), 0);
  EXPECT_EQ(Eval(sf, C::Ipbet, 0, 2, 3), 0);
  EXPECT_EQ(Eval(sf, C::Ipbet, 1, 2, 3), 1);
  EXPECT_EQ(Eval(sf, C::Iqbet, 1, 2, 3), 0);
  EXPECT_EQ(Eval(sf, C::Iqbet, 0, 2, 3), 1);
  EXPECT_EQ(Eval(sf, C::Ippoi, 0, 3), -1);
  EXPECT_EQ(Eval(sf, C::Iqpoi, 1, 3), -1);
  EXPECT_EQ(Eval(sf, C::Ipbin, 1, 8, 0.3L), 8);
  EXPECT_EQ(Eval(sf, C::Ipbin, 0, 8, 0.3L), -1);
  EXPECT_EQ(Eval(sf, C::Iqbin, 0, 8, 0.3L), 8);
  EXPECT_EQ(Eval(sf, C::Iqbin, 1, 8, 0.3L), -1);
  EXPECT_EQ(Eval(sf, C::Ipstu, 0.5L, 4), 0);
  EXPECT_EQ(Eval(sf, C::Iqstu, 0.5L, 4), 0);
  EXPECT_EQ(Eval(sf, C::Iastu, 0, 4), 0);
  EXPECT_EQ(Eval(sf, C::Ipgau, 0.5L, 3, 2), 3);
  EXPECT_EQ(Eval(sf, C::Iagau, 0, 3, 2), 3);
  EXPECT_EQ(Eval(sf, C::Ipsne, 0, 3, 2), 0);
  EXPECT_EQ(Eval(sf, C::Iqsne, 1, 3, 2), 0);
}

// A probability of 0 or 1 is refused where it would need an infinite variable. Ipgam takes 0 but
// not 1, Iqgam the reverse, and Ipgau neither; bet and bin have two finite ends, so their rows lie
// outside 0 to 1.
TEST(InverseDistribution, ProbabilitiesOutsideTheRangeAreIllegal) {
  struct Illegal {
    C code;
    Real80 p;
    Real80 p1;
    Real80 p2;
  };
  const Illegal cases[] = {
      {C::Ipgam, 1, 2, 0},
      {C::Ipgam, -0.1L, 2, 0},
      {C::Iqgam, 0, 2, 0},
      {C::Ipgau, 0, 0, 1},
      {C::Ipgau, 1, 0, 1},
      {C::Iqgau, 1.5L, 0, 1},
      {C::Iagau, 1, 0, 1},
      {C::Ipbet, 1.5L, 2, 3},
      {C::Iqbet, -1, 2, 3},
      {C::Ippoi, 1, 3, 0},
      {C::Ippoi, -0.5L, 3, 0},
      {C::Iqpoi, 0, 3, 0},
      {C::Ipbin, 1.5L, 8, 0.3L},
      {C::Ipbin, -0.5L, 8, 0.3L},
      {C::Iqbin, 2, 8, 0.3L},
      {C::Ipstu, 0, 4, 0},
      {C::Ipstu, 1, 4, 0},
      {C::Iastu, 1, 4, 0},
      {C::Ipsne, 1, 3, 2},
      {C::Iqsne, 0, 3, 2},
      {C::Ipchi, 1, 3, 0},
      // Parameters outside their domain.
      {C::Ipgau, 0.3L, 0, -1},
      {C::Ipgam, 0.3L, 0, 0},
      {C::Ipbet, 0.3L, -1, 2},
      {C::Ipstu, 0.3L, -4, 0},
      {C::Ipsne, 0.3L, 0, 2},
      {C::Ipbin, 0.3L, 8, 0},
      {C::Ipbin, 0.3L, 8, 1},
      {C::Ipchi, 0.3L, -3, 0},
  };
  SpecialFunctions sf;
  for (const Illegal& c : cases) {
    EXPECT_THROW(Eval(sf, c.code, c.p, c.p1, c.p2), Arg_Exception)
        << static_cast<int>(c.code) << " at " << static_cast<double>(c.p);
  }
}

TEST(InverseDistribution, RepeatedShapesReuseTheBracketWithoutChangingResults) {
  SpecialFunctions sf;
  const Real80 first = Eval(sf, C::Ipgam, 0.3L, 4);
  // This solution can use what the first one left for the shape 4; the fresh object below solves
  // the same equation without it.
  const Real80 second = Eval(sf, C::Ipgam, 0.9L, 4);
  // A failing call in between leaves nothing behind that a later call could trip over.
  EXPECT_THROW(Eval(sf, C::Ipgam, 2, 4), Arg_Exception);
  const Real80 again = Eval(sf, C::Ipgam, 0.3L, 4);
  SpecialFunctions fresh;
  EXPECT_TRUE(RelativelyNear(again, first, 1E-18L));
  EXPECT_TRUE(RelativelyNear(Eval(fresh, C::Ipgam, 0.9L, 4), second, 1E-18L));
}

TEST(InverseDistribution, LongSolutionsCallThePollAndCanBeAborted) {
  // The poll comes every 1024 steps, counted across calls; each solution of shapes just below
  // those of the beta function's asymptotic expansion takes some hundreds. The probabilities
  // differ from call to call, so that no memo answers.
  constexpr int kMostCalls = 10000;
  const auto probability = [](int i) { return 0.3L + i * 1E-6L; };
  SpecialFunctions sf;
  int polls = 0;
  sf.SetPoll([&] { ++polls; });
  for (int i = 0; i < kMostCalls && polls == 0; ++i)
    Eval(sf, C::Ipbet, probability(i), 999, 999.5L);
  EXPECT_GT(polls, 0);

  SpecialFunctions aborted;
  aborted.SetPoll([] { throw SilentAbort(); });
  int thrownAt = -1;
  for (int i = 0; i < kMostCalls && thrownAt < 0; ++i) {
    try {
      Eval(aborted, C::Ipbet, probability(i), 999, 999.5L);
    } catch (const SilentAbort&) {
      thrownAt = i;
    }
  }
  ASSERT_GE(thrownAt, 0);
  aborted.SetPoll({});
  SpecialFunctions fresh;
  EXPECT_EQ(Eval(aborted, C::Ipbet, probability(thrownAt), 999, 999.5L),
            Eval(fresh, C::Ipbet, probability(thrownAt), 999, 999.5L));
}

TEST(SafeNewton, FindsARootInsideItsBracket) {
  SpecialFunctions sf;
  // The callback returns the function's value and writes its derivative to slope, so one call
  // provides both parts of a Newton step.
  const auto square = [](Real80 x, Real80& slope) {
    slope = 2 * x;
    return x * x - 2;
  };
  // Each end of the bracket is followed by the function's value there: square(0) = -2 and
  // square(2) = 2. The third argument, 5, lies outside the bracket, and the root must be found all
  // the same.
  const Real80 root = SafeNewton(sf, square, 5, 0, -2, 2, 2, 1E-18L, 0);
  EXPECT_TRUE(RelativelyNear(root, 1.414213562373095048801688724L, 1E-19L));
  // The bracket may come in either order.
  EXPECT_TRUE(RelativelyNear(SafeNewton(sf, square, 1, 2, 2, 0, -2, 1E-18L, 0), root, 1E-19L));
}

TEST(SafeNewton, ABracketWithoutASignChangeIsAnArithmeticFault) {
  SpecialFunctions sf;
  // x * x + 1 is 2 at 1 and 5 at 2, so both ends have the same sign and nothing shows that a root
  // lies between them.
  const auto positive = [](Real80 x, Real80& slope) {
    slope = 2 * x;
    return x * x + 1;
  };
  EXPECT_THROW(SafeNewton(sf, positive, 1, 0, 1, 2, 5, 1E-18L, 0), ArithmeticFault);
}

TEST(SafeNewton, AnExactRootWithAFlatSlopeStops) {
  SpecialFunctions sf;
  // At 0 both the value and the slope are 0, so a plain Newton step would divide 0 by 0. The
  // solver must return the exact root instead of a NaN.
  const auto cube = [](Real80 x, Real80& slope) {
    slope = 3 * x * x;
    return x * x * x;
  };
  EXPECT_EQ(SafeNewton(sf, cube, 0, -1, -1, 2, 8, 1E-18L, 1), 0);
}

}  // namespace
}  // namespace pentro
