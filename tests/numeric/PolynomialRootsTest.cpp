// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <vector>

#include "NumericTestSupport.h"
#include "base/Exceptions.h"
#include "numeric/PolynomialRoots.h"

namespace pentro {
namespace {

// mpmath, 40 digits
constexpr Real80 kHalfSqrt3 = 0.8660254037844386467637231707529361834714L;
constexpr Real80 kSqrtHalf = 0.7071067811865475244008443621048490392848L;
constexpr Real80 kOneMinusSqrtHalf = 0.2928932188134524755991556378951509607152L;
constexpr Real80 kMinusOnePlusSqrtHalf = -1.707106781186547524400844362104849039285L;

struct RootsCase {
  const char* equation;
  int degree;
  PolynomialCoefficients c;  // c[k] multiplies t^k
  int real;
  std::vector<Real80> slots;  // in the order the solver places them
  Real80 tolerance;           // absolute, what the closed forms reach
};

TEST(SolvePolynomial, PlacesTheRootsOfTheExamplesInTheirSlots) {
  const RootsCase cases[] = {
      {"2t - 4", 1, {-4, 2}, 1, {2}, 0},
      {"t^2 - 3t + 2", 2, {2, -3, 1}, 2, {2, 1}, 0},
      {"t^2 - 2t + 1", 2, {1, -2, 1}, 2, {1, 1}, 0},
      {"t^2 + 1", 2, {1, 0, 1}, 0, {0, 1}, 0},
      {"t^3 - 6t^2 + 11t - 6", 3, {-6, 11, -6, 1}, 3, {1, 3, 2}, 1E-18L},
      {"t^3 - 1", 3, {-1, 0, 0, 1}, 1, {1, -0.5L, kHalfSqrt3}, 1E-18L},
      {"t^3 + 2t^2", 3, {0, 0, 2, 1}, 3, {0, 0, -2}, 0},
      {"t^3 - 3t^2 + 3t - 1", 3, {-1, 3, -3, 1}, 3, {1, 1, 1}, 0},
      {"t^4 - 5t^2 + 4", 4, {4, 0, -5, 0, 1}, 4, {2, -2, 1, -1}, 1E-18L},
      {"t^4 + 1", 4, {1, 0, 0, 0, 1}, 0, {kSqrtHalf, kSqrtHalf, -kSqrtHalf, kSqrtHalf}, 1E-18L},
      {"(t + 1)^4 + 1",
       4,
       {2, 4, 6, 4, 1},
       0,
       {-kOneMinusSqrtHalf, kSqrtHalf, kMinusOnePlusSqrtHalf, kSqrtHalf},
       1E-18L},
      {"(t - 1)(t - 2)(t - 3)(t - 4)", 4, {24, -50, 35, -10, 1}, 4, {4, 1, 3, 2}, 1E-17L},
      {"t^4 - 1", 4, {-1, 0, 0, 0, 1}, 2, {1, -1, 0, 1}, 0},
      {"(t^2 + 1)^2", 4, {1, 0, 2, 0, 1}, 0, {0, 1, 0, 1}, 0},
  };
  for (const RootsCase& c : cases) {
    RootSlots roots{};
    EXPECT_EQ(SolvePolynomial(c.degree, c.c, roots), c.real) << c.equation;
    for (std::size_t i = 0; i < c.slots.size(); ++i)
      EXPECT_LE(std::fabs(roots[i] - c.slots[i]), c.tolerance)
          << c.equation << " slot " << i << ": " << roots[i];
  }
}

// The real roots sorted, and the pairs sorted by real part, for equations whose slot order the
// examples do not fix.
struct RootSet {
  std::vector<Real80> real;
  std::vector<std::pair<Real80, Real80>> pairs;
};

RootSet SortedRoots(int degree, const PolynomialCoefficients& c) {
  RootSlots roots{};
  const int real = SolvePolynomial(degree, c, roots);
  RootSet set;
  set.real.assign(roots.begin(), roots.begin() + real);
  for (int i = real; i + 1 < degree; i += 2)
    set.pairs.emplace_back(roots[i], roots[i + 1]);
  std::sort(set.real.begin(), set.real.end());
  std::sort(set.pairs.begin(), set.pairs.end());
  return set;
}

TEST(SolvePolynomial, RepeatedAndComplexRootsOfQuartics) {
  // (t - 1)(t - 2)(t^2 + 2t + 5): roots 1, 2, -1 +- 2i (mpmath polyroots).
  const RootSet mixed = SortedRoots(4, {10, -11, 1, -1, 1});
  ASSERT_EQ(mixed.real.size(), 2u);
  EXPECT_LE(std::fabs(mixed.real[0] - 1), 1E-17L);
  EXPECT_LE(std::fabs(mixed.real[1] - 2), 1E-17L);
  ASSERT_EQ(mixed.pairs.size(), 1u);
  EXPECT_LE(std::fabs(mixed.pairs[0].first + 1), 1E-17L);
  EXPECT_LE(std::fabs(mixed.pairs[0].second - 2), 1E-17L);

  // (t - 1)^2 (t^2 + 1): a double real root and the pair +-i. A double root is only fixed to
  // about the square root of the working precision.
  const RootSet twice = SortedRoots(4, {1, -2, 2, -2, 1});
  ASSERT_EQ(twice.real.size(), 2u);
  EXPECT_LE(std::fabs(twice.real[0] - 1), 1E-9L);
  EXPECT_LE(std::fabs(twice.real[1] - 1), 1E-9L);
  ASSERT_EQ(twice.pairs.size(), 1u);
  EXPECT_LE(std::fabs(twice.pairs[0].first), 1E-17L);
  EXPECT_LE(std::fabs(twice.pairs[0].second - 1), 1E-17L);
}

// Polynomials whose roots differ widely in size, where sums at the scale of the largest root
// swallow the smaller ones. Coefficients: the 80-bit values of the products of the factors;
// roots: of the polynomial with exactly those coefficients, by mpmath (polyroots at 700 digits,
// confirmed by Newton's method at 200 digits), 40 digits shown. The digits of numpy.roots (on
// the coefficients as doubles) are noted for comparison.
struct SpreadCase {
  const char* roots;
  int degree;
  PolynomialCoefficients c;
  std::vector<Real80> real;                      // ascending
  std::vector<std::pair<Real80, Real80>> pairs;  // (re, im > 0)
};

TEST(SolvePolynomial, RootsOfVerySpreadSizesKeepEveryDigit) {
  const SpreadCase cases[] = {
      // numpy.roots: 0.0 digits on its worst root
      {"cubic 1e300,1,1e-300",
       3,
       {-1.0L, 1.000000000000000000008997e+300L, -1.000000000000000000008997e+300L, 1.0L},
       {9.999999999999999999910026759204408061296e-301L, 1.0L,
        1.000000000000000000008997324079559193871e+300L},
       {}},
      // numpy.roots: 15.2 digits on its worst root
      {"cubic 1e6,1,1e-6",
       3,
       {-1.0L, 1000001.000000999999997475L, -1000001.000000999999997475L, 1.0L},
       {0.000001000000000000000000002524757292124173546L, 1.0L,
        999999.9999999999999974752427078758264543L},
       {}},
      // numpy.roots: 15.3 digits on its worst root
      {"quartic 1,1e-3,1e-6,1e-10",
       4,
       {9.999999999999999999900829e-20L, -1.000100100099999999985315e-9L,
        0.001001001100100100000009596L, -1.001001000099999999970804L, 1.0L},
       {0.0000000001000000000000000000004769764566669309465L,
        0.000000999999999999999999975663253006729895807L,
        0.001000000000000000000038884764095948709206L, 0.999999999999999999970765138399935983995L},
       {}},
      // numpy.roots: 15.2 digits on its worst root
      {"quartic 1e5,1,1e-5,1e-10",
       4,
       {1.000000000000000000018378e-10L, -1.000010000100001000019993L, 100001.0000200001000010275L,
        -100001.0000100000999978533L, 1.0L},
       {0.00000000009999999999999999999983846257328737200641L,
        0.00001000000000000000000019718521909106487047L, 1.000000000000000000021741599990961422502L,
        99999.99999999999999785331828628950117467L},
       {}},
      // numpy.roots: 10.1 digits on its worst root
      {"quartic 2,1,1e-10,-1e-10",
       4,
       {-2.000000000000000000068328e-20L, 3.000000000000000000029023e-20L, 2.0L, -3.0L, 1.0L},
       {-0.0000000001000000000000000000014581979111098130087L,
        0.0000000001000000000000000000014581979114021549933L, 1.00000000000000000001L,
        1.99999999999999999999L},
       {}},
      // numpy.roots: 15.1 digits on its worst root
      {"quartic 1,1e-10,+-i",
       4,
       {1.000000000000000000018378e-10L, -1.000000000100000000034101L, 1.000000000100000000034101L,
        -1.000000000100000000034101L, 1.0L},
       {0.00000000009999999999999999999842773414784707812586L,
        1.000000000000000000017050294510387959502L},
       {{8.525147255193979750861749139953242175795e-21L,
         1.0000000000000000000085251472534889503L}}},
      // numpy.roots: 8.9 digits on its worst root
      {"quartic 1e10,1e-10,1+-i",
       4,
       {2.0L, -20000000002.0L, 20000000003.0L, -10000000002.0L, 1.0L},
       {0.000000000100000000000000000001L, 9999999999.999999999899999999999999999999L},
       {{1.0L, 1.0L}}},
      // numpy.roots: 15.1 digits on its worst root
      {"quartic 3,2,1,1e-10",
       4,
       {5.99999999999999999998405e-10L, -6.000000001099999999941426L, 11.0000000006000000002046L,
        -6.000000000100000000034101L, 1.0L},
       {0.0000000001000000000000000000007104037991815723905L,
        0.9999999999999999998854613325498537140289L, 2.000000000000000000331379101952362261175L,
        2.999999999999999999817260154516277274148L},
       {}},
      // numpy.roots: 14.1 digits on its worst root
      {"quartic 5,-5,(2+-2i)1e-9",
       4,
       {-1.999999999999999999964179e-16L, 9.999999999999999999845516e-8L,
        -24.99999999999999999132638L, -3.99999999999999999992205e-9L, 1.0L},
       {-4.999999999999999999932638262073563778811L, 4.999999999999999999932638261949629126691L},
       {{0.000000002000000000000000000022992540150642148068L,
         0.000000001999999999999999999995075967207465376565L}}},
      // numpy.roots: 7.8 digits on its worst root
      {"quartic 9,-9,7+-3e-9",
       4,
       {-3968.999999999999999333866L, 1134.0L, -32.00000000000000001040834L, -14.0L, 1.0L},
       {-9.000000000000000000038398826942194948706L, 6.999999997791174569702667247479282544388L,
        7.000000002208825427878206655162435687215L, 9.000000000000000002457524924300476717103L},
       {}},
      // numpy.roots: 16.0 digits on its worst root
      {"cubic t^3+1e10t+1",
       3,
       {1.0L, 10000000000.0L, 0.0L, 1.0L},
       {-0.0000000000999999999999999999999999999999L},
       {{0.00000000004999999999999999999999999999995L, 100000.0000000000000000000000000375L}}},

  };
  // A relative error of 3E-19 is 18.5 correct digits (a few units of the last place), every
  // root beyond numpy's.
  constexpr Real80 kRelative = 3E-19L;
  for (const SpreadCase& c : cases) {
    const RootSet set = SortedRoots(c.degree, c.c);
    ASSERT_EQ(set.real.size(), c.real.size()) << c.roots;
    ASSERT_EQ(set.pairs.size(), c.pairs.size()) << c.roots;
    for (std::size_t i = 0; i < c.real.size(); ++i)
      EXPECT_LE(std::fabs(set.real[i] - c.real[i]), kRelative * std::fabs(c.real[i]))
          << c.roots << ": " << set.real[i];
    for (std::size_t i = 0; i < c.pairs.size(); ++i) {
      const Real80 size = std::hypot(c.pairs[i].first, c.pairs[i].second);
      EXPECT_LE(std::hypot(set.pairs[i].first - c.pairs[i].first,
                           set.pairs[i].second - c.pairs[i].second),
                kRelative * size)
          << c.roots << ": " << set.pairs[i].first << ", " << set.pairs[i].second;
    }
  }
}

TEST(SolveCubic, DoubleRootsNearTheBranchBoundaryDoNotFail) {
  // (t - a)^2 (t - b): the discriminant is 0 in exact arithmetic, and rounding may put the
  // arccosine's argument just beyond 1.
  const Real80 pairs[][2] = {
      {1, 2},  {2, 1},       {-3, 0.5L},    {0.1L, 0.7L},
      {7, -2}, {1.5L, 2.5L}, {-1.8L, 1.9L}, {1.5L, -2.2L}};  // the last two reach beyond 1
  for (const auto& p : pairs) {
    const Real80 a = p[0];
    const Real80 b = p[1];
    std::array<Real80, 3> roots{};
    const int real = SolveCubic(1, -(2 * a + b), a * a + 2 * a * b, -a * a * b, roots);
    if (real == 3) {
      std::sort(roots.begin(), roots.end());
      const Real80 single = a < b ? roots[2] : roots[0];
      EXPECT_LE(std::fabs(single - b), 1E-15L) << a << ", " << b;
    } else {
      // One real root and a pair whose imaginary part is only rounding.
      EXPECT_LE(std::fabs(roots[2]), 1E-8L) << a << ", " << b;
    }
  }
}

TEST(SolvePolynomial, AZeroLeadingCoefficientIsIllegal) {
  std::array<Real80, 4> roots{};
  EXPECT_EQ(ErrorCodeOf([&] { SolveLinear(0, 1, roots); }), 43);
  EXPECT_EQ(ErrorCodeOf([&] { SolveQuadratic(0, 1, 1, roots); }), 43);
  EXPECT_EQ(ErrorCodeOf([&] { SolveCubic(0, 1, 1, 1, roots); }), 43);
  EXPECT_EQ(ErrorCodeOf([&] { SolveQuartic(0, 1, 1, 1, 1, roots); }), 43);
}

TEST(SolvePolynomial, DegreesOutsideOneToFourWriteNothing) {
  RootSlots roots{7, 7, 7, 7};
  EXPECT_EQ(SolvePolynomial(0, {1, 1, 1, 1, 1}, roots), 0);
  EXPECT_EQ(SolvePolynomial(5, {1, 1, 1, 1, 1}, roots), 0);
  EXPECT_EQ(roots, (RootSlots{7, 7, 7, 7}));
}

TEST(SolvePolynomial, OverflowIsAnArithmeticFault) {
  RootSlots roots{};
  EXPECT_THROW(SolvePolynomial(2, {1E4000L, 1E4000L, 1E-4000L}, roots), ArithmeticFault);
}

}  // namespace
}  // namespace pentro
