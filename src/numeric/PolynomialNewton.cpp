// SPDX-License-Identifier: GPL-3.0-or-later
#include "numeric/PolynomialNewton.h"

#include <cmath>
#include <limits>
#include <type_traits>

#include "numlib/ExtendedPair.h"

namespace pentro {

namespace {

using Complex80 = std::complex<Real80>;

// Newton steps at most; from the closed forms' approximations two or three reach the rounding.
constexpr int kMostSteps = 24;

struct NewtonStep {
  Complex80 ratio;      // P(z) / P'(z)
  Real80 residual = 0;  // |P(z)| over the sum of |c[k] z^k|
  bool exact = false;   // P(z) = 0
  bool flat = false;    // P'(z) = 0: no step
};

// The Horner value of the polynomial with coefficients first, c[...] at x, with the rounding
// errors of every step gathered and added back (the compensated Horner scheme of Graillat,
// Langlois and Louvet): as accurate as Horner's scheme in twice the precision, so that a root
// of a cluster or next to much larger ones is found to the last digit of its own.
template <class Next>
Real80 CompensatedHorner(Real80 first, int steps, Next next, Real80 x) {
  Real80 value = first;
  Real80 error = 0;
  for (int i = 0; i < steps; ++i) {
    const ExtendedPair product = TwoProduct(value, x);
    const ExtendedPair sum = TwoSum(product.hi, next(i));
    value = sum.hi;
    error = error * x + (product.lo + sum.lo);
  }
  return value + error;
}

// P(z) and P'(z) by Horner's scheme; for |z| > 1 on the reversed polynomial
// Q(w) = w^n P(1/w), w = 1/z, so that no power of z is formed: P/P' = z Q / (n Q - w Q').
// For a real z the value may be compensated.
template <class T>
NewtonStep StepAt(std::span<const Real80> c, T z, bool compensated) {
  const int n = static_cast<int>(c.size()) - 1;
  NewtonStep step;
  T value;
  T ratio;
  Real80 size;
  if (std::abs(z) <= 1) {
    T p = c[n];
    T dp = 0;
    size = std::fabs(c[n]);
    const Real80 r = std::abs(z);
    for (int k = n - 1; k >= 0; --k) {
      dp = dp * z + p;
      p = p * z + c[k];
      size = size * r + std::fabs(c[k]);
    }
    if constexpr (std::is_same_v<T, Real80>)
      if (compensated)
        p = CompensatedHorner(
            c[n], n, [&](int i) { return c[n - 1 - i]; }, z);
    value = p;
    if (p == T(0)) {
      step.exact = true;
      return step;
    }
    if (dp == T(0)) {
      step.flat = true;
      step.residual = std::abs(p) / size;
      return step;
    }
    ratio = p / dp;
  } else {
    const T w = T(1) / z;
    T q = c[0];
    T dq = 0;
    size = std::fabs(c[0]);
    const Real80 r = std::abs(w);
    for (int k = 1; k <= n; ++k) {
      dq = dq * w + q;
      q = q * w + c[k];
      size = size * r + std::fabs(c[k]);
    }
    if constexpr (std::is_same_v<T, Real80>)
      if (compensated)
        q = CompensatedHorner(
            c[0], n, [&](int i) { return c[i + 1]; }, w);
    value = q;
    if (q == T(0)) {
      step.exact = true;
      return step;
    }
    const T denominator = static_cast<Real80>(n) * q - w * dq;
    if (denominator == T(0)) {
      step.flat = true;
      step.residual = std::abs(q) / size;
      return step;
    }
    ratio = z * q / denominator;
  }
  step.ratio = ratio;
  step.residual = std::abs(value) / size;
  return step;
}

template <class T>
T Polish(std::span<const Real80> c, T start, Real80 reach) {
  NewtonStep step = StepAt(c, start, true);
  if (step.exact) return start;
  T z = start;
  T best = start;
  Real80 bestResidual = step.residual;
  Real80 lastMove = std::numeric_limits<Real80>::infinity();
  for (int i = 0; i < kMostSteps && !step.flat; ++i) {
    T ratio;
    if constexpr (std::is_same_v<T, Real80>)
      ratio = step.ratio.real();
    else
      ratio = step.ratio;
    const Real80 move = std::abs(ratio);
    // Newton's steps shrink until the rounding of P takes over.
    if (!(move < lastMove) || move == 0) break;
    lastMove = move;
    z -= ratio;
    if (std::abs(z - start) > reach * std::fmax(std::abs(start), std::abs(z))) return start;
    step = StepAt(c, z, true);
    if (step.exact) return z;
    if (step.residual <= bestResidual) {
      best = z;
      bestResidual = step.residual;
    }
  }
  return best;
}

}  // namespace

Real80 RootResidual(std::span<const Real80> c, Complex80 z) {
  return StepAt(c, z, false).residual;
}

Real80 RealRootResidual(std::span<const Real80> c, Real80 x) {
  return StepAt(c, x, true).residual;
}

Real80 PolishRealRoot(std::span<const Real80> c, Real80 x, Real80 reach) {
  return Polish(c, x, reach);
}

Complex80 PolishComplexRoot(std::span<const Real80> c, Complex80 z, Real80 reach) {
  return Polish(c, z, reach);
}

}  // namespace pentro
