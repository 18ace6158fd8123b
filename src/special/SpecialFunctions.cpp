#include "special/SpecialFunctions.h"

#include <cmath>
#include <utility>

#include "base/Exceptions.h"
#include "special/GammaFunctions.h"

namespace pentro {

namespace {

// Half a unit in the last place of an extended value near 1.
constexpr Real80 kHalfUlp = 1.0L / 18446744073709551616.0L;
// Two units in the last place: successive values of a continued fraction this close are
// rounding noise.
constexpr Real80 kNoiseFloor = 8 * kHalfUlp;
// No series or continued fraction of a shape up to kMaxShape needs this many steps; a loop that
// reaches it would never converge.
constexpr long kMaxIterations = 100000000;

// Stops a continued fraction once its change is rounding noise, or once the rest, estimated from
// the geometric decrease of the last changes, has been below half an ulp twice running (its
// convergence can slow down abruptly, so one estimate alone is not trusted).
class ConvergenceTest {
 public:
  bool Done(Real80 value, Real80 previous) {
    const Real80 change = std::fabs(value - previous);
    const Real80 scale = std::fabs(value);
    const bool small = change < last_ && change * change < kHalfUlp * scale * (last_ - change);
    const bool done = change <= kNoiseFloor * scale || (small && lastSmall_);
    last_ = change;
    lastSmall_ = small;
    return done;
  }

 private:
  Real80 last_ = 0;
  bool lastSmall_ = false;
};

// Raises the arithmetic fault of a loop that would never converge.
void CountIteration(long& n) {
  if (++n > kMaxIterations) throw ArithmeticFault();
}

}  // namespace

void SpecialFunctions::SetPoll(PollCallback poll) {
  poll_ = std::move(poll);
}

void SpecialFunctions::Tick() {
  if (++ticks_ % kPollInterval == 0 && poll_) poll_();
}

Real80 SpecialFunctions::Gamma(Real80 x) const {
  return pentro::Gamma(x);
}

Real80 SpecialFunctions::LnGamma(Real80 x) const {
  return pentro::LnGamma(x);
}

Real80 SpecialFunctions::Factorial(Real80 x) const {
  return pentro::Factorial(x);
}

Real80 SpecialFunctions::Beta(Real80 a, Real80 b) const {
  return pentro::Beta(a, b);
}

Real80 SpecialFunctions::Combinations(Real80 n, Real80 k) const {
  return pentro::Combinations(n, k);
}

Real80 SpecialFunctions::GammaP(Real80 a, Real80 x) {
  return GammaPQ(a, x).lower;
}

Real80 SpecialFunctions::GammaQ(Real80 a, Real80 x) {
  return GammaPQ(a, x).upper;
}

Real80 SpecialFunctions::SmallShapeUpper(Real80 a, Real80 x, Real80 lnx) {
  // Q = 1 - x^a/gamma(1 + a) (1 + a S), S = sum over n >= 1 of (-x)^n / (n! (a + n)); the leading
  // 1 - x^a/gamma(1 + a) is an expm1, so nothing cancels when a is small.
  const Real80 l = a * lnx - LnGamma1p(a);
  Real80 sum = 0;
  Real80 term = 1;
  for (int n = 1; n < 100; ++n) {
    term *= -x / n;
    const Real80 part = term / (a + n);
    sum += part;
    if (std::fabs(part) < 1E-21L * std::fabs(sum)) break;
  }
  return -std::expm1(l) - std::exp(l) * a * sum;
}

Tails SpecialFunctions::GammaPQ(Real80 a, Real80 x) {
  if (x < 0) throw Arg_Exception();
  // ln 0 is a division by zero; an infinite x has no prefactor.
  if (x == 0 || !std::isfinite(x)) throw ArithmeticFault();
  if (a > kMaxShape) throw Arg_Exception();
  if (!gammaP_.hasX || x != gammaP_.lastX) {
    const Real80 lnx = std::log(x);
    gammaP_.lastX = x;
    gammaP_.lnX = lnx;
    gammaP_.hasX = true;
  }
  if (!gammaP_.hasA || a != gammaP_.lastA) {
    const GammaShapeTerm shape = GammaShape(a);
    gammaP_.lastA = a;
    gammaP_.shapeA = shape;
    gammaP_.hasA = true;
  }
  const Real80 pre = GammaPrefix(gammaP_.shapeA, a, x, gammaP_.lnX);
  const bool smallShape = a > 0 && a < 1;
  long n = 0;

  if (x < a + 1 && !(smallShape && x >= 1)) {
    // Series of P; its terms fall steadily once ap > x, so the rest after a term del is below
    // del x / (ap + 1 - x).
    Real80 ap = a;
    Real80 del = 1 / a;
    Real80 sum = del;
    for (;;) {
      ap += 1;
      del = del * x / ap;
      sum += del;
      Tick();
      if (std::fabs(del) * x < kHalfUlp * std::fabs(sum) * (ap + 1 - x)) break;
      CountIteration(n);
    }
    const Real80 lower = sum * pre;
    if (smallShape) return {lower, SmallShapeUpper(a, x, gammaP_.lnX)};
    return {lower, 1 - lower};
  }

  // Continued fraction of Q.
  Real80 gold = 0;
  Real80 a0 = 1;
  Real80 a1 = x;
  Real80 b0 = 0;
  Real80 b1 = 1;
  Real80 fac = 1;
  Real80 g = 0;
  ConvergenceTest test;
  for (long k = 1;; ++k) {
    const Real80 ana = k - a;
    a0 = (a1 + a0 * ana) * fac;
    b0 = (b1 + b0 * ana) * fac;
    const Real80 anf = k * fac;
    a1 = x * a0 + anf * a1;
    b1 = x * b0 + anf * b1;
    Tick();
    if (a1 != 0) {
      fac = 1 / a1;
      g = b1 * fac;
      if (test.Done(g, gold)) break;
      gold = g;
    }
    CountIteration(n);
  }
  const Real80 upper = g * pre;
  return {1 - upper, upper};
}

Real80 SpecialFunctions::BetaI(Real80 a, Real80 b, Real80 x) {
  return BetaPair(a, b, x, 1 - x).lower;
}

Real80 SpecialFunctions::BetaIC(Real80 a, Real80 b, Real80 x) {
  return BetaPair(a, b, x, 1 - x).upper;
}

Tails SpecialFunctions::BetaPair(Real80 a, Real80 b, Real80 x, Real80 y) {
  if (x < 0 || x > 1) throw Arg_Exception();
  if (x == 0) return {0, 1};
  // x may round to 1 while y still holds the small complement.
  if (y <= 0) return {1, 0};
  if (a > kMaxShape || b > kMaxShape) throw Arg_Exception();
  const bool exchanged = x > (a + 1) / (a + b + 2);
  if (exchanged) {
    std::swap(a, b);
    std::swap(x, y);
  }
  if (!betaI_.hasX || x != betaI_.lastX || y != betaI_.lastY) {
    const Real80 lnx = LnOfSide(x, y);
    const Real80 lny = LnOfSide(y, x);
    betaI_.lastX = x;
    betaI_.lastY = y;
    betaI_.lnX = lnx;
    betaI_.ln1mX = lny;
    betaI_.hasX = true;
  }
  if (!betaI_.hasAB || a != betaI_.lastA || b != betaI_.lastB) {
    const BetaShapeTerm shape = BetaShape(a, b);
    betaI_.lastA = a;
    betaI_.lastB = b;
    betaI_.shapeAB = shape;
    betaI_.hasAB = true;
  }
  const Real80 pre =
      std::exp(LnBetaPrefix(betaI_.shapeAB, a, b, x, y, betaI_.lnX, betaI_.ln1mX)) / a;

  Real80 am = 1;
  Real80 bm = 1;
  Real80 az = 1;
  const Real80 qab = a + b;
  const Real80 qap = a + 1;
  const Real80 qam = a - 1;
  Real80 bz = 1 - qab * x / qap;
  ConvergenceTest test;
  long n = 0;
  for (long m = 1;; ++m) {
    const Real80 tem = 2 * static_cast<Real80>(m);
    Real80 d = m * (b - m) * x / ((qam + tem) * (a + tem));
    const Real80 ap = az + d * am;
    const Real80 bp = bz + d * bm;
    d = -(a + m) * (qab + m) * x / ((a + tem) * (qap + tem));
    const Real80 app = ap + d * az;
    const Real80 bpp = bp + d * bz;
    const Real80 aold = az;
    am = ap / bpp;
    bm = bp / bpp;
    az = app / bpp;
    bz = 1;
    Tick();
    if (test.Done(az, aold)) break;
    CountIteration(n);
  }
  const Real80 r = pre * az;
  if (exchanged) return {1 - r, r};
  return {r, 1 - r};
}

}  // namespace pentro
