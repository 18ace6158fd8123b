// SPDX-License-Identifier: GPL-3.0-or-later
#include "numeric/PolynomialRoots.h"

#include <algorithm>
#include <cmath>
#include <complex>
#include <limits>
#include <numbers>

#include "base/Exceptions.h"
#include "numeric/PolynomialNewton.h"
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

using Complex80 = std::complex<Real80>;

// The closed form of degree n (1 .. 4) on c[0 .. n], c[k] multiplying t^k.
int ClosedForm(std::span<const Real80> c, std::span<Real80> roots) {
  switch (c.size() - 1) {
    case 1:
      return Linear(c[1], c[0], roots);
    case 2:
      return Quadratic(c[2], c[1], c[0], roots);
    case 3:
      return Cubic(c[3], c[2], c[1], c[0], roots);
    default:
      return Quartic(c[4], c[3], c[2], c[1], c[0], roots);
  }
}

// Roots as a set: the real ones, and one root (im > 0) of each conjugate pair.
struct RootSet {
  std::array<Real80, kMaxRootDegree> real{};
  std::array<Complex80, kMaxRootDegree / 2> pairs{};
  int realCount = 0;
  int pairCount = 0;

  int Items() const { return realCount + pairCount; }
  Complex80 Item(int i) const { return i < realCount ? Complex80(real[i]) : pairs[i - realCount]; }

  // The sum of the relative backward errors of the roots on P; of the real roots from
  // compensated sums when sharp.
  Real80 Residuals(std::span<const Real80> c, bool sharp) const {
    Real80 sum = 0;
    for (int i = 0; i < realCount; ++i)
      sum += sharp ? RealRootResidual(c, real[i]) : RootResidual(c, real[i]);
    for (int i = 0; i < pairCount; ++i)
      sum += RootResidual(c, pairs[i]);
    return sum;
  }

  // True when the roots make up P: the coefficients of the product of their factors match
  // c[k] / c[n] within the rounding of that product (measured on the product of the factors
  // with every sign made positive). A set in which one root stands twice for two roots, or has
  // lost one, fails here however small its residuals are.
  bool MakesUp(std::span<const Real80> c) const {
    const int n = static_cast<int>(c.size()) - 1;
    std::array<Real80, kMaxRootDegree + 1> product{1};
    std::array<Real80, kMaxRootDegree + 1> bound{1};
    int degree = 0;
    // Multiplies the product by the factor t + gamma (by = 1) or t^2 + beta t + gamma (by = 2),
    // and the bound by the same factor with positive coefficients.
    const auto multiply = [&](int by, Real80 beta, Real80 gamma) {
      std::array<Real80, kMaxRootDegree + 1> p{};
      std::array<Real80, kMaxRootDegree + 1> b{};
      for (int k = 0; k <= degree; ++k) {
        p[k + by] += product[k];
        b[k + by] += bound[k];
        if (by == 2) {
          p[k + 1] += beta * product[k];
          b[k + 1] += std::fabs(beta) * bound[k];
        }
        p[k] += gamma * product[k];
        b[k] += std::fabs(gamma) * bound[k];
      }
      degree += by;
      product = p;
      bound = b;
    };
    for (int i = 0; i < realCount; ++i)
      multiply(1, 0, -real[i]);
    for (int i = 0; i < pairCount; ++i)
      multiply(2, -2 * pairs[i].real(), std::norm(pairs[i]));
    if (degree != n) return false;
    constexpr Real80 kRootsRounding = 0x1p-57L;     // 64 units of 2^-63
    constexpr Real80 kQuotientRounding = 0x1p-62L;  // the rounding of c[k] / c[n]
    for (int k = 0; k < n; ++k) {
      const Real80 monic = c[k] / c[n];
      if (std::fabs(product[k] - monic) >
          kRootsRounding * bound[k] + kQuotientRounding * std::fabs(monic))
        return false;
    }
    return true;
  }
};

// The slots of a solver as a root set.
RootSet FromSlots(std::span<const Real80> slots, int real, int degree) {
  RootSet set;
  for (int i = 0; i < real; ++i)
    set.real[set.realCount++] = slots[i];
  for (int i = real; i + 1 < degree; i += 2)
    set.pairs[set.pairCount++] = Complex80(slots[i], slots[i + 1]);
  return set;
}

// Every root polished in place by Newton's method on P.
RootSet PolishedInPlace(std::span<const Real80> c, RootSet set) {
  for (int i = 0; i < set.realCount; ++i)
    set.real[i] = PolishRealRoot(c, set.real[i]);
  for (int i = 0; i < set.pairCount; ++i) {
    const Complex80 z = PolishComplexRoot(c, set.pairs[i]);
    set.pairs[i] = Complex80(z.real(), std::fabs(z.imag()));
  }
  return set;
}

// The roots one at a time, largest first: the closed form of the polynomial left so far gives
// its largest root (or pair) to nearly full precision relative to itself, Newton's method
// polishes it, and dividing it out from the constant term up (stable for the largest root)
// leaves the others at their own scale, where the next closed form sees them. The smallest
// roots thus never come out of a cancellation against the largest ones. False when a closed
// form refuses the polynomial left.
bool ByDeflation(std::span<const Real80> c, RootSet& set) {
  constexpr Real80 kFarReach = 0.5L;
  std::array<Real80, kMaxRootDegree + 1> left{};
  int degree = static_cast<int>(c.size()) - 1;
  std::copy(c.begin(), c.end(), left.begin());
  // Zero roots are exact: a zero constant term divides out by t.
  while (degree > 0 && left[0] == 0) {
    set.real[set.realCount++] = 0;
    std::copy(left.begin() + 1, left.begin() + degree + 1, left.begin());
    --degree;
  }
  const std::array<Real80, kMaxRootDegree + 1> original = left;
  const std::span<const Real80> polynomial(original.data(), static_cast<std::size_t>(degree) + 1);

  while (degree > 0) {
    RootSlots slots{};
    int real = 0;
    try {
      real = ClosedForm(std::span<const Real80>(left.data(), static_cast<std::size_t>(degree) + 1),
                        slots);
    } catch (const Error&) {
      return false;
    }
    const RootSet here = FromSlots(slots, real, degree);
    int largest = 0;
    for (int i = 1; i < here.Items(); ++i)
      if (std::abs(here.Item(i)) > std::abs(here.Item(largest))) largest = i;

    // Newton's method on the polynomial left first, where it cannot reach a root found before
    // and may go far (the closed forms are poor near repeated roots of their resolvents), then
    // on P, close by, to shed the rounding of the division.
    const std::span<const Real80> rest(left.data(), static_cast<std::size_t>(degree) + 1);
    std::array<Real80, kMaxRootDegree + 1> quotient{};
    if (largest < here.realCount) {
      const Real80 x =
          PolishRealRoot(polynomial, PolishRealRoot(rest, here.real[largest], kFarReach));
      set.real[set.realCount++] = x;
      // left = (t - x) quotient; x != 0 since the zero roots are gone.
      quotient[0] = -left[0] / x;
      for (int k = 1; k < degree; ++k)
        quotient[k] = (quotient[k - 1] - left[k]) / x;
      degree -= 1;
    } else {
      Complex80 z = PolishComplexRoot(
          polynomial, PolishComplexRoot(rest, here.pairs[largest - here.realCount], kFarReach));
      z = Complex80(z.real(), std::fabs(z.imag()));
      set.pairs[set.pairCount++] = z;
      // left = (t^2 + beta t + gamma) quotient.
      const Real80 beta = -2 * z.real();
      const Real80 gamma = std::norm(z);
      quotient[0] = left[0] / gamma;
      if (degree >= 3) quotient[1] = (left[1] - beta * quotient[0]) / gamma;
      for (int k = 2; k < degree - 2 + 1; ++k)
        quotient[k] = (left[k] - quotient[k - 2] - beta * quotient[k - 1]) / gamma;
      degree -= 2;
    }
    left = quotient;
  }
  return true;
}

// Cost of matching root a to root b: their distance relative to the larger.
Real80 Distance(Complex80 a, Complex80 b) {
  const Real80 size = std::fmax(std::abs(a), std::abs(b));
  return size == 0 ? 0 : std::abs(a - b) / size;
}

// Writes set into the slots in the order of the closed form's slots: each root takes the place
// of the closed-form root nearest to it (the best one-to-one assignment when both have as many
// roots), real roots first, then the pairs. Returns the number of real roots.
int Place(const RootSet& closed, const RootSet& set, std::span<Real80> roots) {
  std::array<int, kMaxRootDegree> place{};
  const int items = set.Items();
  if (items == closed.Items()) {
    std::array<int, kMaxRootDegree> order{0, 1, 2, 3};
    Real80 best = std::numeric_limits<Real80>::infinity();
    do {
      Real80 cost = 0;
      for (int i = 0; i < items; ++i)
        cost += Distance(set.Item(i), closed.Item(order[i]));
      if (cost < best) {
        best = cost;
        place = order;
      }
    } while (std::next_permutation(order.begin(), order.begin() + items));
  } else {
    for (int i = 0; i < items; ++i)
      for (int j = 1; j < closed.Items(); ++j)
        if (Distance(set.Item(i), closed.Item(j)) < Distance(set.Item(i), closed.Item(place[i])))
          place[i] = j;
  }
  std::array<int, kMaxRootDegree> byPlace{0, 1, 2, 3};
  std::stable_sort(byPlace.begin(), byPlace.begin() + items,
                   [&](int x, int y) { return place[x] < place[y]; });
  int slot = 0;
  for (int k = 0; k < items; ++k)
    if (byPlace[k] < set.realCount) roots[slot++] = set.real[byPlace[k]];
  for (int k = 0; k < items; ++k) {
    if (byPlace[k] < set.realCount) continue;
    const Complex80 z = set.pairs[byPlace[k] - set.realCount];
    roots[slot++] = z.real();
    roots[slot++] = z.imag();
  }
  return set.realCount;
}

// Runs the closed form of c[0 .. n] (a floating-point failure there is ArithmeticFault), then
// improves its roots: the closed forms lose the small roots of polynomials whose roots differ
// widely in size (a root 1E-6 beside a root 1E6 keeps four digits), since every root comes out
// of sums at the scale of the largest, and may then class real roots as a complex pair. Two
// improved sets compete: the closed form's roots polished in place by Newton's method, and the
// roots found by deflation. The improvement runs with its own floating-point check and gives
// way to the closed form when it fails.
int Solve(std::span<const Real80> c, std::span<Real80> roots) {
  const int degree = static_cast<int>(c.size()) - 1;
  const int real = FpGuarded([&] { return ClosedForm(c, roots); });
  if (degree < 2) return real;

  const RootSet closed = FromSlots(roots, real, degree);
  ClearFpFailures();
  const RootSet polished = PolishedInPlace(c, closed);
  RootSet deflated;
  const bool found = ByDeflation(c, deflated);
  const bool sameKinds = found && deflated.realCount == closed.realCount;
  const bool polishedWhole = polished.MakesUp(c);
  const bool deflatedWhole = found && deflated.MakesUp(c);
  const Real80 polishedResiduals = polished.Residuals(c, sameKinds);
  const Real80 deflatedResiduals = found ? deflated.Residuals(c, sameKinds) : 0;
  if (FpFailed()) {
    ClearFpFailures();
    return real;
  }
  // A set that makes up P beats one that does not. Between two that do, the smaller residual
  // wins when both class the roots alike; otherwise the closed form's classing stands (two
  // real roots closer than the rounding can part, or a pair whose imaginary part is rounding).
  bool useDeflated = false;
  if (deflatedWhole != polishedWhole)
    useDeflated = deflatedWhole;
  else if (deflatedWhole)
    useDeflated = sameKinds && deflatedResiduals <= polishedResiduals;
  return Place(closed, useDeflated ? deflated : polished, roots);
}

}  // namespace

int SolveLinear(Real80 a1, Real80 a0, std::span<Real80> roots) {
  const std::array<Real80, 2> c{a0, a1};
  return Solve(c, roots);
}

int SolveQuadratic(Real80 a, Real80 b, Real80 c, std::span<Real80> roots) {
  const std::array<Real80, 3> p{c, b, a};
  return Solve(p, roots);
}

int SolveCubic(Real80 a3, Real80 a2, Real80 a1, Real80 a0, std::span<Real80> roots) {
  const std::array<Real80, 4> c{a0, a1, a2, a3};
  return Solve(c, roots);
}

int SolveQuartic(Real80 a4, Real80 a3, Real80 a2, Real80 a1, Real80 a0, std::span<Real80> roots) {
  const std::array<Real80, 5> c{a0, a1, a2, a3, a4};
  return Solve(c, roots);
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
