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
  EXPECT_EQ(test::CodeOf([&] { SolveLinear(0, 1, roots); }), 43);
  EXPECT_EQ(test::CodeOf([&] { SolveQuadratic(0, 1, 1, roots); }), 43);
  EXPECT_EQ(test::CodeOf([&] { SolveCubic(0, 1, 1, 1, roots); }), 43);
  EXPECT_EQ(test::CodeOf([&] { SolveQuartic(0, 1, 1, 1, 1, roots); }), 43);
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
