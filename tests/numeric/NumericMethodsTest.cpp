// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <cfenv>
#include <cfloat>
#include <cmath>
#include <cstdio>
#include <functional>
#include <numbers>
#include <string>

#include "NumericTestSupport.h"
#include "base/Exceptions.h"
#include "numeric/AdaptiveIntegral.h"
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

TEST(RombergIntegral, TheTrapezoidsSettleSmoothIntegrandsWithAccuracy1E15) {
  // 3 2^(k-1) + 1 evaluations when the test succeeds at level k.
  const IntegralCase cases[] = {
      {"exp t on [0, 1]", [](Real80 t) { return std::exp(t); }, 0, 1,
       1.718281828459045235360287471352662498L, 1E-18L, 97},
      {"t*t on [0, 3]", [](Real80 t) { return t * t; }, 0, 3, 9, 0, 25},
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

TEST(RombergIntegral, FlagsThatTheIntegrandLeavesBehindChangeNothing) {
  // The trapezoids read the flags once per level: a level that raised one is computed again,
  // to the same bits, and the flags are the integrand's, not the method's.
  const Fn f = [](Real80 t) { return std::exp(t) * std::cos(t); };
  const Real80 plain = RombergIntegral(f, nullptr, 0, 1, 1E-15L);
  // At the seventh evaluation (in the trapezoids' second level) only, and at every one.
  for (const bool everyTime : {false, true}) {
    int calls = 0;
    Counted flagged([&](Real80 t) {
      if (++calls == 7 || everyTime) std::feraiseexcept(FE_INVALID | FE_OVERFLOW);
      return f(t);
    });
    EXPECT_EQ(RombergIntegral(flagged.f, flagged.poll, 0, 1, 1E-15L), plain) << everyTime;
    EXPECT_EQ(flagged.polls, flagged.evaluations);
    std::feclearexcept(FE_ALL_EXCEPT);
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
  EXPECT_EQ(ErrorCodeOf([&] { RombergIntegral(f, nullptr, 0, 1, 0); }), 22);
  EXPECT_EQ(ErrorCodeOf([&] { RombergIntegral(f, nullptr, 0, 1, -1E-10L); }), 22);
}

// Evaluations of the trapezoids when every level fails the accuracy test.
constexpr long long kRombergEvaluations = 3 * (1LL << 19) + 1;

// The catalogue error a function of t raises where the evaluator fails (ln 0, 1/sqr 0).
[[noreturn]] void FailsHere() {
  throw Error(ErrorCode::Arithmetic);
}

// Integrands on which the trapezoids do not settle: a singularity at an end or just inside the
// range, an infinite slope at an end, an oscillation that speeds up without bound or that the
// first levels do not resolve, a bend or a jump inside, a narrow peak. The integral continues
// with the rules that follow and meets the accuracy asked, with at most ten times the
// evaluations that QUADPACK's QAGS needs on the same integrand.
struct HardCase {
  const char* name;
  Fn f;
  Real80 a, b;
  Real80 exact;  // mpmath, 40 digits, for the 80-bit limits and constants
  Real80 eps;
  // Evaluations of gsl_integration_qags (GSL 2.7, double) with epsabs = epsrel = 1E-15 and
  // room for 100000 pieces; at this accuracy it stops at its rounding limit in double.
  long long qags;
};

TEST(RombergIntegral, IntegrandsTheTrapezoidsCannotResolveNeedAtMostTenTimesTheWorkOfQags) {
  const HardCase cases[] = {
      {"ln t on [1E-300, 1]", [](Real80 t) { return std::log(t); }, 1E-300L, 1, -1, 1E-15L, 693},
      {"ln t on [1E-300, 1], 1E-18", [](Real80 t) { return std::log(t); }, 1E-300L, 1, -1, 1E-18L,
       693},
      {"ln t on [0, 1]",
       [](Real80 t) {
         if (t <= 0) FailsHere();
         return std::log(t);
       },
       0, 1, -1, 1E-15L, 693},
      {"1/sqr t on [1E-300, 1]", [](Real80 t) { return 1 / std::sqrt(t); }, 1E-300L, 1, 2, 1E-15L,
       777},
      {"1/sqr t on [0, 1]",
       [](Real80 t) {
         if (t <= 0) FailsHere();
         return 1 / std::sqrt(t);
       },
       0, 1, 2, 1E-15L, 777},
      {"sqr(1-t^2) on [-1, 1]", [](Real80 t) { return std::sqrt(1 - t * t); }, -1, 1,
       1.570796326794896619231321691639751442L, 1E-15L, 1785},
      {"sqr(1-t^2) on [1, -1]", [](Real80 t) { return std::sqrt(1 - t * t); }, 1, -1,
       -1.570796326794896619231321691639751442L, 1E-18L, 1785},
      // sin 1000 / 1000.
      {"cos(1000 t) on [0, 1]", [](Real80 t) { return std::cos(1000 * t); }, 0, 1,
       0.0008268795405320025602558874291092181412127L, 1E-15L, 5775},
      // atan 1000.
      {"1/(1+t^2) on [0, 1000]", [](Real80 t) { return 1 / (1 + t * t); }, 0, 1000,
       1.569796327128229752564797882004830898L, 1E-15L, 861},
      // Si 1; sin t / t is 0/0 at the lower end.
      {"sin t / t on [0, 1]",
       [](Real80 t) {
         if (t == 0) FailsHere();
         return std::sin(t) / t;
       },
       0, 1, 0.9460830703671830149413533138231796578123L, 1E-15L, 21},
      // t sin(1/t) - Ci(1/t) between the limits.
      {"sin(1/t) on [1E-6, 1]", [](Real80 t) { return std::sin(1 / t); }, 1E-6L, 1,
       0.5040670619059916205623156104885524026654L, 1E-15L, 1902789},
      {"1/t on [1, 1E6]", [](Real80 t) { return 1 / t; }, 1, 1E6L,
       13.81551055796427410410794872810618524561L, 1E-15L, 1281},
      // 10 (1 - 1E-30).
      {"t^-0.9 on [1E-300, 1]", [](Real80 t) { return std::pow(t, -0.9L); }, 1E-300L, 1, 10, 1E-15L,
       819},
      {"abs(t - 0.3) on [0, 1]", [](Real80 t) { return std::fabs(t - 0.3L); }, 0, 1,
       0.2899999999999999999956631913100579822641L, 1E-15L, 567},
      {"jump at 0.3 on [0, 1]", [](Real80 t) { return t < 0.3L ? Real80{0} : Real80{1}; }, 0, 1,
       0.699999999999999999989157978275144955L, 1E-15L, 567},
      {"1/(1E-8 + t^2) on [-1, 1]", [](Real80 t) { return 1 / (1E-8L + t * t); }, -1, 1,
       31413.92653590459905124198796052710419879L, 1E-15L, 1575},
  };
  for (const HardCase& c : cases) {
    Counted counted(c.f);
    const Real80 value = RombergIntegral(counted.f, counted.poll, c.a, c.b, c.eps);
    EXPECT_LE(std::fabs(value - c.exact), c.eps * (std::fabs(c.exact) + 1))
        << c.name << ": " << value - c.exact;
    EXPECT_LE(counted.evaluations, 10 * c.qags) << c.name;
    EXPECT_EQ(counted.polls, counted.evaluations) << c.name;
  }
}

TEST(RombergIntegral, AnIntegralThatDoesNotConvergeSaysSoInsteadOfBlamingTheAccuracy) {
  struct DivergentCase {
    const char* name;
    Fn f;
    Real80 a, b;
    long long qags;  // evaluations of gsl_integration_qags before it reports its failure
  };
  const DivergentCase cases[] = {
      {"1/(t - 0.4) on [0, 1]", [](Real80 t) { return 1 / (t - 0.4L); }, 0, 1, 1113},
      {"1/t on [0, 1]",
       [](Real80 t) {
         if (t == 0) FailsHere();
         return 1 / t;
       },
       0, 1, 42567},
      {"1/t^2 on [-1, 0]",
       [](Real80 t) {
         if (t == 0) FailsHere();
         return 1 / (t * t);
       },
       -1, 0, 42567},
  };
  for (const DivergentCase& c : cases) {
    for (const Real80 eps : {1E-15L, 1E-6L}) {
      Counted counted(c.f);
      EXPECT_EQ(ErrorCodeOf([&] { RombergIntegral(counted.f, counted.poll, c.a, c.b, eps); }), 24)
          << c.name << ", " << eps;
      EXPECT_LE(counted.evaluations, 10 * c.qags) << c.name << ", " << eps;
    }
  }
}

TEST(RombergIntegral, AnIntegrandThatFailsInsideTheRangeFailsTheIntegral) {
  // ln t fails at the lower end, which the open rules avoid, and then inside the range.
  const Fn ln = [](Real80 t) {
    if (t <= 0) FailsHere();
    return std::log(t);
  };
  EXPECT_EQ(ErrorCodeOf([&] { RombergIntegral(ln, nullptr, -1, 1, 1E-10L); }), 1);
  const Fn undefined = [](Real80) -> Real80 { throw Error(ErrorCode::UndefinedVariable); };
  EXPECT_EQ(ErrorCodeOf([&] { RombergIntegral(undefined, nullptr, 0, 1, 1E-10L); }), 3);
}

TEST(RombergIntegral, AnAccuracyBelowTheRoundingOfTheAbscissasIsAnErrorNotAResult) {
  // Near 1E6 the abscissas are rounded to units of 6E-14, which moves each sample of cos t by
  // as much: no rule meets 1E-15 there, and a wrong value must not pass for one.
  const Fn cosine = [](Real80 t) { return std::cos(t); };
  const Real80 exact = -0.3499935021712929521176524867807714690614L;  // sin 1E6, mpmath
  const Real80 tight = 1E-15L;
  try {
    const Real80 value = RombergIntegral(cosine, nullptr, 0, 1E6L, tight);
    EXPECT_LE(std::fabs(value - exact), tight * (std::fabs(exact) + 1)) << value - exact;
  } catch (const Error& e) {
    EXPECT_TRUE(e.Code() == 22 || e.Code() == 24) << e.Code();
  }
  const Real80 loose = 1E-9L;
  const Real80 value = RombergIntegral(cosine, nullptr, 0, 1E6L, loose);
  EXPECT_LE(std::fabs(value - exact), loose * (std::fabs(exact) + 1)) << value - exact;
}

TEST(RombergIntegral, AnAccuracyTheAbscissasNearASingularityCannotReachIsAnErrorNotAResult) {
  // No abscissa comes nearer 5 than two units of its last place, 2.2E-19, and the integral of
  // 1/sqr(t - 5) over that much is 9E-10; t^-0.99 keeps 100 t^0.01 between 0 and t, about
  // 5E-4 below the nearest abscissa; 0.3 is an abscissa of deep enough pieces.
  struct Case {
    const char* name;
    Fn f;
    Real80 a, b, eps;
    Real80 exact;  // of the integral at a coarser accuracy, 0 when none is asked
    Real80 coarse;
  };
  const Case cases[] = {
      {"1/sqr(t - 5) on [5, 6]",
       [](Real80 t) {
         if (t <= 5) FailsHere();
         return 1 / std::sqrt(t - 5);
       },
       5, 6, 1E-12L, 2, 1E-8L},
      {"t^-0.99 on [0, 1]",
       [](Real80 t) {
         if (t <= 0) FailsHere();
         return std::pow(t, -0.99L);
       },
       0, 1, 1E-6L, 0, 0},
      {"1/sqr abs(t - 0.3) on [0, 1]",
       [](Real80 t) {
         if (t == 0.3L) FailsHere();
         return 1 / std::sqrt(std::fabs(t - 0.3L));
       },
       0, 1, 1E-10L, 0, 0},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(ErrorCodeOf([&] { RombergIntegral(c.f, nullptr, c.a, c.b, c.eps); }), 22) << c.name;
    if (c.coarse > 0) {
      const Real80 value = RombergIntegral(c.f, nullptr, c.a, c.b, c.coarse);
      EXPECT_LE(std::fabs(value - c.exact), c.coarse * (std::fabs(c.exact) + 1)) << c.name;
    }
  }
}

TEST(RombergIntegral, AnIntegralThatDoesNotSettleIsAnErrorWithinTheBudget) {
  // A sawtooth of period 1E-6: a million jumps, far more than the pieces can isolate.
  Counted counted([](Real80 t) { return std::fmod(t * 1E6L, 1) * 1E6L; });
  const int code = ErrorCodeOf([&] { RombergIntegral(counted.f, counted.poll, 0, 1, 1E-18L); });
  EXPECT_TRUE(code == 22 || code == 24) << code;
  EXPECT_LE(counted.evaluations, kRombergEvaluations + kAdaptiveEvaluations);
  EXPECT_EQ(counted.polls, counted.evaluations);
}

TEST(RombergIntegral, ThePollAndTheErrorsOfFReachTheRulesAfterTheTrapezoids) {
  // The trapezoids of these integrands hand over after 49 evaluations; sqr(1-t^2) then settles
  // with the double-exponential rule, abs(t - 0.3) goes on to the adaptive pieces after 116.
  struct Stage {
    const char* name;
    Fn f;
    long long strike;  // the evaluation at which f fails or the poll interrupts
  };
  const Stage stages[] = {
      {"double-exponential rule", [](Real80 t) { return std::sqrt(1 - t * t); }, 100},
      {"adaptive pieces", [](Real80 t) { return std::fabs(t - 0.3L); }, 200},
  };
  for (const Stage& stage : stages) {
    long long calls = 0;
    const Fn failing = [&](Real80 t) -> Real80 {
      if (++calls > stage.strike) throw Error(ErrorCode::IllegalValue);
      return stage.f(t);
    };
    EXPECT_EQ(ErrorCodeOf([&] { RombergIntegral(failing, nullptr, -1, 1, 1E-15L); }), 17)
        << stage.name;
    long long polls = 0;
    const PollCallback abort = [&] {
      if (++polls > stage.strike) throw SilentAbort();
    };
    EXPECT_THROW(RombergIntegral(stage.f, abort, -1, 1, 1E-15L), SilentAbort) << stage.name;
  }
}

TEST(RombergIntegral, ErrorsOfTheFunctionAndThePollPassThrough) {
  const Fn failing = [](Real80 t) -> Real80 {
    if (t > 0.5L) throw Error(ErrorCode::IllegalValue);
    return t;
  };
  EXPECT_EQ(ErrorCodeOf([&] { RombergIntegral(failing, nullptr, 0, 1, 1E-10L); }), 17);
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

TEST(IndexedSum, CountsWholeStepsRelativeToTheirNumberNotToTheIndices) {
  // Large indices with a step they can still resolve: the count is that of the span alone.
  const SumCase cases[] = {
      {1E19L, 1E19L + 10, 1, 11, 11},
      {1E18L, 1E18L + 10, 1, 11, 11},
      {3E17L, 3E17L + 5, 1, 6, 6},
      {-1E19L, -1E19L - 4, -2, 3, 3},
  };
  for (const SumCase& c : cases) {
    Counted counted([](Real80) { return 1; });
    EXPECT_EQ(IndexedSum(counted.f, counted.poll, c.t1, c.t2, c.h), c.expected) << c.t1;
    EXPECT_EQ(counted.evaluations, c.terms) << c.t1;
  }
}

TEST(IndexedSum, SeriesAgainstReference) {
  const Real80 sum = IndexedSum([](Real80 t) { return 1 / (t * t); }, nullptr, 1, 1000, 1);
  // mpmath, 40 digits
  EXPECT_LE(std::fabs(sum - 1.643934566681559803139058023822215590L), 1E-18L);
}

TEST(IndexedSum, RefusesCountsItCannotReach) {
  const Fn f = [](Real80 t) { return t; };
  EXPECT_EQ(ErrorCodeOf([&] { IndexedSum(f, nullptr, 1, 10, 0); }), 42);
  // Adding 1 to 1E20 changes nothing: the last index would never come.
  EXPECT_EQ(ErrorCodeOf([&] { IndexedSum(f, nullptr, 1E20L, 1E20L + 1E5L, 1); }), 42);
  // More steps than can be counted.
  EXPECT_EQ(ErrorCodeOf([&] { IndexedSum(f, nullptr, 0, 1, 1E-19L); }), 42);
  EXPECT_EQ(ErrorCodeOf([&] { IndexedSum(f, nullptr, 0, 1E4000L, 1E-4000L); }), 42);
  EXPECT_EQ(ErrorCodeOf([&] { IndexedSum(f, nullptr, 0, INFINITY, 1); }), 42);
}

// What a sum of f over 1, 2, ..., 10000 ends with, and the last argument f was given: the
// failing term, or the term after which the sum itself failed.
struct SumFailureCase {
  const char* name;
  Fn f;
  const char* outcome;  // "fault", "E<code>" or the sum
  Real80 last;
};

TEST(IndexedSum, FailsAtTheFirstFailingTermOrAdditionWhereverItComes) {
  constexpr Real80 kQuarter = LDBL_MAX / 4;  // five of them overflow
  const auto fail = [] { throw Error(ErrorCode::FunctionDoesNotCompute); };
  const SumFailureCase cases[] = {
      {"error at 5000", [&](Real80 t) { return t == 5000 ? (fail(), t) : t; }, "E24", 5000},
      {"error at the last term", [&](Real80 t) { return t == 10000 ? (fail(), t) : t; }, "E24",
       10000},
      {"not finite at 5000", [](Real80 t) { return t == 5000 ? NAN : t; }, "fault", 5000},
      {"infinite at 1", [](Real80 t) { return t == 1 ? INFINITY : t; }, "fault", 1},
      {"not finite at 5000, error at 6000",
       [&](Real80 t) { return t == 6000   ? (fail(), t)
                              : t == 5000 ? -INFINITY
                                          : t; }, "fault",
       5000},
      {"the sum overflows at 5", [=](Real80) { return kQuarter; }, "fault", 5},
      {"the sum overflows at 5 while f clears the flags",
       [=](Real80) {
         std::feclearexcept(FE_ALL_EXCEPT);
         return kQuarter;
       },
       "fault", 5},
      {"the sum overflows at 5, error at 9000",
       [&](Real80 t) { return t == 9000 ? (fail(), t) : kQuarter; }, "fault", 5},
      {"a flag at 9000, error at 9500",
       [&](Real80 t) {
         if (t == 9000) std::feraiseexcept(FE_DIVBYZERO);
         return t == 9500 ? (fail(), t) : t;
       },
       "E24", 9500},
      // Flags that f leaves behind are its own: once, and at every term.
      {"a flag at 3000",
       [](Real80 t) {
         if (t == 3000) std::feraiseexcept(FE_INVALID);
         return t;
       },
       "50005000", 10000},
      {"a flag at every term",
       [](Real80 t) {
         std::feraiseexcept(FE_OVERFLOW);
         return t;
       },
       "50005000", 10000},
  };
  for (const SumFailureCase& c : cases) {
    Real80 last = 0;
    const Fn f = [&](Real80 t) {
      last = t;
      return c.f(t);
    };
    std::string outcome;
    try {
      char text[32];
      std::snprintf(text, sizeof text, "%.21Lg", IndexedSum(f, nullptr, 1, 10000, 1));
      outcome = text;
    } catch (const Error& e) {
      outcome = "E" + std::to_string(e.Code());
    } catch (const ArithmeticFault&) {
      outcome = "fault";
    }
    EXPECT_EQ(outcome, c.outcome) << c.name;
    EXPECT_EQ(last, c.last) << c.name;
    std::feclearexcept(FE_ALL_EXCEPT);
  }
}

TEST(IndexedSum, BatchesGiveTheSumOfTermsAddedOneByOne) {
  // The same additions in the same order, to the last bit, with a batch that is computed again
  // (a flag left at term 5000) among those that are not.
  const Fn terms = [](Real80 t) { return 1 / (t * t) + std::sin(t) / 7; };
  Real80 expected = 0;
  for (Real80 t = 1; t <= 20000; t += 1)
    expected += terms(t);
  Counted plain(terms);
  EXPECT_EQ(IndexedSum(plain.f, plain.poll, 1, 20000, 1), expected);
  EXPECT_EQ(plain.polls, 20000);
  Counted flagged([&](Real80 t) {
    if (t == 5000) std::feraiseexcept(FE_INVALID);
    return terms(t);
  });
  EXPECT_EQ(IndexedSum(flagged.f, flagged.poll, 1, 20000, 1), expected);
  // Every evaluation is polled, those computed again too.
  EXPECT_EQ(flagged.polls, flagged.evaluations);
  EXPECT_GT(flagged.evaluations, 20000);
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

TEST(BisectZero, ABracketThatNarrowsOntoAPoleIsNoZero) {
  struct PoleCase {
    const char* name;
    Fn f;
    Real80 x1, x2, eps;
  };
  const PoleCase cases[] = {
      {"tan t on [1, 2]", [](Real80 t) { return std::tan(t); }, 1, 2, 1E-15L},
      {"tan t on [1, 2], 1E-6", [](Real80 t) { return std::tan(t); }, 1, 2, 1E-6L},
      {"1/t on [-1, 2.5]", [](Real80 t) { return 1 / t; }, -1, 2.5L, 1E-12L},
      {"1/(t - 0.4)^3 on [0, 1]",
       [](Real80 t) {
         const Real80 d = t - 0.4L;
         return 1 / (d * d * d);
       },
       0, 1, 1E-18L},
      {"sign(t - 0.3)/sqr abs(t - 0.3) on [0, 1]",
       [](Real80 t) {
         const Real80 d = t - 0.3L;
         return (d > 0 ? 1 : -1) / std::sqrt(std::fabs(d));
       },
       0, 1, 1E-15L},
  };
  for (const PoleCase& c : cases) {
    Counted counted(c.f);
    EXPECT_EQ(ErrorCodeOf([&] { BisectZero(counted.f, counted.poll, c.x1, c.x2, c.eps); }), 24)
        << c.name;
  }
}

TEST(BisectZero, ZerosWhereFIsSteepFlatOrJumpsAreStillZeros) {
  struct ZeroCase {
    const char* name;
    Fn f;
    Real80 x1, x2, eps;
    Real80 zero;
  };
  // The zero of atan(1000 (t - 1.5)) e^-25 at the ends is tiny there, far below |f| near the
  // zero of the loose bracket; a jump through 0 is found as before.
  const ZeroCase cases[] = {
      {"tanh(1000 (t - 1.5)) on [1, 2.2]", [](Real80 t) { return std::tanh(1000 * (t - 1.5L)); }, 1,
       2.2L, 1E-15L, 1.5L},
      {"(t - 1.2) exp(-100 (t - 1.2)^2) on [0.7, 2]",
       [](Real80 t) { return (t - 1.2L) * std::exp(-100 * (t - 1.2L) * (t - 1.2L)); }, 0.7L, 2,
       1E-10L, 1.2L},
      {"(t - 1.2)^3 on [0, 2]", [](Real80 t) { return (t - 1.2L) * (t - 1.2L) * (t - 1.2L); }, 0, 2,
       1E-15L, 1.2L},
      {"jump at 0.3 on [0, 1]", [](Real80 t) { return t < 0.3L ? Real80{-1} : Real80{1}; }, 0, 1,
       1E-15L, 0.3L},
      // f is 0 at the upper end, which the first halving drops for the zero at 0.2; the few
      // halvings of a loose accuracy all look back to that end.
      {"(t - 1)(t - 0.2) on [0.1, 1]", [](Real80 t) { return (t - 1) * (t - 0.2L); }, 0.1L, 1,
       1E-2L, 0.2L},
  };
  for (const ZeroCase& c : cases) {
    const Real80 root = BisectZero(c.f, nullptr, c.x1, c.x2, c.eps);
    EXPECT_LE(std::fabs(root - c.zero), 4 * c.eps * (std::fabs(c.zero) + 1)) << c.name;
  }
}

TEST(BisectZero, ChecksAccuracyEndsAndSigns) {
  const Fn f = [](Real80 t) { return t * t - 2; };
  EXPECT_EQ(ErrorCodeOf([&] { BisectZero(f, nullptr, 2, 3, 1E-12L); }), 23);
  EXPECT_EQ(ErrorCodeOf([&] { BisectZero(f, nullptr, 0, 2, 0); }), 22);
  EXPECT_EQ(ErrorCodeOf([&] { BisectZero(f, nullptr, 0, NAN, 1E-12L); }), 42);
  // Values so small that their product underflows still have a sign.
  const Fn tiny = [](Real80 t) { return t * 1E-3000L + 1E-3000L; };
  EXPECT_EQ(ErrorCodeOf([&] { BisectZero(tiny, nullptr, 1, 2, 1E-12L); }), 23);
}

// ---- Ridders' derivative ----

// Evaluations of one tableau that settles: the central differences, then the chords from the
// right and from the left that check them.
constexpr long long kTableauEvaluations = 2 * kRidderSteps + 2 * (kRidderSteps + 1);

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
    EXPECT_LE(counted.evaluations, kTableauEvaluations) << c.name;
    EXPECT_EQ(counted.polls, counted.evaluations) << c.name;
  }
}

struct TroubleCase {
  const char* name;
  Fn f;
  Real80 x, h;
  Real80 exact;  // mpmath, 40 digits, at the 80-bit argument
  Real80 relative;
};

TEST(RidderDerivative, StepsThatCrossTheTroubleShrinkUntilTheTableauSettles) {
  const TroubleCase cases[] = {
      // The first steps reach across the pole at 0.
      {"1/t at 1E-5", [](Real80 t) { return 1 / t; }, 1E-5L, 0.001L,
       -10000000000.0000000001021733492625499784L, 1E-17L},
      // The first step, relative to x, spans 160 periods.
      {"sin t at 1E6", [](Real80 t) { return std::sin(t); }, 1E6L, 0.001L,
       0.9367521275331447869385325350749187757081L, 1E-15L},
      // The first step 151 makes exp vary by 1E131 over the step.
      {"exp t at 150, step 1", [](Real80 t) { return std::exp(t); }, 150, 1,
       1.393709580666379697318341937141457477474E65L, 1E-17L},
      // The bend at 1E-9 lies inside every step but the smallest.
      {"abs(t - 1E-9) at 0", [](Real80 t) { return std::fabs(t - 1E-9L); }, 0, 0.001L, -1, 1E-15L},
  };
  for (const TroubleCase& c : cases) {
    Counted counted(c.f);
    const Real80 d = RidderDerivative(counted.f, counted.poll, c.x, c.h);
    EXPECT_LE(std::fabs(d - c.exact), c.relative * std::fabs(c.exact))
        << c.name << ": " << (d - c.exact) / c.exact;
    EXPECT_GT(counted.evaluations, kTableauEvaluations) << c.name;
    EXPECT_LE(counted.evaluations, kTableauEvaluations * (kRidderRestarts + 1)) << c.name;
    EXPECT_EQ(counted.polls, counted.evaluations) << c.name;
  }
}

TEST(RidderDerivative, ADerivativeThatNeverSettlesIsAnError) {
  // A jump at the argument: the differences grow as the step shrinks.
  Counted sign([](Real80 t) { return t > 0 ? Real80{1} : Real80{-1}; });
  EXPECT_EQ(ErrorCodeOf([&] { RidderDerivative(sign.f, sign.poll, 0, 0.001L); }), 24);
  EXPECT_LE(sign.evaluations, kTableauEvaluations * (kRidderRestarts + 1));
  // An oscillation whose period near the argument (6E-18) no step resolves.
  const Fn wild = [](Real80 t) { return std::sin(1 / t); };
  EXPECT_EQ(ErrorCodeOf([&] { RidderDerivative(wild, nullptr, 1E-9L, 0.001L); }), 24);
  // A step that the arguments near 1E6 cannot tell apart from 0.
  const Fn line = [](Real80 t) { return 2 * t; };
  EXPECT_EQ(ErrorCodeOf([&] { RidderDerivative(line, nullptr, 1E6L, 1E-30L); }), 24);
}

TEST(RidderDerivative, ABendAtTheArgumentIsAnErrorNotTheMeanOfItsSlopes) {
  // The central differences of these settle at once on the mean of the slopes either side.
  struct BendCase {
    const char* name;
    Fn f;
    Real80 x;
  };
  const BendCase cases[] = {
      {"abs t at 0", [](Real80 t) { return std::fabs(t); }, 0},
      {"abs(t - 2) at 2", [](Real80 t) { return std::fabs(t - 2); }, 2},
      {"max(t, 0) at 0", [](Real80 t) { return std::fmax(t, Real80{0}); }, 0},
      {"1E-20 abs t at 0", [](Real80 t) { return 1E-20L * std::fabs(t); }, 0},
      {"abs(t^3 - 1) at 1", [](Real80 t) { return std::fabs(t * t * t - 1); }, 1},
  };
  for (const BendCase& c : cases) {
    Counted counted(c.f);
    EXPECT_EQ(ErrorCodeOf([&] { RidderDerivative(counted.f, counted.poll, c.x, 0.001L); }), 24)
        << c.name;
    EXPECT_LE(counted.evaluations, kTableauEvaluations * (kRidderRestarts + 1)) << c.name;
  }
}

TEST(RidderDerivative, SmoothFunctionsWhoseDerivativeIsZeroAreNotBends) {
  struct FlatCase {
    const char* name;
    Fn f;
    Real80 x;
  };
  const FlatCase cases[] = {
      {"t^2 at 0", [](Real80 t) { return t * t; }, 0},
      {"cos t at 0", [](Real80 t) { return std::cos(t); }, 0},
      // |t|^1.5 has the derivative 0 at 0 from both sides (mpmath).
      {"abs t^1.5 at 0", [](Real80 t) { return std::pow(std::fabs(t), 1.5L); }, 0},
      {"1E30 (t - 1)^2 at 1", [](Real80 t) { return 1E30L * (t - 1) * (t - 1); }, 1},
      // sin t / t is undefined at 0, which the differences never reach.
      {"sin t / t at 0",
       [](Real80 t) {
         if (t == 0) throw Error(ErrorCode::Arithmetic);
         return std::sin(t) / t;
       },
       0},
  };
  for (const FlatCase& c : cases) {
    Counted counted(c.f);
    const Real80 d = RidderDerivative(counted.f, counted.poll, c.x, 0.001L);
    EXPECT_LE(std::fabs(d), 1E-12L) << c.name << ": " << d;
  }
}

TEST(RidderDerivative, AFunctionUndefinedBesideTheArgumentFails) {
  const Fn ln = [](Real80 t) -> Real80 {
    if (t <= 0) throw Error(ErrorCode::Arithmetic);
    return std::log(t);
  };
  // hh = 0.001 * (1 + 0.0005) reaches below 0.
  EXPECT_EQ(ErrorCodeOf([&] { RidderDerivative(ln, nullptr, 0.0005L, 0.001L); }), 1);
  EXPECT_EQ(ErrorCodeOf([&] { RidderDerivative(ln, nullptr, 1, 0); }), 42);
}

}  // namespace
}  // namespace pentro
