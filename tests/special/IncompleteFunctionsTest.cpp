// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <cmath>
#include <span>

#include "Near.h"
#include "base/Exceptions.h"
#include "special/GammaFunctions.h"
#include "special/SpecialFunctions.h"

namespace pentro {
namespace {

// Both sides of the incomplete functions reach about 17 digits (the gamma table's), tails
// included.
constexpr Real80 kTolerance = 5E-17L;

// The two sides add up to 1, but each has its own reference, as a small one can't be recovered
// from the other. For a = 30 and x = 0.5 the lower side is 2.2E-42 and the upper is 1 to the last
// bit.
struct GammaCase {
  Real80 a;
  Real80 x;
  Real80 lower;  // mpmath, 25 digits
  Real80 upper;
};

// Both tails of GammaPQ for each case, within the relative tolerance.
void ExpectTailsNear(std::span<const GammaCase> cases, Real80 tolerance) {
  SpecialFunctions sf;
  for (const GammaCase& c : cases) {
    const Tails t = sf.GammaPQ(c.a, c.x);
    EXPECT_TRUE(RelativelyNear(t.lower, c.lower, tolerance)) << c.a << " " << c.x;
    EXPECT_TRUE(RelativelyNear(t.upper, c.upper, tolerance)) << c.a << " " << c.x;
  }
}

TEST(GammaP, BothSidesKeepTheirDigitsIncludingTheTails) {
  const GammaCase cases[] = {
      {30, 5, 2.817517615577922559865299E-14L, 0.9999999999999718248238442L},
      {1, 50, 0.9999999999999999999998071L, 1.928749847963917783017343E-22L},
      {1, 40, 0.9999999999999999957516457L, 4.248354255291588995329235E-18L},
      {2.5L, 1, 0.1508549639153903637741069L, 0.8491450360846096362258931L},
      {0.5L, 0.3L, 0.5614219739190001449580203L, 0.4385780260809998550419797L},
      {1E-10L, 0.5L, 0.9999999999440226405194501L, 5.597735948054987909423383E-11L},
      {0.01L, 1.2L, 0.9983975406996678644438659L, 0.001602459300332135556134074L},
      {100, 90, 0.1582209891864301681049697L, 0.8417790108135698318950303L},
      {100, 120, 0.9721362601094793385158148L, 0.02786373989052066148418517L},
      {30, 0.5L, 2.164467298149864493213915E-42L, 1.0L},
      {0.5L, 450, 1.0L, 9.813427854296374119067619E-198L},
      {1E6, 1.003E6L, 0.9986382593537824085205683L, 0.001361740646217591479431681L},
      {1E6, 9.97E5L, 0.001338104167313599692259172L, 0.9986618958326864003077408L},
  };
  SpecialFunctions sf;
  for (const GammaCase& c : cases) {
    // Shapes of 1E6 get a wider bound. Their rows lie 3 standard deviations (3 * 1000) either side
    // of the mean, which is why the small sides are near the normal tail of 0.00135.
    const Real80 tol = c.a >= 1E6L ? 1E-15L : kTolerance;
    EXPECT_TRUE(RelativelyNear(sf.GammaP(c.a, c.x), c.lower, tol)) << c.a << " " << c.x;
    EXPECT_TRUE(RelativelyNear(sf.GammaQ(c.a, c.x), c.upper, tol)) << c.a << " " << c.x;
    const Tails t = sf.GammaPQ(c.a, c.x);
    // The pair must equal the single calls to the last bit, not just nearly, so callers may use
    // either form.
    EXPECT_EQ(t.lower, sf.GammaP(c.a, c.x));
    EXPECT_EQ(t.upper, sf.GammaQ(c.a, c.x));
  }
}

// The series in plain arithmetic up to a quarter of a + 1 and with its errors carried beyond,
// and the continued fraction from a + 1 on, next to where each hands over to the next: 18
// digits on both sides.
TEST(GammaP, TheSeriesAndTheContinuedFractionKeep18DigitsWhereTheyMeet) {
  const GammaCase cases[] = {
      {7.5L, 2, 0.002262655847083079264879655L, 0.9977373441529169207351203L},
      {3, 1.5L, 0.1911531694619418701168583L, 0.8088468305380581298831417L},
      {7.5L, 3.5L, 0.04235025266744880897047022L, 0.9576497473325511910295298L},
      {29.75L, 20, 0.024502779744686649241306L, 0.975497220255313350758694L},
      {29.75L, 29.5L, 0.5060799223239128335075448L, 0.4939200776760871664924552L},
      {29.75L, 29.75L, 0.5243848621410625796855218L, 0.4756151378589374203144782L},
      {3, 3, 0.5768099188731564846755895L, 0.4231900811268435153244105L},
      {2.5L, 3, 0.6937810815867215991206097L, 0.3062189184132784008793903L},
      {2.5L, 3.5L, 0.7793596920632892092051482L, 0.2206403079367107907948518L},
      {3, 4, 0.7618966944464556561816657L, 0.2381033055535443438183343L},
      {10, 10.5L, 0.6028674006491893471911395L, 0.3971325993508106528088605L},
      {1, 1, 0.6321205588285576784044762L, 0.3678794411714423215955238L},
      {4, 40, 0.9999999999999511113553482L, 4.888864465181050896191706E-14L},
  };
  ExpectTailsNear(cases, 1E-18L);
}

// A whole shape up to 29: the finite sum of Q, up to its far tails and the end of the normal
// range of e^-x, and P as its complement below the shape down to P = 2^-12 (the series below);
// the whole coefficients up to a shape of 21, the divided terms beyond; within an ulp or two of
// mpmath on both sides.
TEST(GammaP, WholeShapesKeepEveryDigit) {
  const GammaCase cases[] = {
      {3, 3, 0.5768099188731564846755895L, 0.4231900811268435153244105L},
      {3, 7.25L, 0.9754767906352807276480943L, 0.02452320936471927235190573L},
      {2, 2.5L, 0.7127025048163542169066496L, 0.2872974951836457830933504L},
      {5, 5, 0.5595067149347875885574183L, 0.4404932850652124114425817L},
      {29, 29, 0.5246982718574588222518699L, 0.4753017281425411777481301L},
      {29, 45.5L, 0.99633668087754775907592L, 0.003663319122452240924080012L},
      {1, 40, 0.9999999999999999957516457L, 4.248354255291588995329235E-18L},
      {10, 500, 1.0L, 3.904796639121320571296795E-199L},
      {17, 1000, 1.0L, 2.465450246974069815619262E-400L},
      {29, 10999, 1.0L, 7.410529954824849428652057E-4694L},
      {3, 0.2L, 0.001148481244862132422723063L, 0.9988515187551378675772769L},
      {3, 0.1L, 0.0001546530702646716535109207L, 0.9998453469297353283464891L},
      {2, 0.05L, 0.001209104274250290454035643L, 0.9987908957257497095459644L},
      {7, 3.25L, 0.04772525875072513862471123L, 0.9522747412492748613752888L},
      {21, 14, 0.04790840941998520190373265L, 0.9520915905800147980962674L},
      {21, 20.5L, 0.4852338458684483369972615L, 0.5147661541315516630027385L},
      {22, 21.5L, 0.4855849760415977509977394L, 0.5144150239584022490022606L},
      {22, 12, 0.006065147404396506128175433L, 0.9939348525956034938718246L},
      {29, 16, 0.002188570182821466188330275L, 0.9978114298171785338116697L},
  };
  ExpectTailsNear(cases, 2.2E-19L);
}

// A half-whole shape up to 17.5 from x = a on: erfc(sqrt x) and the finite sum, from shape 1/2
// (erfc alone) to the far tail next to the end of the normal range; a shape of 18.5 takes the
// continued fraction; within an ulp or two of mpmath on both sides.
TEST(GammaP, HalfWholeShapesAboveTheirMeanKeepEveryDigit) {
  const GammaCase cases[] = {
      {0.5L, 0.5L, 0.6826894921370858971704651L, 0.3173105078629141028295349L},
      {0.5L, 3, 0.9856941215645703604741522L, 0.01430587843542963952584781L},
      {0.5L, 100, 1.0L, 2.088487583762544757000786E-45L},
      {1.5L, 1.5L, 0.6083748237289110445226396L, 0.3916251762710889554773604L},
      {1.5L, 7.25L, 0.9977021503579812035584613L, 0.002297849642018796441538695L},
      {2.5L, 2.5L, 0.5841198130044920797163884L, 0.4158801869955079202836116L},
      {5.5L, 12, 0.9872667967176900598618554L, 0.01273320328230994013814462L},
      {17.5L, 17.5L, 0.5317972755285985377093743L, 0.4682027244714014622906257L},
      {17.5L, 40, 0.9999776526913172468077724L, 0.00002234730868275319222762872L},
      {17.5L, 10999, 1.0L, 8.817026335885943252755177E-4725L},
      {18.5L, 20, 0.6615980115460922491711003L, 0.3384019884539077508288997L},
  };
  ExpectTailsNear(cases, 2.2E-19L);
}

// The uniform expansion over its range, 30 % on either side of the shape, where each bound of
// |eta| takes polynomials of its own degrees for each shape (remembered for the last shape: the
// last cases come back to earlier shapes); within about an ulp of mpmath on both sides.
TEST(GammaP, TheUniformExpansionKeepsEveryDigitAcrossItsRange) {
  const GammaCase cases[] = {
      {30, 21, 0.03741879727923300942664513L, 0.9625812027207669905733549L},
      {30, 28.5L, 0.4139479954482844810421826L, 0.5860520045517155189578174L},
      {30, 29.97L, 0.5221028987635077890194225L, 0.4778971012364922109805775L},
      {30, 30, 0.5242830138936800690427218L, 0.4757169861063199309572782L},
      {30, 33, 0.7226986290685928254343112L, 0.2773013709314071745656888L},
      {30, 39, 0.9408827202764666254420622L, 0.05911727972353337455793775L},
      {100, 70, 0.0004303725949798908584663461L, 0.9995696274050201091415337L},
      {100, 85, 0.06074409565146007883448569L, 0.9392559043485399211655143L},
      {100, 99.9L, 0.5093107707358227002820613L, 0.4906892292641772997179387L},
      {100, 100, 0.5132987982791486648573143L, 0.4867012017208513351426857L},
      {100, 102, 0.5917186345188438252040942L, 0.4082813654811561747959058L},
      {100, 130, 0.9972495916326934737230137L, 0.002750408367306526276986251L},
      {1000, 700, 1.015858334533321637457912E-26L, 1.0L},
      {1000, 950, 0.05505468623073803449476294L, 0.9449453137692619655052371L},
      {1000, 999, 0.4915864260678559975656608L, 0.5084135739321440024343392L},
      {1000, 1001, 0.5168114529297862207501826L, 0.4831885470702137792498174L},
      {1000, 1100, 0.9989406767460700226511251L, 0.001059323253929977348874933L},
      {1000, 1300, 0.9999999999999999981263844L, 1.873615571578555124205568E-18L},
      {30, 25.5L, 0.2104158564978255938519281L, 0.7895841435021744061480719L},
      {100, 110, 0.8417213299399129061982996L, 0.1582786700600870938017004L},
  };
  ExpectTailsNear(cases, 1.5E-19L);
}

// Near the shape the terms of the series fall slowly and the largest come after twenty ratios:
// with their roundings carried, P is within a few tenths of an ulp (without them, over one).
TEST(GammaP, TheSeriesCarriesTheRoundingOfItsRatios) {
  SpecialFunctions sf;
  EXPECT_TRUE(RelativelyNear(sf.GammaP(29, 28.703125L), 0.5026665913321474287473907L, 4E-20L));
  EXPECT_TRUE(RelativelyNear(sf.GammaP(29.875L, 29.578125L), 0.5026282632058826504273584L, 4E-20L));
}

TEST(GammaP, NegativeXIsIllegalAndZeroIsTheLogarithmsDivisionByZero) {
  SpecialFunctions sf;
  EXPECT_THROW(sf.GammaP(2, -1), Arg_Exception);
  // Twice: a failing call must not leave ln 0 in the memo for the next one.
  EXPECT_THROW(sf.GammaP(2, 0), ArithmeticFault);
  EXPECT_THROW(sf.GammaP(2, 0), ArithmeticFault);
  EXPECT_THROW(sf.GammaQ(2, 0), ArithmeticFault);
}

TEST(GammaP, APoleAsShapeIsIllegalEveryTime) {
  SpecialFunctions sf;
  // Made twice, because a failed first call must not leave the shape -2 marked as known; the
  // second would then return a number instead of throwing.
  EXPECT_THROW(sf.GammaP(-2, 1), Arg_Exception);
  EXPECT_THROW(sf.GammaP(-2, 1), Arg_Exception);
  // The memo still works after the failures.
  EXPECT_TRUE(RelativelyNear(sf.GammaP(2.5L, 1), 0.1508549639153903637741069L, kTolerance));
}

TEST(GammaP, RepeatedCallsGiveIdenticalValuesWhateverCameBetween) {
  SpecialFunctions sf;
  const Real80 first = sf.GammaP(3.5L, 2.25L);
  EXPECT_EQ(sf.GammaP(3.5L, 2.25L), first);
  // This call changes only the shape and the next only x, so a memo that checked just one of the
  // two would return a stale part.
  sf.GammaP(7, 2.25L);
  sf.GammaP(3.5L, 9);
  EXPECT_EQ(sf.GammaP(3.5L, 2.25L), first);
  SpecialFunctions fresh;
  EXPECT_EQ(fresh.GammaP(3.5L, 2.25L), first);
}

TEST(GammaP, ShapesBeyondTheLimitAreIllegal) {
  SpecialFunctions sf;
  EXPECT_THROW(sf.GammaP(1E20L, 1E20L), Arg_Exception);
  // The shape alone decides here: x = 1 would be an ordinary argument.
  EXPECT_THROW(sf.GammaQ(2 * kMaxShape, 1), Arg_Exception);
  // At the limit the loops still end, with most of their digits (mpmath: 0.5 + 0.1330/sqrt(a)).
  EXPECT_TRUE(RelativelyNear(sf.GammaP(kMaxShape, kMaxShape), 0.5000013298076013388477L, 1E-13L));
}

struct BetaCase {
  Real80 a;
  Real80 b;
  Real80 x;
  Real80 lower;  // mpmath, 25 digits
  Real80 upper;
};

TEST(BetaI, BothSidesKeepTheirDigitsIncludingTheTails) {
  // The second and third rows mirror each other: swapping a and b at x = 0.5 swaps the sides, and
  // the small one is 0.5^100 = 7.9E-31 in both.
  const BetaCase cases[] = {
      {2, 3, 0.4L, 0.5248000000000000000093675L, 0.4751999999999999999906325L},
      {1, 100, 0.5L, 1.0L, 7.888609052210118054117286E-31L},
      {100, 1, 0.5L, 7.888609052210118054117286E-31L, 1.0L},
      {0.5L, 0.5L, 0.1L, 0.2048327646991334516506358L, 0.7951672353008665483493642L},
      {30, 40, 0.3L, 0.01212616062332971870837654L, 0.9878738393766702812916235L},
      {15, 0.5L, 0.03L, 2.102689430847585883748592E-24L, 0.9999999999999999999999979L},
      {1E-3L, 5, 0.2L, 0.9997834456464276580552102L, 0.0002165543535723419447898146L},
      {200, 300, 0.45L, 0.9881463456202628658820576L, 0.01185365437973713411794244L},
      {5, 2, 0.999L, 0.999985039955023994999378L, 0.00001496004497600500062200619L},
  };
  SpecialFunctions sf;
  for (const BetaCase& c : cases) {
    EXPECT_TRUE(RelativelyNear(sf.BetaI(c.a, c.b, c.x), c.lower, kTolerance)) << c.a << " " << c.b;
    EXPECT_TRUE(RelativelyNear(sf.BetaIC(c.a, c.b, c.x), c.upper, kTolerance)) << c.a << " " << c.b;
  }
}

// Both tails of BetaPair for each case, within the relative tolerance.
void ExpectBetaTailsNear(std::span<const BetaCase> cases, Real80 tolerance) {
  SpecialFunctions sf;
  for (const BetaCase& c : cases) {
    const Tails t = sf.BetaPair(c.a, c.b, c.x, 1 - c.x);
    EXPECT_TRUE(RelativelyNear(t.lower, c.lower, tolerance)) << c.a << " " << c.b << " " << c.x;
    EXPECT_TRUE(RelativelyNear(t.upper, c.upper, tolerance)) << c.a << " " << c.b << " " << c.x;
  }
}

// A whole shape up to 64 with the other whole or half whole: the finite sum, on the side it gives
// directly and as its complement, down to the complement's floor (below it the continued fraction),
// next to the end of the extended range and at a subnormal x (the logarithms); beyond 64 and for
// whole or half whole shapes up to 1000 the prefactor as a product; then the continued fraction
// where its first levels in pairs run deepest, and small shapes. Within 2 ulps of mpmath (25
// digits).
TEST(BetaI, WholeShapesAndTheFractionsFirstLevelsKeepEveryDigit) {
  const BetaCase cases[] = {
      {2, 3, 0.999L, 9.999999960029999999999998e-1L, 3.99700000000000024955038e-9L},
      {2, 3, 1E-3L, 5.99200299999999999950294e-6L, 9.999940079970000000000005e-1L},
      {1.5L, 2, 0.3L, 3.368493728656771597916248e-1L, 6.631506271343228402083752e-1L},
      {2, 1.5L, 0.7L, 6.631506271343228402083752e-1L, 3.368493728656771597916248e-1L},
      {0.5L, 3, 0.2L, 7.334302966199310204258455e-1L, 2.665697033800689795741545e-1L},
      {30, 50.5L, 0.3L, 8.528900998734853266019935e-2L, 9.147109900126514673398007e-1L},
      {50.5L, 30, 0.7L, 9.147109900126514673398007e-1L, 8.528900998734853266019935e-2L},
      {64, 64.5L, 0.5L, 5.17648049179092137290928e-1L, 4.82351950820907862709072e-1L},
      {65, 64.5L, 0.5L, 4.824206187105693277575344e-1L, 5.175793812894306722424656e-1L},
      {1.5L, 2, 0.99999L, 9.999999998125006250011709e-1L, 1.874993749988291038957685e-10L},
      {1.5L, 2, 0.999999L, 9.99999999998125000625e-1L, 1.874999374999973963452595e-12L},
      {10, 3, 1E-480L, 6.599999999999999998030123e-4799L, 1.0L},
      {10, 3, 1E-485L, 6.599999999999999998729201e-4849L, 1.0L},
      {0.5L, 3, 1E-4900L, 1.874999999999999999971526e-2450L, 1.0L},
      {0.5L, 3, 1E-4940L, 1.874999999996299923751108e-2470L, 1.0L},
      {100, 200.5L, 0.33L, 4.646909743959622543927108e-1L, 5.353090256040377456072892e-1L},
      {1000, 0.5L, 0.999L, 1.572472742667240080910392e-1L, 8.427527257332759919089608e-1L},
      {1001, 0.5L, 0.999L, 1.570398502677694189081262e-1L, 8.429601497322305810918738e-1L},
      {700.5L, 300.25L, 0.7L, 4.970185062239158503889205e-1L, 5.029814937760841496110795e-1L},
      {900.3L, 0.01L, 0.99999L, 4.065642884640793982214905e-2L, 9.59343571153592060177851e-1L},
      {0.25L, 999.75L, 0.0003L, 7.712588706225988009083873e-1L, 2.287411293774011990916127e-1L},
  };
  ExpectBetaTailsNear(cases, 2.2E-19L);
}

// A point given by its ratio r = x / y takes its logarithms from r and 1 + r, on either side of
// the mean (where the sides are exchanged), and the finite sum takes its pairs x and y. Here x
// is r / (1 + r) for the exact r; mpmath, 25 digits.
TEST(BetaI, APointFromARatioKeepsEveryDigitOnEitherSide) {
  const BetaCase cases[] = {
      {1.3L, 2.7L, 0.25L, 3.358123280407415987464582e-1L, 6.641876719592584012535418e-1L},
      {1.3L, 2.7L, 4, 9.801824171406300024391747e-1L, 1.981758285936999756082526e-2L},
      {7.5L, 2.5L, 9, 8.849127329094926060677595e-1L, 1.150872670905073939322405e-1L},
      {7.5L, 2.5L, 0.5L, 3.047994851748636539711637e-3L, 9.969520051482513634602884e-1L},
      {1.5L, 2, 3, 8.930886976527023544750895e-1L, 1.069113023472976455249105e-1L},
      {1.5L, 2, 1E-6L, 2.499994750008437488104704e-9L, 9.999999975000052499915625e-1L},
  };
  SpecialFunctions sf;
  for (const BetaCase& c : cases) {
    const Tails t = sf.BetaPairAt(c.a, c.b, PointAtRatio(ExtendedPair{c.x, 0}));
    EXPECT_TRUE(RelativelyNear(t.lower, c.lower, 2.2E-19L)) << c.a << " " << c.b << " " << c.x;
    EXPECT_TRUE(RelativelyNear(t.upper, c.upper, 2.2E-19L)) << c.a << " " << c.b << " " << c.x;
  }
}

// Two shapes of 1000 or more with (a + b)(1 - x) - b within 3 % of the smaller: the asymptotic
// expansion in the shapes, on both sides of the mean, at its limits of shape and spread and for
// shapes far apart; within an ulp or two of mpmath (its Gauss series of positive terms, 25
// digits).
TEST(BetaI, TwoLargeShapesNearTheMeanKeepEveryDigit) {
  const BetaCase cases[] = {
      {1E9L, 1E9L, 0.5L, 0.5L, 0.5L},
      {1E9L, 1E9L, 0.49996L, 0.0001733096720693129217451355L, 0.9998266903279306870782549L},
      {1E9L, 1E9L, 0.50003L, 0.9963548209769004472648934L, 0.003645179023099552735106553L},
      {1E10L, 1E10L, 0.5000094L, 0.9960781113799944920435873L, 0.003921888620005507956412677L},
      {1E10L, 1E10L, 0.499988L, 0.0003442569477614602245739164L, 0.9996557430522385397754261L},
      {1E6L, 1E6L, 0.499L, 0.00233884940693152323610341L, 0.9976611505930684767638966L},
      {30000, 70000, 0.3L, 0.5003670623366139739089277L, 0.4996329376633860260910723L},
      {1000, 1E6L, 0.0009L, 0.0006089265647597914800718335L, 0.9993910734352402085199282L},
      {1E6L, 1000, 0.99909L, 0.9981122404032991691230926L, 0.001887759596700830876907396L},
      {1000, 1000, 0.49L, 0.1855526594315116626321739L, 0.8144473405684883373678261L},
      {1000, 1000, 0.515L, 0.9101655332238939227529573L, 0.08983446677610607724704275L},
      {2000, 3000, 0.4L, 0.5007677879455894910202596L, 0.4992322120544105089797404L},
  };
  SpecialFunctions sf;
  for (const BetaCase& c : cases) {
    const Tails t = sf.BetaPair(c.a, c.b, c.x, 1 - c.x);
    EXPECT_TRUE(RelativelyNear(t.lower, c.lower, 2.2E-19L)) << c.a << " " << c.b << " " << c.x;
    EXPECT_TRUE(RelativelyNear(t.upper, c.upper, 2.2E-19L)) << c.a << " " << c.b << " " << c.x;
  }
}

TEST(BetaI, EndsAreExactAndOutsideIsIllegal) {
  SpecialFunctions sf;
  // Both ends are legal and exact here, unlike x = 0 in GammaP, which throws.
  EXPECT_EQ(sf.BetaI(2, 3, 0), 0);
  EXPECT_EQ(sf.BetaI(2, 3, 1), 1);
  EXPECT_EQ(sf.BetaIC(2, 3, 0), 1);
  EXPECT_EQ(sf.BetaIC(2, 3, 1), 0);
  EXPECT_THROW(sf.BetaI(2, 3, 1.5L), Arg_Exception);
  EXPECT_THROW(sf.BetaI(2, 3, -0.5L), Arg_Exception);
  EXPECT_THROW(sf.BetaI(2 * kMaxShape, 3, 0.5L), Arg_Exception);
}

TEST(BetaI, AnAccurateComplementKeepsTheDigitsOfASideNearOne) {
  // I_x(15, 1/2) at the extended value of 1/31, with 1 - x given on its own: mpmath, 22 digits.
  SpecialFunctions sf;
  // These are the arguments of Student's distribution with 30 degrees of freedom at t = 30: x = 30
  // / (30 + 900) = 1/31 and 1 - x = 900 / 930 = 30/31. Each quotient is rounded on its own, so
  // neither inherits the other's rounding error.
  const Tails t = sf.BetaPair(15, 0.5L, 1.0L / 31, 30.0L / 31);
  EXPECT_TRUE(RelativelyNear(t.lower, 6.251791630608887950405E-24L, kTolerance));
}

// A small shape a with I above 1/2: the complement from its series, where a ln x nearly cancels
// the shapes' term for a large b and the series' terms, its exponential and a S are several
// times the result near b x = 1; a far below 1, a near 1, the shapes exchanged (x near 1) and a
// second shape below 1. Both tails within 2 ulps of mpmath (25 digits).
TEST(BetaI, ASmallShapeKeepsBothTailsWhereItsComplementIsASeries) {
  const BetaCase cases[] = {
      {0.0653L, 655.9L, 0.001355L, 9.816384809512626651870959e-1L, 1.836151904873733481290413e-2L},
      {0.002L, 4E8L, 2.1E-9L, 9.99420761057136693020739e-1L, 5.792389428633069792610479e-4L},
      {1E-200L, 2E8L, 4.5E-9L, 1.0L, 2.60183939427642054206492e-201L},
      {2E-6L, 1468, 6.4E-4L, 9.99999513882610039161322e-1L, 4.861173899608386779919029e-7L},
      {0.025L, 11000, 7.8E-5L, 9.928414415202409955168129e-1L, 7.158558479759004483187077e-3L},
      {0.15L, 81374, 1.13E-5L, 9.570993234397553178497315e-1L, 4.290067656024468215026849e-2L},
      {0.5L, 5E8L, 2E-9L, 8.427007930534917438696101e-1L, 1.572992069465082561303899e-1L},
      {0.95L, 3E9L, 6E-10L, 8.473822732945283972680288e-1L, 1.526177267054716027319712e-1L},
      {0.2L, 0.5L, 0.4L, 6.909632545791673919609253e-1L, 3.090367454208326080390747e-1L},
      {5E5L, 0.0025L, 0.999998L, 5.498619915452813387263244e-4L, 9.994501380084547186612737e-1L},
      {0.0017L, 4.1E8L, 2.05E-9L, 9.995082154412554636661352e-1L, 4.917845587445363338647538e-4L},
  };
  ExpectBetaTailsNear(cases, 2.2E-19L);
}

// ln(gamma(b + a) / gamma(b)) in pairs, by the recurrence below 32 and Stirling's series from
// there, for a down to 1E-300 and b from 1E-5 to 1E10: within 1E-22 a of mpmath's value, given as
// the extended value nearest to it and the extended value nearest to the rest.
TEST(BetaI, TheShapesTermOfASmallShapeKeepsItsDigitsInPairs) {
  struct RatioCase {
    Real80 b;
    Real80 a;
    Real80 hi;
    Real80 lo;
  };
  const RatioCase cases[] = {
      {31.5L, 0.5L, 1.72102568553253636825L, -4.8312153723422674934e-21L},
      {32, 0.25L, 8.63496749351950166457e-1L, -1.14871222696148664751e-20L},
      {32.5L, 0.999L, 3.4777435586694780763L, -9.90526092634838202308e-20L},
      {1, 1E-300L, -5.77215664901532860589e-301L, 2.51076142741238661238e-321L},
      {1, 0.5L, -1.20782237635245222347e-1L, 1.24987835260019539002e-21L},
      {1E-5L, 0.3L, -1.0417156722707716505e+1L, 3.791304669175638602e-20L},
      {1E10L, 0.7L, 1.61180956509478197879e+1L, 1.37163171922240421889e-20L},
      {2.5L, 1E-12L, 7.03156640645488366084e-13L, 2.14543176517478739203e-32L},
      {700.25L, 0.125L, 8.18851565721325415836e-1L, -2.17620773254716010368e-20L},
  };
  for (const RatioCase& c : cases) {
    const ExtendedPair r = LnGammaRatio(c.b, c.a);
    const Real80 error = std::fabs((r.hi - c.hi) + (r.lo - c.lo));
    EXPECT_LE(error, 1E-22L * c.a) << c.b << " " << c.a;
  }
}

TEST(SpecialFunctions, LongLoopsCallThePollAndItsAbortLeavesTheMemosSound) {
  // The poll comes every 1024 steps of the loops, counted across calls: the continued fraction
  // of two shapes just below those of the asymptotic expansion, at their mean, takes some tens of
  // steps a call. (The loops of larger shapes near the mean are expansions now.)
  constexpr int kMostCalls = 10000;
  SpecialFunctions sf;
  int polls = 0;
  sf.SetPoll([&] { ++polls; });
  const Real80 value = sf.BetaI(999, 999.5L, 0.5L);
  for (int i = 0; i < kMostCalls && polls == 0; ++i)
    sf.BetaI(999, 999.5L, 0.5L);
  EXPECT_GT(polls, 0);

  SpecialFunctions aborted;
  aborted.SetPoll([] { throw SilentAbort(); });
  bool thrown = false;
  for (int i = 0; i < kMostCalls && !thrown; ++i) {
    try {
      aborted.BetaI(999, 999.5L, 0.5L);
    } catch (const SilentAbort&) {
      thrown = true;
    }
  }
  EXPECT_TRUE(thrown);
  aborted.SetPoll({});
  EXPECT_EQ(aborted.BetaI(999, 999.5L, 0.5L), value);
}

TEST(SpecialFunctions, ForwardsTheGammaFamily) {
  // Being const, the object shows that these five calls need no change to its state. The results
  // must be identical to those of the free functions, not merely near them.
  const SpecialFunctions sf;
  EXPECT_EQ(sf.Gamma(0.5L), Gamma(0.5L));
  EXPECT_EQ(sf.LnGamma(-0.5L), LnGamma(-0.5L));
  EXPECT_EQ(sf.Factorial(5), Factorial(5));
  EXPECT_EQ(sf.Beta(2, 3), Beta(2, 3));
  EXPECT_EQ(sf.Combinations(60, 30), Combinations(60, 30));
}

}  // namespace
}  // namespace pentro
