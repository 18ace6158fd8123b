#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <numbers>

#include "NumericTestSupport.h"
#include "base/Exceptions.h"
#include "numeric/NumericMethods.h"

namespace pentro {
namespace {

using Fn = std::function<Real80(Real80)>;

// Counts the polls and evaluations of a method, to check that every evaluation is polled.
struct Counted {
  explicit Counted(Fn g)
      : f([this, g](Real80 t) {
          ++evaluations;
          return g(t);
        }) {}
  long long evaluations = 0;
  long long polls = 0;
  Fn f;
  PollCallback poll = [this] { ++polls; };
};

using test::CodeOf;

constexpr Real80 kPi = std::numbers::pi_v<Real80>;

// ---- Romberg integral ----

struct IntegralCase {
  const char* name;
  Fn f;
  Real80 a, b;
  Real80 exact;      // mpmath, 40 digits
  Real80 tolerance;  // what the method reaches with accuracy 1E-15
  long long evaluations;
};

TEST(RombergIntegral, ReachesTheExactValuesWithAccuracy1E15) {
  const IntegralCase cases[] = {
      {"exp t on [0, 1]", [](Real80 t) { return std::exp(t); }, 0, 1,
       1.718281828459045235360287471352662498L, 1E-18L, 97},
      {"t*t on [0, 3]", [](Real80 t) { return t * t; }, 0, 3, 9, 0, 25},
      {"1/(1+t^2) on [0, 1000]", [](Real80 t) { return 1 / (1 + t * t); }, 0, 1000,
       1.569796327128229752564797882004830898L, 1E-16L, 196609},
      // The square root's derivative is infinite at both ends: the trapezoids converge slowly
      // and the method ends at its last level.
      {"sqr(1-t^2) on [-1, 1]", [](Real80 t) { return std::sqrt(1 - t * t); }, -1, 1,
       1.570796326794896619231321691639751442L, 5E-10L, 1572865},
      {"(sin(6 pi t))^2 on [0, 1]",
       [](Real80 t) {
         const Real80 s = std::sin(6 * kPi * t);
         return s * s;
       },
       0, 1, 0.5L, 1E-17L, 1537},
  };
  for (const IntegralCase& c : cases) {
    Counted counted(c.f);
    const Real80 value = RombergIntegral(counted.f, counted.poll, c.a, c.b, 1E-15L);
    EXPECT_LE(std::fabs(value - c.exact), c.tolerance) << c.name << ": " << value - c.exact;
    EXPECT_EQ(counted.evaluations, c.evaluations) << c.name;
    EXPECT_EQ(counted.polls, counted.evaluations) << c.name;
  }
}

TEST(RombergIntegral, CubicIsExactWithTheExtrapolation) {
  Counted counted([](Real80 t) { return t * t * t - 2 * t + 1; });
  // Integral of t^3 - 2t + 1 on [-1, 2]: 15/4 - 3 + 3 = 3.75.
  EXPECT_EQ(RombergIntegral(counted.f, counted.poll, -1, 2, 1E-10L), 3.75L);
}

TEST(RombergIntegral, SwappedLimitsGiveTheNegativeIntegral) {
  const Fn f = [](Real80 t) { return std::exp(-t * t); };
  const Real80 forward = RombergIntegral(f, nullptr, 0, 2, 1E-15L);
  const Real80 backward = RombergIntegral(f, nullptr, 2, 0, 1E-15L);
  // mpmath, 40 digits
  EXPECT_NEAR(static_cast<double>(forward - 0.8820813907624216799674810359140540372L), 0, 1E-17);
  EXPECT_LE(std::fabs(forward + backward), 2E-18L);
}

TEST(RombergIntegral, RefusesAnAccuracyThatIsNotPositive) {
  const Fn f = [](Real80 t) { return t; };
  EXPECT_EQ(CodeOf([&] { RombergIntegral(f, nullptr, 0, 1, 0); }), 22);
  EXPECT_EQ(CodeOf([&] { RombergIntegral(f, nullptr, 0, 1, -1E-10L); }), 22);
}

TEST(RombergIntegral, AnIntegralThatDoesNotSettleEndsAtTheLastLevel) {
  // A sawtooth of period 1E-6: no level agrees with the one before.
  Counted counted([](Real80 t) { return std::fmod(t * 1E6L, 1) * 1E6L; });
  RombergIntegral(counted.f, counted.poll, 0, 1, 1E-18L);
  EXPECT_EQ(counted.evaluations, 3 * (1LL << 19) + 1);
}

TEST(RombergIntegral, ErrorsOfTheFunctionAndThePollPassThrough) {
  const Fn failing = [](Real80 t) -> Real80 {
    if (t > 0.5L) throw Error(ErrorCode::IllegalValue);
    return t;
  };
  EXPECT_EQ(CodeOf([&] { RombergIntegral(failing, nullptr, 0, 1, 1E-10L); }), 17);
  int polls = 0;
  const PollCallback abort = [&] {
    if (++polls == 5) throw SilentAbort();
  };
  EXPECT_THROW(RombergIntegral([](Real80 t) { return t; }, abort, 0, 1, 1E-10L), SilentAbort);
}

TEST(RombergIntegral, OverflowOfItsOwnSumsIsAnArithmeticFault) {
  const Fn huge = [](Real80) { return 1E4932L; };
  EXPECT_THROW(RombergIntegral(huge, nullptr, 0, 1, 1E-10L), ArithmeticFault);
}

// ---- Indexed sum ----

struct SumCase {
  Real80 t1, t2, h;
  Real80 expected;  // the sum of the terms at the listed indices
  long long terms;
};

TEST(IndexedSum, AddsEveryWholeStepThatFits) {
  const SumCase cases[] = {
      {1, 10, 1, 55, 10},                          // 1 + 2 + ... + 10
      {1, 10, 2, 25, 5},                           // 1, 3, 5, 7, 9
      {1, 12, 2, 36, 6},                           // 1, 3, ..., 11: not 13
      {0, 1, 0.35L, 1.05L, 3},                     // 0, 0.35, 0.7: not 1.05
      {0, 1, 0.1L, 5.5L, 11},                      // 0, 0.1, ..., 1 although 1/0.1 rounds below 10
      {10, 1, -1, 55, 10},                         // downwards
      {10, 1, 1, 0, 0},                            // the last index lies behind the first
      {2.5L, 2.5L, 1, 2.5L, 1},                    // the first index alone
      {-3, 3, 1.5L, 0, 5},                         // -3, -1.5, 0, 1.5, 3
      {1E15L, 1E15L + 10.6L, 1, 11E15L + 55, 11},  // not 1E15 + 11
      {0, 0.333333333333333333L, 1.0L / 3, 1.0L / 3, 2},  // the limit as shown, 18 digits
  };
  for (const SumCase& c : cases) {
    Counted counted([](Real80 t) { return t; });
    const Real80 sum = IndexedSum(counted.f, counted.poll, c.t1, c.t2, c.h);
    EXPECT_NEAR(static_cast<double>(sum), static_cast<double>(c.expected), 1E-15)
        << c.t1 << " to " << c.t2 << " step " << c.h;
    EXPECT_EQ(counted.evaluations, c.terms) << c.t1 << " to " << c.t2 << " step " << c.h;
    EXPECT_EQ(counted.polls, c.terms);
  }
}

TEST(IndexedSum, SeriesAgainstReference) {
  const Real80 sum = IndexedSum([](Real80 t) { return 1 / (t * t); }, nullptr, 1, 1000, 1);
  // mpmath, 40 digits
  EXPECT_LE(std::fabs(sum - 1.643934566681559803139058023822215590L), 1E-18L);
}

TEST(IndexedSum, RefusesCountsItCannotReach) {
  const Fn f = [](Real80 t) { return t; };
  EXPECT_EQ(CodeOf([&] { IndexedSum(f, nullptr, 1, 10, 0); }), 42);
  // Adding 1 to 1E20 changes nothing: the last index would never come.
  EXPECT_EQ(CodeOf([&] { IndexedSum(f, nullptr, 1E20L, 1E20L + 1E5L, 1); }), 42);
  // More steps than can be counted.
  EXPECT_EQ(CodeOf([&] { IndexedSum(f, nullptr, 0, 1, 1E-19L); }), 42);
  EXPECT_EQ(CodeOf([&] { IndexedSum(f, nullptr, 0, 1E4000L, 1E-4000L); }), 42);
  EXPECT_EQ(CodeOf([&] { IndexedSum(f, nullptr, 0, INFINITY, 1); }), 42);
}

TEST(IndexedSum, TheArgumentIsAccumulatedByAddingTheStep) {
  // 0.1 + 0.1 + 0.1 differs from 3 * 0.1 in the last place; the third term sees the sum.
  Real80 seen = 0;
  IndexedSum(
      [&](Real80 t) {
        seen = t;
        return t;
      },
      nullptr, 0, 0.3L, 0.1L);
  EXPECT_EQ(seen, 0.1L + 0.1L + 0.1L);
}

// ---- Bisection ----

TEST(BisectZero, FindsZerosToTheAccuracyAsked) {
  const Real80 sqrt2 = 1.414213562373095048801688724209698079L;  // mpmath, 40 digits
  const Real80 root = BisectZero([](Real80 t) { return t * t - 2; }, nullptr, 0, 2, 1E-12L);
  EXPECT_LE(std::fabs(root - sqrt2), 3E-12L);
  const Real80 fine = BisectZero([](Real80 t) { return t * t - 2; }, nullptr, 0, 2, 1E-30L);
  EXPECT_LE(std::fabs(fine - sqrt2), 2.2E-19L);
  const Real80 halfPi = BisectZero([](Real80 t) { return std::cos(t); }, nullptr, 2, 0, 1E-18L);
  EXPECT_LE(std::fabs(halfPi - 1.570796326794896619231321691639751442L), 4E-18L);
}

TEST(BisectZero, KeepsHalvingFarFromTheZero) {
  // 101 halvings of [-1E40, 1E40] are far from enough here.
  Counted counted([](Real80 t) { return t - 1; });
  const Real80 root = BisectZero(counted.f, counted.poll, -1E40L, 1E40L, 1E-15L);
  EXPECT_LE(std::fabs(root - 1), 3E-15L);
  EXPECT_GT(counted.evaluations, 101);
  EXPECT_EQ(counted.polls, counted.evaluations);
}

TEST(BisectZero, AZeroAtAnEndIsFound) {
  const Real80 root = BisectZero([](Real80 t) { return t; }, nullptr, 0, 1, 1E-10L);
  EXPECT_LE(std::fabs(root), 1E-10L);
}

TEST(BisectZero, ChecksAccuracyEndsAndSigns) {
  const Fn f = [](Real80 t) { return t * t - 2; };
  EXPECT_EQ(CodeOf([&] { BisectZero(f, nullptr, 2, 3, 1E-12L); }), 23);
  EXPECT_EQ(CodeOf([&] { BisectZero(f, nullptr, 0, 2, 0); }), 22);
  EXPECT_EQ(CodeOf([&] { BisectZero(f, nullptr, 0, NAN, 1E-12L); }), 42);
  // Values so small that their product underflows still have a sign.
  const Fn tiny = [](Real80 t) { return t * 1E-3000L + 1E-3000L; };
  EXPECT_EQ(CodeOf([&] { BisectZero(tiny, nullptr, 1, 2, 1E-12L); }), 23);
}

// ---- Ridders' derivative ----

struct DerivativeCase {
  const char* name;
  Fn f;
  Real80 x;
  Real80 exact;  // mpmath, 40 digits, or exact
  // Relative error reached with the step 0.001: the central differences lose about
  // eps / step to cancellation.
  Real80 relative;
};

TEST(RidderDerivative, MatchesTheExactDerivatives) {
  const DerivativeCase cases[] = {
      {"sin t at 1", [](Real80 t) { return std::sin(t); }, 1,
       0.5403023058681397174009366074429766037L, 2E-16L},
      {"t^3 at 2", [](Real80 t) { return t * t * t; }, 2, 12, 2E-16L},
      {"3t - 7 at 5", [](Real80 t) { return 3 * t - 7; }, 5, 3, 1E-16L},
      {"exp t at 150", [](Real80 t) { return std::exp(t); }, 150,
       1.393709580666379697318341937141457477E65L, 1E-14L},
      {"1E50 t at 0", [](Real80 t) { return 1E50L * t; }, 0, 1E50L, 1E-17L},
      {"exp(sin t) at 0.7", [](Real80 t) { return std::exp(std::sin(t)); }, 0.7L,
       1.456639295036074696436541073491531455L, 1E-16L},
      {"atan t at 3", [](Real80 t) { return std::atan(t); }, 3, 0.1L, 2E-16L},
  };
  for (const DerivativeCase& c : cases) {
    Counted counted(c.f);
    const Real80 d = RidderDerivative(counted.f, counted.poll, c.x, 0.001L);
    EXPECT_LE(std::fabs(d - c.exact), c.relative * std::fabs(c.exact))
        << c.name << ": " << (d - c.exact) / c.exact;
    EXPECT_LE(counted.evaluations, 2 * kRidderSteps) << c.name;
    EXPECT_EQ(counted.polls, counted.evaluations) << c.name;
  }
}

TEST(RidderDerivative, AFunctionUndefinedBesideTheArgumentFails) {
  const Fn ln = [](Real80 t) -> Real80 {
    if (t <= 0) throw Error(ErrorCode::Arithmetic);
    return std::log(t);
  };
  // hh = 0.001 * (1 + 0.0005) reaches below 0.
  EXPECT_EQ(CodeOf([&] { RidderDerivative(ln, nullptr, 0.0005L, 0.001L); }), 1);
  EXPECT_EQ(CodeOf([&] { RidderDerivative(ln, nullptr, 1, 0); }), 42);
}

}  // namespace
}  // namespace pentro
