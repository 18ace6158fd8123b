// SPDX-License-Identifier: GPL-3.0-or-later
#include <algorithm>
#include <cmath>

#include "special/DistributionFamilies.h"
#include "special/GammaFunctions.h"
#include "special/SpecialFunctions.h"

// Temme's uniform expansion of the incomplete gamma functions for a large shape (DLMF 8.12):
// Q(a, x) = erfc(sqrt(a/2) eta)/2 + R and P(a, x) = erfc(-sqrt(a/2) eta)/2 - R, with
// eta^2/2 = lambda - 1 - ln(lambda), lambda = x/a, eta of the sign of lambda - 1, and
// R = e^(-a eta^2/2) / sqrt(2 pi a) * sum of c_k(eta) a^-k. Both tails come from their own side,
// and a eta^2/2 = (x - a) - a ln(x/a) is kept in a pair, so that the far ends keep their digits.
namespace pentro {

namespace {

// c_k(eta) = sum of kTemmeTable[k][m] eta^m for k = 0..10, m = 0..30 (exact rationals from the
// recursion of tests/special/make_temme_table.py, 22 digits). With a >= 30 and |x/a - 1| <= 0.3
// the terms left off are below 3E-20 of the result (1E-22 from a = 50 on).
constexpr int kPowersOfA = kUniformRows;
constexpr int kPowersOfEta = 31;
constexpr Real80 kTemmeTable[kPowersOfA][kPowersOfEta] = {
    {-3.333333333333333333333e-1L,  8.333333333333333333333e-2L,   -1.481481481481481481481e-2L,
     1.157407407407407407407e-3L,   3.527336860670194003527e-4L,   -1.787551440329218106996e-4L,
     3.919263178522437781697e-5L,   -2.185448510679992161474e-6L,  -1.854062210715159960702e-6L,
     8.296711340953086005016e-7L,   -1.766595273682607930436e-7L,  6.707853543401498580369e-9L,
     1.026180978424030804257e-8L,   -4.382036018453353186553e-9L,  9.147699582236790234182e-10L,
     -2.551419399494624976688e-11L, -5.830772132550425067464e-11L, 2.436194802066741624369e-11L,
     -5.027669280114175589091e-12L, 1.100439203195613477084e-13L,  3.371763262400985378828e-13L,
     -1.392388722418162065919e-13L, 2.853489380704744320397e-14L,  -5.139111834242572618991e-16L,
     -1.97522882943494428354e-15L,  8.099521156704561334071e-16L,  -1.652253121639816181915e-16L,
     2.530543009747888423271e-18L,  1.168693973855957658882e-17L,  -4.770037049820484758222e-18L,
     9.699126059056237124207e-19L},
    {-1.851851851851851851852e-3L,  -3.472222222222222222222e-3L,  2.645502645502645502646e-3L,
     -9.902263374485596707819e-4L,  2.057613168724279835391e-4L,   -4.018775720164609053498e-7L,
     -1.809855033448997783703e-5L,  7.649160916081110084637e-6L,   -1.612090089456344600378e-6L,
     4.647127802807434342261e-9L,   1.378633446915720959312e-7L,   -5.752545603517704964022e-8L,
     1.195162859977814732431e-8L,   -1.754324171974764762375e-11L, -1.009154371060041262746e-9L,
     4.162792991842582636234e-10L,  -8.563907026492980638074e-11L, 6.067215101604758615127e-14L,
     7.16249896481148539008e-12L,   -2.933186643771437117406e-12L, 5.996696365683688723304e-13L,
     -2.167178652732331410171e-16L, -4.978339972369261640528e-14L, 2.029162882371342477367e-14L,
     -4.131255713810610049351e-15L, 8.286516239883096443802e-19L,  3.410030886933332793363e-16L,
     -1.38541953028939715357e-16L,  2.812346653228874665689e-17L,  -3.406444194143028805268e-21L,
     -2.310979731511557191138e-18L},
    {4.133597883597883597884e-3L,   -2.681327160493827160494e-3L,  7.716049382716049382716e-4L,
     2.009387860082304526749e-6L,   -1.073665322636516052154e-4L,  5.292344882912012541642e-5L,
     -1.276063518861872771338e-5L,  3.42357873409613807419e-8L,    1.372195730906293320559e-6L,
     -6.298992138380055022907e-7L,  1.428061420606424179158e-7L,   -2.047709842199086601492e-10L,
     -1.409252991086752105329e-8L,  6.228974084922022033564e-9L,   -1.367048839661711349927e-9L,
     9.428356159014678195477e-13L,  1.287225240008931805955e-10L,  -5.564595613436332114654e-11L,
     1.197593554636698100359e-11L,  -4.168978225183863504038e-15L, -1.094064042788459440993e-12L,
     4.662239946390135746326e-13L,  -9.905105763906905978441e-14L, 1.893187676837351450569e-17L,
     8.85922187259112726176e-15L,   -3.737820398046405453066e-15L, 7.868833639035155257741e-16L,
     -9.000027395741211166085e-20L, -6.928881229347671720432e-17L, 2.90203842701647833528e-17L,
     -6.067854696810876885472e-18L},
    {6.494341563786008230453e-4L,   2.294720936213991769547e-4L,   -4.691894943952557121281e-4L,
     2.677206320628388529623e-4L,   -7.561801671883976410725e-5L,  -2.396505113867296651933e-7L,
     1.108265411534730236148e-5L,   -5.6749528269915965675e-6L,    1.423090073243588391455e-6L,
     -2.786108029152814224058e-11L, -1.695840409193027728986e-7L,  8.099464905388082363353e-8L,
     -1.911116848597365406067e-8L,  2.392862043980811796864e-12L,  2.062013181548879843699e-9L,
     -9.460496661855132173754e-10L, 2.154104977577490783801e-10L,  -1.388823336813903046034e-14L,
     -2.189476168196393940641e-11L, 9.790998951171685125683e-12L,  -2.178219188018096211539e-12L,
     6.208819573407901425817e-17L,  2.126978363279736976967e-13L,  -9.344688791517433331274e-14L,
     2.045367122678284932492e-14L,  -2.582607904034950213325e-19L, -1.940529767334454436754e-15L,
     8.415979290484815520401e-16L,  -1.820043043953822521439e-16L, 1.073544364124730996252e-21L,
     1.689682831525283302968e-17L},
    {-8.618882909167116986047e-4L,  7.84039221720066627474e-4L,    -2.990724803031901797334e-4L,
     -1.463845257884341817812e-6L,  6.641498215465122186659e-5L,   -3.968365047179434664431e-5L,
     1.137572697067841909806e-5L,   2.507497226237532801652e-10L,  -1.695414953655830601472e-6L,
     8.907507532205309688829e-7L,   -2.292934834000804870572e-7L,  2.956794137544049046966e-11L,
     2.886582974270878362973e-8L,   -1.418973943780321938948e-8L,  3.446358049946489706595e-9L,
     -2.302451717452806713202e-13L, -3.940923302804640527507e-10L, 1.860233896850450191343e-10L,
     -4.356323005056618043807e-11L, 1.278600101629623126606e-15L,  4.679275026657919462004e-12L,
     -2.149246470613482854105e-12L, 4.908815614809652163236e-13L,  -6.338591484891560326046e-18L,
     -5.045332069080094357337e-14L, 2.272295822290128592384e-14L,  -5.096082608472401541936e-15L,
     3.055209755717135418897e-20L,  5.069021676310551564967e-16L,  -2.24938369564818097629e-16L,
     4.975111422131418111889e-17L},
    {-3.367985533663581503088e-4L,  -6.972813758365857774294e-5L,  2.772753244959392078734e-4L,
     -1.993257051618884770034e-4L,  6.797780477937207838816e-5L,   1.419062920643967014834e-7L,
     -1.359404818976869327846e-5L,  8.018470256334201539719e-6L,   -2.29148117650809517038e-6L,
     -3.252473551298453951662e-10L, 3.465284649108526495592e-7L,   -1.844718719117134327653e-7L,
     4.824096703789418075638e-8L,   -1.798946672174351530258e-14L, -6.306194500013523435175e-9L,
     3.162417628774567937738e-9L,   -7.840924253697429290008e-10L, 5.192679165254040723776e-15L,
     9.358944242306783584596e-11L,  -4.513426216163278231012e-11L, 1.079912999311682704098e-11L,
     -3.661886712685252010908e-17L, -1.210902069055154987987e-12L, 5.68074358499056433289e-13L,
     -1.324965991634082908784e-13L, 1.898724076428407552049e-19L,  1.419339023679470188511e-14L,
     -6.523214701424696723131e-15L, 1.492524263620288523997e-15L,  -8.80038945873236968676e-22L,
     -1.544022252303382190796e-16L},
    {5.313079364639922231657e-4L,   -5.921664373536938828648e-4L,  2.708782096718044827713e-4L,
     7.90235323266032787212e-7L,    -8.153969367561968750929e-5L,  5.611682753106249650038e-5L,
     -1.832911658284337556733e-5L,  -3.079613450603304782564e-9L,  3.465155368803609086737e-6L,
     -2.029132739605860372695e-6L,  5.7887928631490037089e-7L,     2.338630673826656989335e-13L,
     -8.828600746330483525051e-8L,  4.743595888040812780322e-8L,   -1.254541502071038244571e-8L,
     8.649648858010292471347e-14L,  1.684605897926406270844e-9L,   -8.575492823577594728559e-10L,
     2.159822492923212518848e-10L,  -7.613230520476153868348e-16L, -2.663982200853614371358e-11L,
     1.306570053661105729483e-11L,  -3.17991639023679766819e-12L,  4.710976121367431470237e-18L,
     3.690280084276346709643e-13L,  -1.761267404620142538796e-13L, 4.179066786051477979888e-14L,
     -2.534467937917880585818e-20L, -4.632065942001604550178e-15L, 2.165145485964642879367e-15L,
     -5.037651764097621608253e-16L},
    {3.443676068923776712543e-4L,   5.171790908260592193371e-5L,   -3.349316108114223631166e-4L,
     2.812695154763237022737e-4L,   -1.097658224468473102354e-4L,  -1.274100909548448537946e-7L,
     2.774445151156364415707e-5L,   -1.826348880571133266143e-5L,  5.787694949735052398942e-6L,
     4.938758933936270399818e-10L,  -1.059536701402604273381e-6L,  6.166714376110407478588e-7L,
     -1.756297335906046193787e-7L,  -1.297447328701543870702e-12L, 2.695423606288965983689e-8L,
     -1.457835290873127097688e-8L,  3.887645959386174998072e-9L,   -3.881002251019412125537e-17L,
     -5.327994173877286720938e-10L, 2.743797764331484512598e-10L,  -6.995796092070567909422e-11L,
     2.589986387486848098011e-17L,  8.85668909966963808841e-12L,   -4.403168815871310951553e-12L,
     1.086556194709165389973e-12L,  -2.046798844741667747602e-19L, -1.296979442169293922019e-13L,
     6.278922059147728215434e-14L,  -1.511294837167939627462e-14L, 1.170834547379739956053e-21L,
     1.723797918017873177248e-15L},
    {-6.52623918595309418922e-4L,   8.394987206720872799934e-4L,  -4.382970985417210050611e-4L,
     -6.969091458420551971369e-7L,  1.664484664206754783738e-4L,  -1.278351767976921858533e-4L,
     4.629953263691304290614e-5L,   4.557909867922707711627e-9L,  -1.059527112580519547182e-5L,
     6.783342904865166622731e-6L,   -2.1075476666258804247e-6L,   -1.721373143281714499932e-11L,
     3.773587741611097933803e-7L,   -2.186750670012286655782e-7L, 6.22022880401892690577e-8L,
     6.597703826733000613413e-16L,  -9.590386497425685771337e-9L, 5.213214492280807765887e-9L,
     -1.399158958393570855529e-9L,  5.382058999060574963905e-16L, 1.948471427546774526525e-10L,
     -1.012728755638968165189e-10L, 2.607734719725492576465e-11L, -5.090418699993299216443e-18L,
     -3.372146447485459179191e-12L, 1.695308914080856738658e-12L, -4.231625458619154230475e-13L,
     3.382332748070469348082e-20L,  5.171393693611210846473e-14L, -2.533781988323884619627e-14L,
     6.172897551625281454113e-15L},
    {-5.967612901927462501244e-4L,  -7.204895416020010559086e-5L,  6.78230883766732836162e-4L,
     -6.401475260262758451e-4L,     2.775010763432870449924e-4L,   1.819700838046515104617e-7L,
     -8.479507117068503182397e-5L,  6.105192082501531017647e-5L,   -2.10739201834048624083e-5L,
     -8.858589014125599389217e-10L, 4.52845359538053771109e-6L,    -2.842781502250440793803e-6L,
     8.708234177864641167612e-7L,   3.688610187170696549214e-12L,  -1.534469519070206103787e-7L,
     8.862466778790694975691e-8L,   -2.518481230182681733412e-8L,  -1.022591209821509243142e-14L,
     3.896947075815477671255e-9L,   -2.12673047922356347291e-9L,   5.737013552805138473453e-10L,
     -1.887749850169711546677e-19L, -8.093153869465786583078e-11L, 4.23827232834491994902e-11L,
     -1.100222453420772565397e-11L, 2.332760770680283438249e-19L,  1.447990372917577221321e-12L,
     -7.347967787383141589809e-13L, 1.851869167375874845308e-13L,  -1.988756846896682514012e-21L,
     -2.308750548951044086108e-14L},
    {1.332445449480065637127e-3L,   -1.914438498565477526501e-3L,  1.108936913459663733961e-3L,
     9.932404122642298967423e-7L,   -5.087450129309319898484e-4L,  4.273505666539288432843e-4L,
     -1.685885376791079880336e-4L,  -8.130189392278499796432e-9L,  4.528440237056214713507e-5L,
     -3.127053674781734025771e-5L,  1.04498682853033800827e-5L,    4.843522626568092556048e-11L,
     -2.148256587345625799878e-6L,  1.329369701097492024462e-6L,   -4.029569309210102901598e-7L,
     -1.756787766632329064881e-13L, 7.014504316366825711561e-8L,   -4.040787734999482979104e-8L,
     1.147402674337196345131e-8L,   3.964274685356394248022e-18L,  -1.7804938269892713751e-9L,
     9.74802625487316464806e-10L,   -2.640533867650761598252e-10L, 5.794875163403760095826e-18L,
     3.764774955354383636649e-11L,  -1.983951296757827943859e-11L, 5.185233656748138624656e-12L,
     -5.749162558269405248438e-20L, -6.92625163843281440336e-13L,  3.542815745370807148793e-13L,
     -9.002502175000374226553e-14L},
};

// Bounds of the terms of the polynomials left off: kTemmeRest[b][k][m] >= the sum over m' >= m of
// |kTemmeTable[k][m']| h^m' for |eta| <= h = kEtaBound / 2^b (0 for m = kPowersOfEta), so that
// each polynomial stops where the rest falls below its part of the tolerance.
constexpr int kEtaBuckets = kUniformEtaBuckets;
// |eta| at x = 0.7a, the largest of the expansion's range, rounded up.
constexpr double kEtaBound = 0.34;
struct TemmeRest {
  float rest[kEtaBuckets][kPowersOfA][kPowersOfEta + 1];
};
constexpr TemmeRest MakeTemmeRest() {
  TemmeRest r{};
  double h = kEtaBound;
  for (int b = 0; b < kEtaBuckets; ++b, h /= 2) {
    for (int k = 0; k < kPowersOfA; ++k) {
      double power = 1;
      double powers[kPowersOfEta] = {};
      for (int m = 0; m < kPowersOfEta; ++m, power *= h)
        powers[m] = power;
      double sum = 0;
      r.rest[b][k][kPowersOfEta] = 0;
      for (int m = kPowersOfEta - 1; m >= 0; --m) {
        const double c = static_cast<double>(kTemmeTable[k][m]);
        sum += (c < 0 ? -c : c) * powers[m];
        // Rounded up by a part in 10^6, more than the float's and the sum's rounding.
        r.rest[b][k][m] = static_cast<float>(sum * 1.000001);
      }
    }
  }
  return r;
}
constexpr TemmeRest kTemmeRest = MakeTemmeRest();
// Each polynomial c_k may leave off terms up to this part of a^k, so that the sum of c_k a^-k
// misses less than 11 times 2^-76, below 2^-72: the sum, times e^-t / sqrt(2 pi a), is at most a
// part |eta| / sqrt(2) of the tail it is added to, or a part 1/sqrt(2 pi a) of a tail near 1/2.
constexpr double kTemmeTolerance = 0x1p-76;

// The degree of c_k for the bucket's bound of |eta| and the tolerance a^k 2^-76 (-1 where the
// whole polynomial is below it): the least m whose rest above it is within the tolerance.
int TemmeDegree(int bucket, int k, double tolerance) {
  const float* rest = kTemmeRest.rest[bucket][k];
  if (rest[0] <= tolerance) return -1;
  // rest[lo] exceeds the tolerance, rest[hi + 1] does not (rest[kPowersOfEta] = 0).
  int lo = 0;
  int hi = kPowersOfEta - 1;
  while (lo < hi) {
    const int mid = (lo + hi) / 2;
    if (rest[mid + 1] <= tolerance) {
      hi = mid;
    } else {
      lo = mid + 1;
    }
  }
  return hi;
}

// The table in doubles, and how many leading coefficients of each polynomial need extended
// ones: from kTemmeLong[k] on, every term |c_k,m| |eta|^m a^-k is below 2^-28 (with |eta| <=
// 0.34 and a >= 30), so that a double's rounding of its coefficient, 2^-54, stays below 2^-82
// (a double loads faster than an extended value).
struct TemmeDoubles {
  double c[kPowersOfA][kPowersOfEta];
  int longTerms[kPowersOfA];
};
constexpr TemmeDoubles MakeTemmeDoubles() {
  TemmeDoubles r{};
  double scale = 1;
  for (int k = 0; k < kPowersOfA; ++k, scale /= kUniformShape) {
    double power = scale;
    r.longTerms[k] = 0;
    for (int m = 0; m < kPowersOfEta; ++m, power *= kEtaBound) {
      const double c = static_cast<double>(kTemmeTable[k][m]);
      r.c[k][m] = c;
      if ((c < 0 ? -c : c) * power > 0x1p-28) r.longTerms[k] = m + 1;
    }
  }
  return r;
}
constexpr TemmeDoubles kTemmeDoubles = MakeTemmeDoubles();

// 1 / sqrt(2 pi).
constexpr Real80 kInvSqrt2Pi = 0.398942280401432677939946059934381868L;

// 1/3, 1/5, 1/7 and 1/9 as pairs (mpmath), and 1/11 to 1/37, the even and the odd places apart.
constexpr ExtendedPair kThird = {0xAAAAAAAAAAAAAAABp-65L, -0xAAAAAAAAAAAAAAABp-130L};
constexpr ExtendedPair kFifth = {0xCCCCCCCCCCCCCCCDp-66L, -0xCCCCCCCCCCCCCCCDp-132L};
constexpr ExtendedPair kSeventh = {0x9249249249249249p-66L, 0x9249249249249249p-132L};
constexpr ExtendedPair kNinth = {0xE38E38E38E38E38Ep-67L, 0xE38E38E38E38E38Ep-133L};
constexpr Real80 kOddReciprocalsFrom11[] = {1 / 35.0L, 1 / 31.0L, 1 / 27.0L, 1 / 23.0L,
                                            1 / 19.0L, 1 / 15.0L, 1 / 11.0L};
constexpr Real80 kOddReciprocalsFrom13[] = {1 / 37.0L, 1 / 33.0L, 1 / 29.0L, 1 / 25.0L,
                                            1 / 21.0L, 1 / 17.0L, 1 / 13.0L};

// t = a eta^2 / 2 = (x - a) - a ln(x/a) as a pair for x within 30 % of a, without a logarithm:
// with u = (x - a)/(x + a) and v = u^2, ln(x/a) = 2 atanh u = 2u (1 + v S(v)), S = 1/3 + v/5 +
// v^2/7 + ..., and (x - a) - 2au = (x - a) u, so that t = u ((x - a) - 2a v S), where 2a v S is
// at most 6 % of x - a. Here |u| < 0.18 and v < 2^-5: S takes its first terms in pairs and the
// rest, from v^4/11 on (below 2^-20 of it), in plain extended, so that t is within about 2^-86
// of its value.
ExtendedPair UniformExponent(Real80 a, Real80 x) {
  const Real80 diff = x - a;  // exact: x is within a factor 2 of a
  // u to about 2^-126: two quotients, the second from the remainder of the first.
  const ExtendedPair sum = TwoSum(x, a);
  const Real80 q = diff / sum.hi;
  const ExtendedPair r = PairAdd(ExtendedPair{diff, 0}, PairNeg(PairMul(sum, q)));
  const ExtendedPair u = FastTwoSum(q, r.hi / sum.hi);
  const ExtendedPair v = PairMul(u, u);
  // The plain rest as two chains in v^2, side by side.
  const Real80 v2 = v.hi * v.hi;
  Real80 even = 0;
  Real80 odd = 0;
  for (int k = 0; k < 7; ++k) {
    even = even * v2 + kOddReciprocalsFrom11[k];
    odd = odd * v2 + kOddReciprocalsFrom13[k];
  }
  const Real80 tail = even + v.hi * odd;
  // 1/9 + v tail needs only 2^-70 of itself, 1/7 + v (...) 2^-76, so the first product is plain.
  ExtendedPair s = FastTwoSum(kNinth.hi, kNinth.lo + v.hi * tail);
  s = PairAdd(PairMul(v, s), kSeventh);
  s = PairAdd(PairMul(v, s), kFifth);
  s = PairAdd(PairMul(v, s), kThird);
  const ExtendedPair w = PairMul(PairMul(v, s), 2 * a);
  return PairMul(PairAdd(PairNeg(w), diff), u);
}

}  // namespace

Tails SpecialFunctions::UniformGammaTails(Real80 a, Real80 x) {
  const ExtendedPair t = UniformExponent(a, x);
  const Real80 tv = t.hi > 0 ? PairValue(t) : 0;
  const Real80 eta = std::copysign(std::sqrt(2 * tv / a), x - a);
  // The degree of each polynomial for this |eta| and a; the rows from the first that is below its
  // tolerance on are left off.
  int bucket = 0;
  while (bucket + 1 < kEtaBuckets && std::fabs(eta) <= kEtaBound / (2 << bucket))
    ++bucket;
  UniformGammaMemo& memo = uniformGamma_;
  if (memo.a != a) {
    memo.a = a;
    memo.inverseA = 1 / a;
    memo.inverseRootA = kInvSqrt2Pi / std::sqrt(a);
    memo.filled = 0;
  }
  const std::int8_t* degree = memo.degree[bucket];
  if (!(memo.filled & (1u << bucket))) {
    std::int8_t rows = 0;
    double tolerance = kTemmeTolerance;
    for (int k = 0; k < kPowersOfA; ++k) {
      memo.degree[bucket][k] = static_cast<std::int8_t>(TemmeDegree(bucket, k, tolerance));
      if (memo.degree[bucket][k] >= 0 && rows == k) ++rows;
      tolerance *= static_cast<double>(a);
    }
    memo.rows[bucket] = rows;
    memo.filled = static_cast<std::uint8_t>(memo.filled | (1u << bucket));
  }
  const int rows = memo.rows[bucket];
  // The Horner chains four at a time, side by side (more would leave the x87 registers), each
  // from the highest degree of its four.
  Real80 c[kPowersOfA] = {};
  for (int k0 = 0; k0 < rows; k0 += 4) {
    Real80 c0 = 0;
    Real80 c1 = 0;
    Real80 c2 = 0;
    Real80 c3 = 0;
    const int k1 = std::min(k0 + 1, kPowersOfA - 1);
    const int k2 = std::min(k0 + 2, kPowersOfA - 1);
    const int k3 = std::min(k0 + 3, kPowersOfA - 1);
    const int top = std::max(std::max(degree[k0], degree[k1]), std::max(degree[k2], degree[k3]));
    const int* longTerms = kTemmeDoubles.longTerms;
    const int split =
        std::max(std::max(longTerms[k0], longTerms[k1]), std::max(longTerms[k2], longTerms[k3]));
    int m = top;
    for (; m >= split; --m) {
      c0 = c0 * eta + kTemmeDoubles.c[k0][m];
      c1 = c1 * eta + kTemmeDoubles.c[k1][m];
      c2 = c2 * eta + kTemmeDoubles.c[k2][m];
      c3 = c3 * eta + kTemmeDoubles.c[k3][m];
    }
    for (; m >= 0; --m) {
      c0 = c0 * eta + kTemmeTable[k0][m];
      c1 = c1 * eta + kTemmeTable[k1][m];
      c2 = c2 * eta + kTemmeTable[k2][m];
      c3 = c3 * eta + kTemmeTable[k3][m];
    }
    c[k0] = c0;
    c[k1] = c1;
    c[k2] = c2;
    c[k3] = c3;
  }
  // The sum of c_k a^-k by Horner's rule in 1/a.
  Real80 sum = 0;
  for (int k = rows - 1; k >= 0; --k)
    sum = sum * memo.inverseA + c[k];
  const Real80 et = PairExp(PairNeg(t));
  const Real80 r = et * memo.inverseRootA * sum;
  // erfc(sqrt t) / 2, the Gaussian tail at sqrt(2t), with t as a pair.
  const Real80 half = GaussianTailAtSquare(t);
  if (x >= a) {
    const Real80 upper = half + r;
    return {1 - upper, upper};
  }
  const Real80 lower = half - r;
  return {lower, 1 - lower};
}

}  // namespace pentro
