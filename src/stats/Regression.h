// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <vector>

#include "base/Real80.h"
#include "stats/DataBuffer.h"
#include "stats/SampleParameters.h"

namespace pentro {

// Highest degree of the regression.
inline constexpr int kMaxRegressionDegree = 9;

// The least-squares polynomial of degree 1 .. 9 through the points of an X-Y buffer: the
// coefficients of x^0 .. x^degree (the values of PolynomialVector and of a0 .. a<degree>).
// Error 42 for another degree, 35 in X-only mode, 36 for bad points, 34 for no more points than
// the degree, 61 when the points do not determine the polynomial (fewer distinct x than
// coefficients), ArithmeticFault when a power or a coefficient leaves the extended range.
std::vector<Real80> PolynomialRegression(TDataBuffer& buffer, int degree);

// Reports coefficient k as the variable a<k> (token code 179 + k).
void StoreRegression(const std::vector<Real80>& coefficients, const VariableStore& store);

}  // namespace pentro
