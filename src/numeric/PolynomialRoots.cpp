#include "numeric/PolynomialRoots.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "base/Exceptions.h"
#include "numlib/FpFlags.h"

namespace pentro {

namespace {

constexpr Real80 kThird = 0.33333333333333333334L;
constexpr Real80 kNinth = 0.11111111111111111111L;
constexpr Real80 kFiftyFourth = 0.018518518518518518519L;
constexpr Real80 kTwoPi = 2 * std::numbers::pi_v<Real80>;
constexpr Real80 kHalfSqrt3 = std::numbers::sqrt3_v<Real80> * 0.5L;

void CheckLeading(Real80 lead) {
  if (lead == 0) throw Error(ErrorCode::IllegalCoefficients);
}

// The solvers below, without the floating-point check, which the public entries make once.

int Linear(Real80 a1, Real80 a0, std::span<Real80> roots) {
  CheckLeading(a1);
  roots[0] = -a0 / a1;
  return 1;
}

int Quadratic(Real80 a, Real80 b, Real80 c, std::span<Real80> roots) {
  CheckLeading(a);
  if (c == 0) {
    roots[0] = 0;
    return Linear(a, b, roots.subspan(1)) + 1;
  }
  const Real80 d = b * b - 4 * a * c;
  Real80 e = std::sqrt(std::fabs(d));
  if (d > 0) {
    // q takes the sign that avoids cancellation; the second root comes from the product c/a.
    if (b < 0) e = -e;
    const Real80 q = -(b + e) / 2;
    roots[0] = q / a;
    roots[1] = c / q;
    return 2;
  }
  if (d == 0) {
    roots[0] = b * -0.5L / a;
    roots[1] = roots[0];
    return 2;
  }
  roots[0] = b * -0.5L / a;
  roots[1] = std::fabs(e * 0.5L / a);
  return 0;
}

int Cubic(Real80 a3, Real80 a2, Real80 a1, Real80 a0, std::span<Real80> roots) {
  CheckLeading(a3);
  if (a0 == 0) {
    roots[0] = 0;
    return Quadratic(a3, a2, a1, roots.subspan(1)) + 1;
  }
  const Real80 a = a2 / a3;
  const Real80 b = a1 / a3;
  const Real80 c = a0 / a3;
  const Real80 shift = a * kThird;
  const Real80 q = (a * a - 3 * b) * kNinth;
  const Real80 r = (2 * a * a * a - 9 * a * b + 27 * c) * kFiftyFourth;
  const Real80 d = r * r - q * q * q;
  if (d > 0) {
    Real80 big = std::cbrt(std::fabs(r) + std::sqrt(d));
    if (r > 0) big = -big;
    const Real80 small = q / big;
    const Real80 s = big + small;
    roots[0] = s - shift;
    roots[1] = -s / 2 - shift;
    roots[2] = std::fabs(big - small) * kHalfSqrt3;
    return 1;
  }
  // Three real roots. D <= 0 needs Q >= 0; Q = 0 (then R = 0 too) is a triple root, for which
  // the quotient below would be 0/0.
  if (q <= 0) {
    roots[0] = roots[1] = roots[2] = -shift;
    return 3;
  }
  // Rounding near the boundary between the branches can carry the quotient just beyond 1.
  const Real80 ratio = std::clamp(r / (q * std::sqrt(q)), Real80{-1}, Real80{1});
  const Real80 theta = std::acos(ratio);
  const Real80 m = -2 * std::sqrt(q);
  roots[0] = m * std::cos(theta / 3) - shift;
  roots[1] = m * std::cos((theta + kTwoPi) / 3) - shift;
  roots[2] = m * std::cos((theta - kTwoPi) / 3) - shift;
  return 3;
}

int Quartic(Real80 a4, Real80 a3, Real80 a2, Real80 a1, Real80 a0, std::span<Real80> roots) {
  CheckLeading(a4);
  if (a0 == 0) {
    roots[0] = 0;
    return Cubic(a4, a3, a2, a1, roots.subspan(1)) + 1;
  }
  const Real80 a = a3 / a4;
  const Real80 b = a2 / a4;
  const Real80 c = a1 / a4;
  const Real80 d = a0 / a4;
  const Real80 s = a * -0.25L;
  // t = y + s removes the cubic term: y^4 + p y^2 + q y + r = 0.
  const Real80 p = (3 * a + 6 * s) * s + b;
  const Real80 q = (2 * b + (3 * a + 4 * s) * s) * s + c;
  const Real80 r = (((a + s) * s + b) * s + c) * s + d;

  if (q == 0) {
    // Biquadratic: a quadratic in z = y^2.
    std::array<Real80, 2> z{};
    const int k = Quadratic(1, p, r, z);
    if (k > 0) {
      if (z[0] < z[1]) std::swap(z[0], z[1]);
      int count = 0;
      for (int i = 0; i < 2; ++i) {
        const Real80 w = std::sqrt(std::fabs(z[i]));
        if (z[i] >= 0) {
          roots[2 * i] = s + w;
          roots[2 * i + 1] = s - w;
          count += 2;
        } else {
          roots[2 * i] = s;
          roots[2 * i + 1] = w;
        }
      }
      return count;
    }
    const Real80 rho = std::sqrt(std::sqrt(z[0] * z[0] + z[1] * z[1]));
    const Real80 phi = 0.5L * std::atan2(z[1], z[0]);
    roots[0] = s + rho * std::cos(phi);
    roots[1] = rho * std::sin(phi);
    roots[2] = s - rho * std::cos(phi);
    roots[3] = rho * std::sin(phi);
    return 0;
  }

  // Ferrari: y^4 + p y^2 + q y + r = (y^2 + w y + alpha)(y^2 - w y + beta) with m = w^2 a root
  // of the resolvent cubic.
  std::array<Real80, 3> cubic{};
  const int real = Cubic(1, 2 * p, p * p - 4 * r, -q * q, cubic);
  Real80 m = cubic[0];
  if (real == 3) m = std::max({cubic[0], cubic[1], cubic[2]});
  if (!(m > 0)) throw Error(ErrorCode::QuarticProblems);
  const Real80 w = std::sqrt(m);
  std::array<Real80, 2> first{};
  std::array<Real80, 2> second{};
  const int kA = Quadratic(1, w, (p + m - q / w) / 2, first);
  const int kB = Quadratic(1, -w, (p + m + q / w) / 2, second);
  // Real roots move by s; of a complex pair only the real part does.
  first[0] += s;
  if (kA == 2) first[1] += s;
  second[0] += s;
  if (kB == 2) second[1] += s;
  if (kA == 2) {
    roots[0] = first[0];
    roots[1] = first[1];
    roots[2] = second[0];
    roots[3] = second[1];
  } else {
    roots[0] = second[0];
    roots[1] = second[1];
    roots[2] = first[0];
    roots[3] = first[1];
  }
  return kA + kB;
}

// Runs a solver and turns a floating-point failure anywhere in it into ArithmeticFault.
template <class Solver>
int Checked(Solver&& solve) {
  return FpGuarded(std::forward<Solver>(solve));
}

}  // namespace

int SolveLinear(Real80 a1, Real80 a0, std::span<Real80> roots) {
  return Checked([&] { return Linear(a1, a0, roots); });
}

int SolveQuadratic(Real80 a, Real80 b, Real80 c, std::span<Real80> roots) {
  return Checked([&] { return Quadratic(a, b, c, roots); });
}

int SolveCubic(Real80 a3, Real80 a2, Real80 a1, Real80 a0, std::span<Real80> roots) {
  return Checked([&] { return Cubic(a3, a2, a1, a0, roots); });
}

int SolveQuartic(Real80 a4, Real80 a3, Real80 a2, Real80 a1, Real80 a0, std::span<Real80> roots) {
  return Checked([&] { return Quartic(a4, a3, a2, a1, a0, roots); });
}

int SolvePolynomial(int n, const PolynomialCoefficients& c, RootSlots& roots) {
  switch (n) {
    case 1:
      return SolveLinear(c[1], c[0], roots);
    case 2:
      return SolveQuadratic(c[2], c[1], c[0], roots);
    case 3:
      return SolveCubic(c[3], c[2], c[1], c[0], roots);
    case 4:
      return SolveQuartic(c[4], c[3], c[2], c[1], c[0], roots);
    default:
      return 0;
  }
}

}  // namespace pentro
