// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "expr/CalcState.h"
#include "linalg/LinearAlgebra.h"
#include "stats/DataBuffer.h"

// The statistics commands of the main panel and the CLI, from the buffer into the variables.
namespace pentro {

// Param: every variable nn .. a9 undefined, then the sample parameters of the buffer defined.
// On an error (bad points, too few points, sums beyond the number format: "Result out of
// range") the variables keep their former state.
void ApplySampleParameters(TDataBuffer& buffer, CalcState& state);

// Regres of degree 1..9: the fitted coefficients into a0 .. a(degree) and the polynomial vector,
// with the sample parameters. On an error (as for Param) nothing changes.
void ApplyRegression(TDataBuffer& buffer, LinearAlgebra& linear, CalcState& state, int degree);

}  // namespace pentro
