// SPDX-License-Identifier: GPL-3.0-or-later
#include "stats/Regression.h"

#include <cmath>

#include "base/Exceptions.h"
#include "numlib/FpFlags.h"
#include "stats/LeastSquares.h"

namespace pentro {

std::vector<Real80> PolynomialRegression(TDataBuffer& buffer, int degree) {
  if (degree < 1 || degree > kMaxRegressionDegree) throw Error(ErrorCode::IllegalParameters);
  if (!buffer.IsXY()) throw Error(ErrorCode::WrongStatisticalMode);
  buffer.ComputeSums();
  const int n = buffer.Count();
  if (n <= degree) throw Error(ErrorCode::NotEnoughData);

  // The fit runs in u = x / 2^e with |u| < 1, so that the powers stay in range whatever the size
  // of x; a power of two changes no digit, and a_k = b_k / 2^(e k) brings the coefficients back.
  Real80 largest = 0;
  for (int i = 1; i <= n; ++i)
    largest = std::fmax(largest, std::fabs(buffer.X(i)));
  const int e = largest > 0 ? std::ilogb(largest) + 1 : 0;

  LeastSquaresMatrix vandermonde{n, degree + 1, {}};
  vandermonde.values.resize(static_cast<std::size_t>(n) * (degree + 1));
  std::vector<Real80> y(static_cast<std::size_t>(n));
  for (int i = 1; i <= n; ++i) {
    const Real80 u = std::ldexp(buffer.X(i), -e);
    Real80 power = 1;
    for (int k = 0; k <= degree; ++k) {
      vandermonde.At(i - 1, k) = power;
      power *= u;
    }
    y[static_cast<std::size_t>(i - 1)] = buffer.Y(i);
  }
  std::vector<Real80> coefficients = SolveLeastSquares(vandermonde, y);

  ClearFpFailures();
  for (int k = 0; k <= degree; ++k) {
    Real80& c = coefficients[static_cast<std::size_t>(k)];
    c = std::ldexp(c, -e * k);
  }
  if (FpFailed()) {
    ClearFpFailures();
    throw ArithmeticFault();
  }
  return coefficients;
}

void StoreRegression(const std::vector<Real80>& coefficients, const VariableStore& store) {
  for (std::size_t k = 0; k < coefficients.size(); ++k)
    store(kFirstCoefficient + static_cast<int>(k), coefficients[k]);
}

}  // namespace pentro
