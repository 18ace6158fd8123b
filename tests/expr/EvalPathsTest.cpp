// SPDX-License-Identifier: GPL-3.0-or-later
// The fast ways of computing a function of t (the flat step list and its machine code) against
// the checked walk: the same values bit for bit and the same errors.
#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "expr/Calculator.h"
#include "session/Session.h"
#include "base/Exceptions.h"

namespace pentro {
namespace {

using Mode = Evaluator::Mode;

constexpr int kF = tok::kFirstUser;

// What one call of EvalAtT gave.
struct Outcome {
  bool failed = false;
  std::string message;
  Real80Bytes value{};

  bool operator==(const Outcome&) const = default;
};

std::string Describe(const Outcome& o) {
  if (o.failed) return "error: " + o.message;
  std::string hex;
  for (int k = kReal80Bytes - 1; k >= 0; --k) {
    static const char* kDigits = "0123456789abcdef";
    hex += kDigits[o.value[static_cast<std::size_t>(k)] >> 4];
    hex += kDigits[o.value[static_cast<std::size_t>(k)] & 15];
  }
  return "value " + hex;
}

Outcome Call(Calculator& calc, Real80 x) {
  Outcome o;
  try {
    o.value = Real80ToBytes(calc.EvalAtT(x));
  } catch (const BaseException& e) {
    o.failed = true;
    o.message = e.Message();
  }
  return o;
}

void Define(Calculator& calc, int c, const std::string& name, const std::string& body) {
  calc.State().SetUserFunctionName(c, name);
  calc.StoreEdit({body, static_cast<int>(body.size())});
  calc.State().DefineUserFunction(c);
}

// A session whose calculator has variables, user functions, data points, matrices and a
// polynomial, so that every kind of token has something to read; mode says how it computes
// functions of t.
std::unique_ptr<Session> MakeSession(Mode mode) {
  auto session = std::make_unique<Session>();
  Calculator& calc = session->Calc();
  CalcState& s = calc.State();
  s.SetVariable(tok::kFirstLetter, 3);           // A
  s.SetVariable(tok::kFirstLetter + 1, -0.25L);  // B
  s.SetCurrentLine(2);
  Define(calc, kF, "sqo", "t^2-1");
  Define(calc, kF + 1, "hyp", "sqr(1+(sqo(t))^2)/t");
  Define(calc, kF + 2, "sel", "ifp(t, 1/t, t-1)");
  Define(calc, kF + 3, "rnd", "t*ran(1)");
  s.SetCurrentLine(1);
  TDataBuffer& data = session->Engines().Data();
  data.SetPointCount(3);
  data.PutPoint(1, 10, -1);
  data.PutPoint(2, 0.5L, -2);
  data.PutPoint(3, 1E300L, 0);
  LinearAlgebra& linear = session->Engines().Linear();
  linear.Matrix(LinObject::A).Set(1, 2, 7);
  linear.Vector(LinObject::U).Set(1, -3);
  const Real80 coefficients[] = {1, -2, 0.5L};
  linear.SetPolynomial(coefficients);
  calc.Eval().SetMode(mode, 0);
  return session;
}

bool IsSlowDistribution(int code) {
  if (code < tok::kFirstDistribution || code > tok::kLastDistribution) return false;
  const std::string_view name = FixedTokenName(code);
  return name.starts_with("i") || name.ends_with("bet") || name.ends_with("bin");
}

// Random expressions of t in the line syntax. Plain ones use only what the machine code
// computes; the others every kind of token of the function table.
class ExpressionMaker {
 public:
  explicit ExpressionMaker(std::uint64_t seed) : rng_(seed) {}

  std::string Make(bool plain) {
    plain_ = plain;
    return Expr(1 + Pick(4));
  }

  int Pick(int n) { return static_cast<int>(rng_() % static_cast<std::uint64_t>(n)); }

  std::mt19937_64& Rng() { return rng_; }

 private:
  std::string Leaf() {
    static const char* kNumbers[] = {
        "0", "1",    "2",     "3",      "0.5",   "2.5",    "0.1",
        "7", "1E-3", "1E300", "1E-300", "1E900", "1E-900", "1.000000000000000001"};
    static const char* kConstants[] = {"~", "`", "A", "B"};
    switch (Pick(8)) {
      case 0:
      case 1:
      case 2:
      case 3:
        return "t";
      case 4:
      case 5:
        return kNumbers[Pick(std::size(kNumbers))];
      case 6:
        return kConstants[Pick(std::size(kConstants))];
      default:
        return std::string(kNumbers[Pick(4)]) + "t";  // implicit multiplication
    }
  }

  std::string Call(int code, int depth) {
    std::string text = std::string(FixedTokenName(code)) + "(";
    for (int k = 0; k < ArgumentCount(code); ++k)
      text += (k > 0 ? "," : "") + Expr(depth - 1);
    return text + ")";
  }

  std::string Expr(int depth) {
    if (depth <= 0) return Leaf();
    static const char* kBinary[] = {"+", "-", "*", "/", "^"};
    static const int kPlainFunctions[] = {tok::kSqr, tok::kSq, tok::kCu, tok::kAbs, tok::kRcp};
    static const char* kPostfix[] = {"{", "}", "!"};
    const int choice = Pick(plain_ ? 8 : 12);
    switch (choice) {
      case 0:
        return Leaf();
      case 1:
      case 2: {
        // "^" with anything but a literal 2 is a call of the power function.
        const char* op = kBinary[Pick(plain_ ? 4 : 5)];
        return "(" + Expr(depth - 1) + ")" + op + "(" + Expr(depth - 1) + ")";
      }
      case 3:
        // Without parentheses the priorities decide.
        return Leaf() + kBinary[Pick(4)] + Leaf() + kBinary[Pick(4)] + Leaf();
      case 4:
        return Call(kPlainFunctions[Pick(std::size(kPlainFunctions))], depth);
      case 5:
        return std::string(Pick(2) == 0 ? "-" : "+") + "(" + Expr(depth - 1) + ")";
      case 6:
        return "(" + Expr(depth - 1) + ")" + (Pick(2) == 0 ? "^2" : kPostfix[Pick(2)]);
      case 7:
        return Leaf() + "*" + Leaf();
      case 8: {
        // Any function of the table but the user functions, and but the inverse distributions
        // and the beta and binomial ones, which take long at some of the arguments drawn here.
        int code;
        do
          code = tok::kSqr + Pick(tok::kLastDistribution - tok::kSqr + 1);
        while (IsUserFunction(code) || ArgumentCount(code) == 0 || IsSlowDistribution(code));
        return Call(code, depth);
      }
      case 9:
        return Call(tok::kIfz + Pick(3), depth);
      case 10:
        return Call(kF + Pick(4), depth);
      default:
        return "(" + Expr(depth - 1) + ")" + kPostfix[Pick(3)];
    }
  }

  std::mt19937_64 rng_;
  bool plain_ = true;
};

// Arguments that reach every branch: zeros of both signs, the limits of doubles and of results,
// random ones over many magnitudes, and for plain arithmetic infinities and not-a-number (which
// no line can produce without a failure, and which the special functions do not expect).
std::vector<Real80> Arguments(ExpressionMaker& maker, bool plain) {
  std::vector<Real80> x = {2,       0,       -0.0L,   1,       -1,
                           0.5L,    3,       -2.5L,   1E-3L,   10,
                           1E10L,   1E300L,  -1E300L, 1E-300L, 1E400L,
                           1E-400L, 1E4000L, 1E-600L, 1E998L,  3.14159265358979323851L};
  if (plain) {
    x.push_back(std::numeric_limits<Real80>::infinity());
    x.push_back(-std::numeric_limits<Real80>::infinity());
    x.push_back(std::numeric_limits<Real80>::quiet_NaN());
  }
  for (int k = 0; k < 8; ++k) {
    const Real80 mantissa = static_cast<Real80>(maker.Rng()() % 2000001) / 100000 - 10;
    x.push_back(mantissa * std::pow(10.0L, maker.Pick(41) - 20));
  }
  return x;
}

// True when this system lets the evaluator run machine code.
bool NativeCodeAvailable() {
  auto session = MakeSession(Mode::kNative);
  Calculator& calc = session->Calc();
  EditText edit{"t+1", 0};
  calc.PrepareLineAsFunction(edit);
  calc.EvalAtT(1);
  calc.EvalAtT(2);
  return calc.Eval().RunsNative();
}

TEST(EvaluatorPaths, StepsAndMachineCodeAgreeWithTheWalk) {
  std::unique_ptr<Session> sessions[] = {MakeSession(Mode::kWalk), MakeSession(Mode::kSteps),
                                         MakeSession(Mode::kNative)};
  Calculator& walk = sessions[0]->Calc();
  Calculator& steps = sessions[1]->Calc();
  Calculator& native = sessions[2]->Calc();
  ExpressionMaker maker(20261221);
  int prepared = 0;
  int ranNative = 0;
  int ranNativeWithCalls = 0;
  int plainPrepared = 0;
  for (int n = 0; n < 8000; ++n) {
    const bool plain = n % 2 == 0;
    const std::string text = maker.Make(plain);
    const int angleMode = maker.Pick(4) == 0 ? 1 : 0;
    const std::vector<Real80> arguments = Arguments(maker, plain);
    bool ok = true;
    for (auto& session : sessions) {
      session->Calc().State().angleMode = static_cast<std::uint8_t>(angleMode);
      session->Engines().Generator().Reseed(n);
      EditText edit{text, 0};
      try {
        session->Calc().PrepareLineAsFunction(edit);
      } catch (const Error&) {
        ok = false;
      }
    }
    if (!ok) continue;
    ++prepared;
    if (plain) ++plainPrepared;
    for (Real80 x : arguments) {
      const Outcome expected = Call(walk, x);
      const Outcome bySteps = Call(steps, x);
      const Outcome byCode = Call(native, x);
      ASSERT_EQ(bySteps, expected) << text << " at " << static_cast<double>(x) << ": steps "
                                   << Describe(bySteps) << ", walk " << Describe(expected);
      ASSERT_EQ(byCode, expected) << text << " at " << static_cast<double>(x) << ": code "
                                  << Describe(byCode) << ", walk " << Describe(expected);
    }
    if (native.Eval().RunsNative()) ++(plain ? ranNative : ranNativeWithCalls);
  }
  EXPECT_GT(prepared, 7000);
  // Most plain functions run as machine code wherever the system gives executable memory...
  if (NativeCodeAvailable()) {
    EXPECT_GT(ranNative, plainPrepared * 3 / 4);
    // and so do many of the others, calling the functions of the table.
    EXPECT_GT(ranNativeWithCalls, (prepared - plainPrepared) / 4);
  }
}

// Functions whose failures hide from a test of the result alone, and results at the edges of
// the limits.
TEST(EvaluatorPaths, MachineCodeFindsEveryFailureTheWalkFinds) {
  struct Case {
    const char* text;
    Real80 x;
    const char* message;  // "" when a value comes out
  };
  constexpr Real80 kInf = std::numeric_limits<Real80>::infinity();
  const Case cases[] = {
      {"1/(1/(t-2))", 2, "Arithmetic error in \"/\""},  // 1/inf is 0: the division by 0 counts
      {"3-1/(t*1E900*1E900)", 1E4000L, "Arithmetic error in \"*\""},  // the overflow counts
      {"t*1E300", 1E400L, ""},    // beyond doubles, within the limits
      {"t*1E-300", 1E-400L, ""},  // below doubles, above the zero limit
      {"-t*t", 1E-600L, ""},      // below the zero limit: +0
      {"t*0", -1, ""},            // -0 becomes +0
      {"t*10", 1E998L, "Result out of range"},
      {"1/t", kInf, ""},  // 0 without a failure
      {"t-t", kInf, "Arithmetic error in \"-\""},
      {"sqr(t)+1", -1, "Arithmetic error in \"sqr\""},
      {"rcp(t-2)", 2, "Arithmetic error in \"rcp\""},
      {"t/(t-1)", 1, "Arithmetic error in \"/\""},
      {"(t-1)/t", 1, ""},  // a zero quotient without a failure
      // Code that calls only exact functions reads no flag either.
      {"exp(t)", 12000, "Arithmetic error in \"exp\""},
      {"1/exp(t)+1", 12000, "Arithmetic error in \"exp\""},  // the overflow counts
      {"exp(t)-exp(t)", 12000, "Arithmetic error in \"exp\""},
      {"sin(exp(t))", 12000, "Arithmetic error in \"exp\""},
      {"atan(1/(t-2))", 2, "Arithmetic error in \"/\""},
      {"ln(t)*2", 0, "Arithmetic error in \"ln\""},
      {"sin(t)+ln(t-2)", 1, "Arithmetic error in \"ln\""},
      {"sin(t)", kInf, "Arithmetic error in \"sin\""},
      {"exp(t)*1E-4000", 11000, ""},  // beyond doubles, within the limits
      {"exp(t)", -12000, ""},         // below the zero limit: +0
  };
  for (const Case& c : cases) {
    auto walkSession = MakeSession(Mode::kWalk);
    auto nativeSession = MakeSession(Mode::kNative);
    Calculator& walk = walkSession->Calc();
    Calculator& native = nativeSession->Calc();
    for (Calculator* calc : {&walk, &native}) {
      EditText edit{c.text, 0};
      calc->PrepareLineAsFunction(edit);
      calc->EvalAtT(3);  // primes the plan; the machine code comes after it
    }
    const Outcome expected = Call(walk, c.x);
    EXPECT_EQ(expected.failed, *c.message != 0) << c.text;
    if (expected.failed) {
      EXPECT_EQ(expected.message, c.message) << c.text;
    }
    const Outcome byCode = Call(native, c.x);
    EXPECT_EQ(byCode, expected) << c.text << ": " << Describe(byCode) << ", walk "
                                << Describe(expected);
    // After a failure the next call is computed as before.
    EXPECT_EQ(Call(native, 3), Call(walk, 3)) << c.text;
  }
}

// Engines that note whether a function got a value that is not finite.
class WatchingEngines : public FunctionEngines {
 public:
  Real80 Special(int, Real80 a, Real80 b, Real80 c) override {
    if (IsNotFinite(a) || IsNotFinite(b) || IsNotFinite(c)) sawNotFinite = true;
    return a + b + c;
  }
  bool sawNotFinite = false;
};

TEST(EvaluatorPaths, StepsHandNoFailedValueToAFunction) {
  auto engines = std::make_unique<WatchingEngines>();
  WatchingEngines* watch = engines.get();
  Calculator calc(std::move(engines));
  calc.Eval().SetMode(Mode::kSteps, 0);
  // The steps compute without looking at the flags: the not-a-number of the square root would
  // reach the Gaussian integral, which may never return from it; the walk stops at the root.
  EditText edit{"agau(sqr(t),0,1)+1", 0};
  calc.PrepareLineAsFunction(edit);
  EXPECT_EQ(calc.EvalAtT(4), 4);
  EXPECT_EQ(calc.EvalAtT(9), 5);
  try {
    calc.EvalAtT(-1);
    FAIL();
  } catch (const Error& e) {
    EXPECT_EQ(e.Message(), "Arithmetic error in \"sqr\"");
  }
  EXPECT_FALSE(watch->sawNotFinite);
  EXPECT_EQ(calc.EvalAtT(16), 6);
}

TEST(EvaluatorPaths, MachineCodeFollowsAChangeOfTheAngleMode) {
  auto walkSession = MakeSession(Mode::kWalk);
  auto nativeSession = MakeSession(Mode::kNative);
  Calculator& walk = walkSession->Calc();
  Calculator& native = nativeSession->Calc();
  for (Calculator* calc : {&walk, &native}) {
    EditText edit{"sin t+atan(t/7)", 0};
    calc->PrepareLineAsFunction(edit);
  }
  for (int i = 0; i < 60; ++i) {
    const auto mode = static_cast<std::uint8_t>(i / 20 % 2);
    walk.State().angleMode = mode;
    native.State().angleMode = mode;
    const Real80 x = 0.37L * i;
    EXPECT_EQ(Call(native, x), Call(walk, x)) << i;
  }
  if (NativeCodeAvailable()) {
    EXPECT_TRUE(native.Eval().RunsNative());
  }
}

TEST(EvaluatorPaths, TooDeepForTheRegistersStaysWithTheSteps) {
  auto session = MakeSession(Mode::kNative);
  Calculator& calc = session->Calc();
  // Each level keeps a product waiting while the next one is computed.
  std::string deep = "t*t";
  for (int k = 0; k < 8; ++k)
    deep = "t*t+(" + deep + ")";
  EditText edit{deep, 0};
  calc.PrepareLineAsFunction(edit);
  const Real80 first = calc.EvalAtT(2);
  EXPECT_EQ(calc.EvalAtT(2), first);
  EXPECT_EQ(first, 36);
  EXPECT_FALSE(calc.Eval().RunsNative());
  EditText shallow{"t*t+(t*t+(t*t))", 0};
  calc.PrepareLineAsFunction(shallow);
  calc.EvalAtT(2);
  EXPECT_EQ(calc.EvalAtT(2), 12);
}

// Sums of four kinds at once: four long double values the compiler may keep in the registers
// below the argument of every inline call.
struct Sums {
  Real80 plain = 0, weighted = 0, squares = 0, alternating = 0;
  bool operator==(const Sums&) const = default;
};

Sums SumOver(Calculator& calc) {
  Sums s;
  for (int i = 0; i < 64; ++i) {
    const Real80 x = 0.25L * i - 3;
    const Real80 y = calc.EvalAtT(x);
    s.plain += y;
    s.weighted += y * x;
    s.squares += y * y;
    s.alternating = y - s.alternating;
  }
  return s;
}

TEST(EvaluatorPaths, LightMachineCodeLeavesTheCallersRegistersAlone) {
  // Each of these needs every register light code may fill; the last is too deep for it.
  for (const char* text :
       {"sqr(1+t^2)/(1+t*t)", "t*t+(t*t+(t+1))", "cu(t)-t/3", "t*t+(t*t+(t*t+(t*t)))"}) {
    auto walkSession = MakeSession(Mode::kWalk);
    auto nativeSession = MakeSession(Mode::kNative);
    Calculator& walk = walkSession->Calc();
    Calculator& native = nativeSession->Calc();
    for (Calculator* calc : {&walk, &native}) {
      EditText edit{text, 0};
      calc->PrepareLineAsFunction(edit);
    }
    const Sums expected = SumOver(walk);
    EXPECT_FALSE(IsNotFinite(expected.plain)) << text;
    EXPECT_EQ(SumOver(native), expected) << text;
    EXPECT_EQ(SumOver(native), expected) << text;
  }
}

TEST(EvaluatorPaths, DistributionFunctionsGetTheirArgumentsInOrder) {
  // Distinct arguments, so that an exchange of two shows; references from mpmath.
  struct Case {
    const char* line;
    Real80 t;
    Real80 expected;  // 0 with a message
    const char* message;
  };
  const Case cases[] = {
      {"pbet(t,2,3)", 0.3L, 0.3483L, ""},
      {"fchi(t,3)", 2, 0.207553748710297351670134124721L, ""},
      {"qgau(t,2,3)", 0.3L, 0.714529664098555992361104724836L, ""},
      {"psne(t,3,4)", 1.5L, 0.657112091361414250052954186287L, ""},
      {"pgam(t,3)", 2.5L, 0.456186884116670482001872531655L, ""},
      {"ipgau(t,0,1)", 1.5L, 0, "Illegal argument in \"ipgau\""},
      {"1+pbet(0.5,t,-1)", 2, 0, "Illegal argument in \"pbet\""},
  };
  for (Mode mode : {Mode::kWalk, Mode::kSteps, Mode::kNative}) {
    auto session = MakeSession(mode);
    Calculator& calc = session->Calc();
    for (const Case& c : cases) {
      EditText edit{c.line, 0};
      calc.PrepareLineAsFunction(edit);
      // Often enough for the steps and the machine code to take over.
      for (int k = 0; k < 20; ++k) {
        const Outcome o = Call(calc, c.t);
        if (*c.message != 0) {
          EXPECT_EQ(o.message, c.message) << c.line;
          continue;
        }
        ASSERT_FALSE(o.failed) << c.line << ": " << o.message;
        const Real80 v = calc.EvalAtT(c.t);
        EXPECT_NEAR(static_cast<double>((v - c.expected) / c.expected), 0, 1E-17) << c.line;
      }
    }
  }
}

TEST(EvaluatorPaths, PollIsCalledEveryFewStepsAndMayEndTheComputation) {
  Calculator calc;
  int polls = 0;
  calc.Eval().SetPoll([&polls] { ++polls; }, 100);
  EditText edit{"t^2+3t-1", 0};
  calc.PrepareLineAsFunction(edit);
  for (int i = 0; i < 1000; ++i)
    calc.EvalAtT(i);
  // Five nodes per call, whichever way they are computed.
  EXPECT_GE(polls, 45);
  EXPECT_LE(polls, 50);
  calc.Eval().SetPoll([] { throw SilentAbort(); }, 1);
  EXPECT_THROW(calc.EvalAtT(1), SilentAbort);
  calc.Eval().SetPoll(nullptr);
  EXPECT_EQ(calc.EvalAtT(2), 9);
}

}  // namespace
}  // namespace pentro
