// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "Near.h"
#include "base/Exceptions.h"
#include "special/Distributions.h"

namespace pentro {
namespace {

using C = DistributionCode;

// About 17 digits: the gamma table's, on which every distribution rests.
constexpr Real80 kTolerance = 6E-17L;

// The default p2 of 0 serves the distributions with a single parameter, such as Fchi or Pstu;
// those with two, such as Pgau, need it given.
Real80 Eval(SpecialFunctions& sf, C code, Real80 x, Real80 p1, Real80 p2 = 0) {
  return Distribution(sf, static_cast<int>(code), x, p1, p2);
}

// For gau, p1 is the mean and p2 the standard deviation: Pgau at 2 with 1 and 3 is the normal
// integral up to (2 - 1) / 3, about 0.63. For bin, x is the count, p1 the number of trials and p2
// the probability: Fbin at 2 with 5 and 0.5 is 10 / 32 = 0.3125. Rows with one parameter set p2 to
// 0.
struct Case {
  C code;
  Real80 x;
  Real80 p1;
  Real80 p2;
  Real80 expected;  // mpmath, 22 digits, at the extended values of the arguments
  Real80 tolerance;
};

TEST(Distribution, DensitiesAndIntegralsMatchReferenceValues) {
  // The expected values belong to the rounded arguments, not to the decimals as written. Fbet at
  // 0.3 with 2 and 5 is 30 * 0.3 * 0.7^4 = 2.1609 on paper, but 0.3L is not exactly 0.3, hence
  // 2.160899999999999999944. Changing an argument means computing its reference again at the
  // extended value. The discrete integrals split without overlap: Pbin at 3 includes the count 3
  // and Qbin starts after it, so 0.6496 and 0.3504 add up to 1.
  const Case cases[] = {
      {C::Fgau, 1.5L, 0.5L, 2, 0.1760326633821497388873L, kTolerance},
      {C::Pgau, -1.5L, 0, 1, 0.06680720126885806600449L, kTolerance},
      {C::Pgau, 2, 1, 3, 0.6305586598182363617272L, kTolerance},
      {C::Qgau, -1, 0, 1, 0.8413447460685429485852L, kTolerance},
      {C::Agau, 1.96L, 0, 1, 0.9500042097035591317309L, kTolerance},
      {C::Agau, 0.3L, 0, 1, 0.2358228443779052746213L, kTolerance},
      {C::Fchi, 3, 4, 0, 0.1673476201113223717L, kTolerance},
      {C::Fchi, 200, 200, 0, 0.01993049840457356761696L, 1E-15L},
      {C::Pchi, 3.84L, 1, 0, 0.94995647875129490105L, kTolerance},
      {C::Qchi, 3.84L, 1, 0, 0.05004352124870509894999L, kTolerance},
      {C::Fstu, 1.5L, 3, 0, 0.1200171745135873849276L, kTolerance},
      {C::Fstu, 2, 1E3, 0, 0.05408517400975593281831L, kTolerance},
      {C::Pstu, -3, 5, 0, 0.01504962394873128692355L, 2E-16L},
      {C::Pstu, 2, 10, 0, 0.9633059826146298171911L, kTolerance},
      {C::Astu, 2.228L, 10, 0, 0.949988228182888617466L, kTolerance},
      {C::Fsne, 1.5L, 4, 7, 0.2562397501548386753966L, kTolerance},
      {C::Fsne, 1, 1E5, 1E5, 63.07815535491849713845L, 1E-15L},
      {C::Psne, 1E-5L, 4, 7, 2.571374694627979761826E-10L, kTolerance},
      {C::Psne, 2.5L, 4, 7, 0.8629666302475230940556L, kTolerance},
      {C::Fbin, 2, 5, 0.5L, 0.3125L, kTolerance},
      {C::Fbin, 3.5L, 10, 0.3L, 0.2426876180000435775884L, kTolerance},
      {C::Fbin, 5E5L, 1E6L, 0.5L, 0.0007978843613317500890872L, 1E-15L},
      {C::Pbin, 3, 10, 0.3L, 0.6496107183999999999711L, kTolerance},
      {C::Qbin, 3, 10, 0.3L, 0.3503892816000000000289L, kTolerance},
      {C::Fpoi, 3, 2.5L, 0, 0.213763017249736445754L, kTolerance},
      {C::Fpoi, 1E6L, 1E6L, 0, 0.0003989422471562440297045L, 1E-15L},
      {C::Ppoi, 3, 2.5L, 0, 0.7575761331330659637521L, kTolerance},
      {C::Qpoi, 3, 2.5L, 0, 0.2424238668669340362479L, kTolerance},
      {C::Fgam, 2.5L, 3, 0, 0.2565156206996837349048L, kTolerance},
      {C::Fgam, 1E6L, 1E6L, 0, 0.0003989422471562440297045L, 1E-15L},
      {C::Pgam, 2, 3, 0, 0.32332358381693654053L, kTolerance},
      {C::Fbet, 0.3L, 2, 5, 2.160899999999999999944L, kTolerance},
      {C::Fbet, 0.501L, 1E6L, 1E6L, 20.66690010267773583045L, 1E-14L},
      {C::Pbet, 0.3L, 2, 5, 0.5798250000000000000234L, kTolerance},
      {C::Qbet, 0.99L, 2, 5, 5.949999999999999974239E-10L, 2E-16L},
  };
  SpecialFunctions sf;
  for (const Case& c : cases) {
    // The tolerance is relative, since the expected values run from about 63 down to 2.6E-10; one
    // absolute bound could not suit both.
    EXPECT_TRUE(RelativelyNear(Eval(sf, c.code, c.x, c.p1, c.p2), c.expected, c.tolerance))
        << static_cast<int>(c.code) << " at " << static_cast<double>(c.x);
  }
}

// Three units of the last place: what is left once the logarithms, the loops and the point are
// kept in pairs.
constexpr Real80 kFewUlps = 3 * 1.0842021724855044340E-19L;
// Less than one unit of the last place of a value in [0.25, 1) (its ulp is 2^-65 or 2^-64).
constexpr Real80 kBelowAnUlp = 1E-19L;

// The Gaussian functions come from polynomial tables whose errors are below 2E-22: a wrong
// coefficient or a wrongly chosen piece shows here.
TEST(Distribution, GaussianFunctionsKeepNearlyEveryDigitOnEveryPieceOfTheirTables) {
  const Case cases[] = {
      {C::Qgau, 0.125L, 0, 1, 4.502617751698871070207E-1L, kFewUlps},
      {C::Qgau, 0.75L, 0, 1, 2.266273523768681993271E-1L, kFewUlps},
      {C::Qgau, 1.375L, 0, 1, 8.45657223513357199464E-2L, kFewUlps},
      {C::Qgau, 3.5L, 0, 1, 2.326290790355250363499E-4L, kFewUlps},
      {C::Qgau, 7.9375L, 0, 1, 1.031485225336216994729E-15L, kFewUlps},
      // The far form from 8 on, to the end of the extended range.
      {C::Qgau, 8, 0, 1, 6.220960574271784123516E-16L, kFewUlps},
      {C::Qgau, 8.5L, 0, 1, 9.479534822203318354151E-18L, kFewUlps},
      {C::Qgau, 12.25L, 0, 1, 8.399796063633417658919E-35L, kFewUlps},
      {C::Qgau, 40, 0, 1, 3.655893540915029703749E-350L, kFewUlps},
      {C::Qgau, 100.5L, 0, 1, 2.276567830401919923862E-2196L, kFewUlps},
      {C::Qgau, 150, 0, 1, 4.091457980903002399033E-4889L, kFewUlps},
      {C::Pgau, 0.375L, 0, 1, 6.461697666727237943732E-1L, kFewUlps},
      {C::Pgau, -0.0078125L, 0, 1, 4.968832951391574195493E-1L, kFewUlps},
      // The central integral: its own table below sqrt 2, 1 - 2 Q beyond.
      {C::Agau, 0x1p-30L, 0, 1, 7.430879034128648748291E-10L, kFewUlps},
      {C::Agau, 0.6875L, 0, 1, 5.08232299239477092343E-1L, kFewUlps},
      {C::Agau, 1.40625L, 0, 1, 8.403500983571895308443E-1L, kFewUlps},
      {C::Agau, 1.5L, 0, 1, 8.66385597462283867991E-1L, kFewUlps},
      {C::Agau, 4.25L, 0, 1, 9.999786229484501311591E-1L, kFewUlps},
      // The inverses: the tables of the central inverse down to a tail of 1/16, below it the
      // tables in L = -ln q (pieces of a quarter octave of L, from 2.5 to the least subnormal).
      {C::Ipgau, 0.5L - 0x1p-20L, 0, 1, -2.390507006295574061282E-6L, kFewUlps},
      {C::Ipgau, 0.3125L, 0, 1, -4.887764111146694989109E-1L, kFewUlps},
      {C::Ipgau, 0.0625L + 0x1p-10L, 0, 1, -1.526227869648385325006L, kFewUlps},
      {C::Ipgau, 0.0625L - 0x1p-10L, 0, 1, -1.542109960136498597745L, kFewUlps},
      {C::Iqgau, 0x1p-6L, 0, 1, 2.153874694061456212964L, kFewUlps},
      {C::Iqgau, 0x1.6p-12L, 0, 1, 3.401004706526892669481L, kFewUlps},  // L just below 8
      {C::Iqgau, 0x1p-23L, 0, 1, 5.166578119728753113286L, kFewUlps},
      {C::Iqgau, 0x1p-24L, 0, 1, 5.29470408485459805741L, kFewUlps},
      {C::Iqgau, 0x1p-100L, 0, 1, 1.148454043497303780722E+1L, kFewUlps},
      {C::Iqgau, 0x1p-1000L, 0, 1, 3.711101193716479141011E+1L, kFewUlps},
      {C::Iqgau, 0x1p-1500L, 0, 1, 4.549689452518629127797E+1L, kFewUlps},
      {C::Iqgau, 0x1p-11800L, 0, 1, 1.278543455594570551632E+2L, kFewUlps},
      {C::Iqgau, 0x1p-11830L, 0, 1, 1.280168737659193032045E+2L, kFewUlps},
      {C::Iqgau, 0x1p-16000L, 0, 1, 1.48892126610250525479E+2L, kFewUlps},
      // Subnormal tails, which keep only some of their bits.
      {C::Iqgau, 0x1p-16420L, 0, 1, 1.508346216111968812317E+2L, kFewUlps},
      {C::Iqgau, 0x1p-16440L, 0, 1, 1.509264978261121555326E+2L, kFewUlps},
      {C::Iqgau, 0x1p-16445L, 0, 1, 1.509494581429579669868E+2L, kFewUlps},
      // Mean and spread: m + s z rounded once, where the sum cancels (z itself is within 0.1
      // ulp here).
      {C::Ipgau, 0.3L, 2, 3, 4.267984618758776479787E-1L, kBelowAnUlp},
      {C::Iagau, 0.1875L, 0, 1, 2.372021093287876911197E-1L, kFewUlps},
      {C::Iagau, 0.8671875L, 0, 1, 1.503102943129273870754L, kFewUlps},
      {C::Iagau, 0.890625L, 0, 1, 1.601008664886075726747L, kFewUlps},
      {C::Iagau, 1 - 0x1p-40L, 0, 1, 7.143552034352189333106L, kFewUlps},
  };
  SpecialFunctions sf;
  for (const Case& c : cases) {
    EXPECT_TRUE(RelativelyNear(Eval(sf, c.code, c.x, c.p1, c.p2), c.expected, c.tolerance))
        << static_cast<int>(c.code) << " at " << static_cast<double>(c.x);
  }
}

TEST(Distribution, SmallTailsAreComputedDirectlyNotAsOneMinusTheOtherSide) {
  // Qgam at 50 with shape 1 is e^-50, about 1.9E-22. The other side is then 1 to the last bit, as
  // the spacing of extended numbers at 1 is about 1E-19, and subtracting it from 1 would give 0.
  // Some rows check one number by two routes: Ppoi at 0 with mean 50 is also e^-50, and Pbin at 0
  // and Qbin at 99 of 100 fair trials are both 2^-100.
  const Case cases[] = {
      {C::Qgam, 50, 1, 0, 1.928749847963917783017E-22L, kTolerance},
      {C::Qgam, 40, 1, 0, 4.248354255291588995329E-18L, kTolerance},
      {C::Qgam, 0.5L, 1E-10L, 0, 5.597735948054987909423E-11L, 1E-15L},
      {C::Qpoi, 30, 1, 0, 4.618047461027192318141E-35L, 2E-16L},
      {C::Ppoi, 0, 50, 0, 1.928749847963917783017E-22L, kTolerance},
      {C::Pbin, 0, 100, 0.5L, 7.888609052210118054117E-31L, kTolerance},
      {C::Qbin, 99, 100, 0.5L, 7.888609052210118054117E-31L, kTolerance},
      {C::Pgau, -9, 0, 1, 1.128588405953840647736E-19L, kTolerance},
      {C::Qgau, 5, 0, 1, 2.866515718791939116738E-7L, kTolerance},
      {C::Qgau, 10, 0, 1, 7.619853024160526065973E-24L, kTolerance},
      {C::Qgau, 20, 0, 1, 2.753624118606233695076E-89L, kTolerance},
      {C::Pstu, -30, 2, 0, 0.0005546313409798294563552L, kTolerance},
      {C::Qstu, 30, 2, 0, 0.0005546313409798294563552L, kTolerance},
      {C::Qsne, 100, 4, 7, 0.000002962282351038381471235L, 2E-16L},
      {C::Qchi, 200, 10, 0, 1.613930533697730479041E-37L, 2E-16L},
      {C::Qbet, 0.99L, 2, 5, 5.949999999999999974239E-10L, 2E-16L},
      // Small results of the series and continued fractions keep their digits too.
      {C::Pchi, 1, 60, 0, 2.164467298149864493214E-42L, kTolerance},
      {C::Pgam, 5, 30, 0, 2.817517615577922559865E-14L, kTolerance},
  };
  SpecialFunctions sf;
  for (const Case& c : cases) {
    EXPECT_TRUE(RelativelyNear(Eval(sf, c.code, c.x, c.p1, c.p2), c.expected, c.tolerance))
        << static_cast<int>(c.code) << " at " << static_cast<double>(c.x);
  }
}

TEST(Distribution, HugeShapesAndDegreesOfFreedomKeepEveryDigit) {
  const Case cases[] = {
      // Student with 1E9 degrees of freedom left 11 digits, with 1E6 fourteen; gamma and beta
      // shapes of 1E10 and 1E5 about fourteen.
      {C::Pstu, -1, 1E9L, 0, 0.1586552540524424136440928L, kFewUlps},
      {C::Pstu, -3, 1E9L, 0, 0.001349898064868957833901422L, kFewUlps},
      {C::Qstu, 5, 1E9L, 0, 2.866516201975814215426671E-7L, kFewUlps},
      {C::Pstu, -3, 1E6L, 0, 0.001349931270710898529350441L, kFewUlps},
      {C::Pgam, 1.000001E10L, 1E10L, 0, 0.5398291472201169697617944L, kFewUlps},
      // The uniform expansion at the ends of its range, where its Gaussian part is a far tail.
      {C::Pgam, 70, 100, 0, 4.303725949798908584663E-4L, kFewUlps},
      {C::Qgam, 130, 100, 0, 2.750408367306526276986E-3L, kFewUlps},
      {C::Qgam, 1290, 1000, 0, 1.889481031134783827269E-17L, kFewUlps},
      {C::Qgam, 1.000001E10L, 1E10L, 0, 0.4601708527798830302382056L, kFewUlps},
      {C::Pgam, 9.99E5L, 1E6L, 0, 0.1586552135743036524630327L, kFewUlps},
      {C::Pbet, 0.5L, 1E5L, 1E5L, 0.5L, kFewUlps},
      {C::Qsne, 1.01L, 1E6L, 1E6L, 3.259790737269884691609648E-7L, kFewUlps},
      {C::Pbin, 5E5L, 1E6L, 0.5L, 0.5003989421806658750445436L, kFewUlps},
  };
  SpecialFunctions sf;
  for (const Case& c : cases) {
    EXPECT_TRUE(RelativelyNear(Eval(sf, c.code, c.x, c.p1, c.p2), c.expected, c.tolerance))
        << static_cast<int>(c.code) << " at " << static_cast<double>(c.x) << ", "
        << static_cast<double>(c.p1);
  }
}

TEST(Distribution, StudentSumsAndExpansionKeepEveryDigitOnBothSidesOfTheirSeams) {
  const Case cases[] = {
      // Whole degrees of freedom: the central sum in pairs (with atan for odd n) and the tail's
      // own series from y = n/(n + t^2) = 1/4 on, t^2 = 3n; a tail of 1E-10 just inside the
      // central side.
      {C::Pstu, -2.99L, 3, 0, 0.02906531626735745196778093L, kFewUlps},
      {C::Pstu, -3, 3, 0, 0.02883444281121865428883504L, kFewUlps},
      {C::Qstu, 2.44L, 2, 0, 0.06740852385378733187644022L, kFewUlps},
      {C::Qstu, 2.45L, 2, 0, 0.06696475299533511555676153L, kFewUlps},
      {C::Pstu, -9.3L, 29, 0, 1.667438469364275493154101E-10L, kFewUlps},
      {C::Pstu, -9.4L, 29, 0, 1.317770053507027898037843E-10L, kFewUlps},
      {C::Qstu, 9.48L, 30, 0, 7.816149234543030248207789E-11L, kFewUlps},
      {C::Qstu, 9.5L, 30, 0, 7.450499223433805620630763E-11L, kFewUlps},
      // atan at the midpoint of two table points (t/sqrt 5 = 1/32) and near the table's end.
      {C::Astu, 0.0699L, 5, 0, 0.05301721683092800340051714L, kFewUlps},
      {C::Pstu, -3.87L, 5, 0, 0.0058801314943209176115679L, kFewUlps},
      // Far tails of the series, and a central probability of 1E-80.
      {C::Qstu, 100, 30, 0, 9.923058983635124304234429E-40L, kFewUlps},
      {C::Qstu, 1E5L, 29, 0, 1.176898045719575004832659E-125L, kFewUlps},
      {C::Astu, 1E-80L, 17, 0, 7.862434600145414005004562E-81L, kFewUlps},
      // Fisher's expansion up to t^4 = n/100 and the beta function beyond it; the central
      // probability from the Gaussian's below t = 1 and from the tail above it.
      {C::Qstu, 1.778L, 1000, 0, 0.03785383204225507925199194L, kFewUlps},
      {C::Qstu, 1.779L, 1000, 0, 0.03777173084047305966174849L, kFewUlps},
      {C::Astu, 0.999L, 1E6L, 0, 0.6822050669887908490572578L, kFewUlps},
      {C::Astu, 1.001L, 1E6L, 0, 0.6831729494029264815761535L, kFewUlps},
      {C::Pstu, -5, 1E6L, 0, 0.0000002866998935445370784488541L, kFewUlps},
      {C::Qstu, 30, 1E9L, 0, 4.907709843983730816181996E-198L, kFewUlps},
  };
  SpecialFunctions sf;
  for (const Case& c : cases) {
    EXPECT_TRUE(RelativelyNear(Eval(sf, c.code, c.x, c.p1, c.p2), c.expected, c.tolerance))
        << static_cast<int>(c.code) << " at " << static_cast<double>(c.x) << ", "
        << static_cast<double>(c.p1);
  }
}

TEST(Distribution, TinyShapesKeepTheDigitsOfBothSides) {
  // The first two rows are the two sides at one point and add up to 1. The smaller, 0.0009975,
  // must carry its own full digits, which a subtraction from the larger can't supply. In the
  // fourth row the small shape is the second one, so the mass sits near 1 and the left side is the
  // small one.
  const Case cases[] = {
      // A beta shape of 1E-3 puts I near 1; its complement lost three digits.
      {C::Pbet, 0.1L, 1E-3L, 3, 0.9990024664743675974075065L, kFewUlps},
      {C::Qbet, 0.1L, 1E-3L, 3, 0.000997533525632402592493504L, kFewUlps},
      {C::Qbet, 0.1L, 1E-3L, 0.5L, 0.00362870294397853807210249L, kFewUlps},
      {C::Pbet, 0.9L, 10, 1E-3L, 0.0002189102331865668587796312L, kFewUlps},
      {C::Qgam, 1, 0.5L, 0, 0.1572992070502851306587794L, kFewUlps},
  };
  SpecialFunctions sf;
  for (const Case& c : cases) {
    EXPECT_TRUE(RelativelyNear(Eval(sf, c.code, c.x, c.p1, c.p2), c.expected, c.tolerance))
        << static_cast<int>(c.code) << " at " << static_cast<double>(c.x);
  }
}

TEST(Distribution, BetaOfTwoVanishingShapesIsMonotoneAndSymmetric) {
  // With shapes of 1E-300 the mass lies at the ends, half at each: the left integral is 1/2 to
  // the last bit everywhere inside (it was 0.50000000000000000759 at 1/2 and
  // 0.49999999999999999241 at 0.9).
  SpecialFunctions sf;
  // Starting from 0, the comparison also rules out a negative first value.
  Real80 previous = 0;
  // The points must stay in ascending order, because each result is compared with the one before
  // it.
  for (Real80 x : {1E-300L, 1E-10L, 0.1L, 0.5L, 0.9L, 1 - 1E-10L}) {
    const Real80 p = Eval(sf, C::Pbet, x, 1E-300L, 1E-300L);
    EXPECT_GE(p, previous) << static_cast<double>(x);
    EXPECT_EQ(p, 0.5L) << static_cast<double>(x);
    previous = p;
  }
  // Equal shapes make the distribution symmetric about 0.5, so both codes have to give exactly
  // that midpoint.
  EXPECT_EQ(Eval(sf, C::Ipbet, 0.5L, 1E-300L, 1E-300L), 0.5L);
  EXPECT_EQ(Eval(sf, C::Iqbet, 0.5L, 1E-300L, 1E-300L), 0.5L);
}

// Exact comparison is meant here: these results are 0, 1/2 or 1 with no rounding allowed. A
// density at 0 depends on the power of x in it. For Fchi that power is p1 / 2 - 1, so 2 degrees of
// freedom leave a finite 0.5 and 3 give 0, while 1 is among the illegal arguments further down.
TEST(Distribution, ExactValuesAtTheCentreAndTheEnds) {
  SpecialFunctions sf;
  EXPECT_EQ(Eval(sf, C::Pgau, 0, 0, 1), 0.5L);
  EXPECT_EQ(Eval(sf, C::Qgau, 0, 0, 1), 0.5L);
  EXPECT_EQ(Eval(sf, C::Agau, 9, 0, 1), 1);
  // Agau measures the distance from the mean, so a negative x counts like a positive one; the two
  // tails beyond 20 deviations hold about 5.5E-89, far too little to change a 1.
  EXPECT_EQ(Eval(sf, C::Agau, -20, 0, 1), 1);
  EXPECT_EQ(Eval(sf, C::Fchi, 0, 2), 0.5L);
  EXPECT_EQ(Eval(sf, C::Fchi, 0, 3), 0);
  EXPECT_EQ(Eval(sf, C::Fgam, 0, 1), 1);
  EXPECT_EQ(Eval(sf, C::Fgam, 0, 2), 0);
  EXPECT_EQ(Eval(sf, C::Pstu, 0, 7), 0.5L);
  EXPECT_EQ(Eval(sf, C::Qstu, 0, 7), 0.5L);
  EXPECT_EQ(Eval(sf, C::Astu, 0, 7), 0);
  EXPECT_EQ(Eval(sf, C::Fsne, 0, 2, 5), 1);
  EXPECT_EQ(Eval(sf, C::Fsne, 0, 3, 5), 0);
  EXPECT_EQ(Eval(sf, C::Psne, 0, 3, 5), 0);
  EXPECT_EQ(Eval(sf, C::Qsne, 0, 3, 5), 1);
  // For the integrals -1 is a legal count, the empty sum: the left side is 0 and the right side 1.
  // The next lower whole count, -2, is illegal.
  EXPECT_EQ(Eval(sf, C::Pbin, -1, 8, 0.3L), 0);
  EXPECT_EQ(Eval(sf, C::Pbin, 8, 8, 0.3L), 1);
  EXPECT_EQ(Eval(sf, C::Qbin, -1, 8, 0.3L), 1);
  EXPECT_EQ(Eval(sf, C::Qbin, 8, 8, 0.3L), 0);
  EXPECT_EQ(Eval(sf, C::Ppoi, -1, 3), 0);
  EXPECT_EQ(Eval(sf, C::Qpoi, -1, 3), 1);
  EXPECT_EQ(Eval(sf, C::Fbet, 0, 2, 3), 0);
  EXPECT_EQ(Eval(sf, C::Fbet, 1, 2, 3), 0);
}

TEST(Distribution, BetaDensityAtAnEndWithShapeOneIsTheOtherShape) {
  SpecialFunctions sf;
  // With p1 = 1 the power of x vanishes at 0 and the density becomes 1 / B(1, 3) = 3. A first
  // shape above 1 gives 0 there, and one of 0.5 is illegal.
  EXPECT_EQ(Eval(sf, C::Fbet, 0, 1, 3), 3);
  EXPECT_EQ(Eval(sf, C::Fbet, 1, 2.5L, 1), 2.5L);
  EXPECT_EQ(Eval(sf, C::Fbet, 0, 1, 1), 1);
}

TEST(Distribution, StudentDensityKeepsItsDigitsForHugeDegreesOfFreedom) {
  SpecialFunctions sf;
  // mpmath: the limit 1/sqrt(2 pi) less 1/(4n), 22 digits.
  EXPECT_TRUE(RelativelyNear(Eval(sf, C::Fstu, 0, 1E18L), 0.3989422804014326778402L, kTolerance));
}

// Has no expected value, because each row must throw; p2 is 0 where the distribution has one
// parameter.
struct Illegal {
  C code;
  Real80 x;
  Real80 p1;
  Real80 p2;
};

TEST(Distribution, ArgumentsOutsideTheDomainAreIllegal) {
  // The limits differ between a density and its integrals: Fpoi refuses a count of -1, while Ppoi
  // refuses -2 but accepts -1. Fbet refuses an end only where the shape belonging to it is below 1
  // and the density would be infinite.
  const Illegal cases[] = {
      {C::Fchi, 0, 1, 0},
      {C::Fchi, -1, 3, 0},
      {C::Fgam, 0, 0.5L, 0},
      {C::Fgam, -1, 2, 0},
      {C::Fbet, 0, 0.5L, 2},
      {C::Fbet, 1.2L, 2, 3},
      {C::Fbet, 1, 2, 0.5L},
      {C::Fbin, 2, 5, 0},
      {C::Fbin, 2, 5, 1},
      {C::Fbin, 7.5L, 5, 0.5L},
      {C::Fbin, -1.5L, 5, 0.5L},
      {C::Pbin, 9, 8, 0.3L},
      {C::Pbin, -2, 8, 0.3L},
      {C::Qbin, 9, 8, 0.3L},
      {C::Fpoi, -1, 3, 0},
      {C::Ppoi, -2, 3, 0},
      {C::Qpoi, -1.5L, 3, 0},
      {C::Fsne, 0, 1, 5},
      {C::Fsne, -1, 3, 5},
      {C::Psne, -1, 3, 5},
      {C::Pbet, 1.5L, 2, 3},
      {C::Pgam, -1, 2, 0},
      // A standard deviation, shape or degrees of freedom of 0 or less.
      {C::Fgau, 0, 0, -1},
      {C::Pgau, 0, 0, 0},
      {C::Qgau, 1, 0, -2},
      {C::Agau, 1, 0, -2},
      {C::Pgam, 0.1L, -0.5L, 0},
      {C::Fgam, 1, -2, 0},
      {C::Qgam, 1, 0, 0},
      {C::Fchi, 1, -1, 0},
      {C::Pchi, 1, 0, 0},
      {C::Fstu, 0, -1, 0},
      {C::Pstu, 0, 0, 0},
      {C::Fsne, 1, 2, -1},
      {C::Qsne, 1, -2, 1},
      {C::Fbet, 0.5L, -1, 2},
      {C::Qbet, 0.5L, 2, 0},
      // Shapes beyond what the loops can reach.
      {C::Pgam, 1E20L, 1E20L, 0},
      {C::Pstu, 1, 1E30L, 0},
      {C::Pbet, 0.5L, 1E15L, 1E15L},
  };
  SpecialFunctions sf;
  for (const Illegal& c : cases) {
    EXPECT_THROW(Eval(sf, c.code, c.x, c.p1, c.p2), Arg_Exception)
        << static_cast<int>(c.code) << " at " << static_cast<double>(c.x);
  }
}

// These arguments fail with a different exception from the illegal ones, and callers can tell the
// two apart. For Pgam, Qgam and Pchi it is x = 0 that faults, although Psne at 0 gives an exact 0.
// For Fpoi it is a mean of 0 or less.
TEST(Distribution, LogarithmsOfZeroAreArithmeticFaults) {
  SpecialFunctions sf;
  EXPECT_THROW(Eval(sf, C::Pgam, 0, 2), ArithmeticFault);
  EXPECT_THROW(Eval(sf, C::Qgam, 0, 2), ArithmeticFault);
  EXPECT_THROW(Eval(sf, C::Pchi, 0, 3), ArithmeticFault);
  EXPECT_THROW(Eval(sf, C::Fpoi, 2, 0), ArithmeticFault);
  EXPECT_THROW(Eval(sf, C::Fpoi, 2, -1), ArithmeticFault);
}

TEST(Distribution, CodesNameTheFortyFourFunctionsWithTheirArity) {
  // The numbers are pinned as well as the names, so inserting or reordering a code shows up here.
  // From 96 to 139 there are 44 codes.
  EXPECT_EQ(static_cast<int>(C::Fbet), 96);
  EXPECT_EQ(static_cast<int>(C::Pgau), 108);
  EXPECT_EQ(static_cast<int>(C::Agau), 120);
  EXPECT_EQ(static_cast<int>(C::Ipbet), 122);
  EXPECT_EQ(static_cast<int>(C::Iqstu), 137);
  EXPECT_EQ(static_cast<int>(C::Iastu), 139);
  EXPECT_FALSE(IsDistributionCode(95));
  EXPECT_FALSE(IsDistributionCode(140));
  int three = 0;
  for (int code = kFirstDistributionCode; code <= kLastDistributionCode; ++code) {
    // The arity counts x too: 3 means x and two parameters. Adding the comparison counts 1 for
    // each such code, 4 * 5 + 2 = 22 in all.
    three += DistributionArity(code) == 3;
  }
  // gau, sne, bin, bet: f p q ip iq each, and agau, iagau.
  EXPECT_EQ(three, 22);
  EXPECT_EQ(DistributionArity(static_cast<int>(C::Iagau)), 3);
  EXPECT_EQ(DistributionArity(static_cast<int>(C::Iastu)), 2);
  SpecialFunctions sf;
  // The first number past the range must throw rather than reach some function.
  EXPECT_THROW(Distribution(sf, 140, 0, 1, 1), Error);
}

// An argument that is no number (it can only come from outside the expression language) is an
// illegal argument at once, never a series without end.
TEST(Distributions, AnArgumentThatIsNoNumberIsRefusedAtOnce) {
  SpecialFunctions sf;
  const Real80 nan = std::numeric_limits<Real80>::quiet_NaN();
  EXPECT_THROW(Eval(sf, C::Agau, nan, 0, 1), Arg_Exception);
  EXPECT_THROW(Eval(sf, C::Agau, 0, nan, 1), Arg_Exception);
}

}  // namespace
}  // namespace pentro
