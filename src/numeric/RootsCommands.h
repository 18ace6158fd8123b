// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "numeric/RootsRecord.h"

// The commands of the polynomial-roots record that the roots panel and pentrovane-cli share.
namespace pentro {

// The highest index of a non-zero coefficient of the record, 0 when all are zero.
int CoefficientDegree(const TRootsRecord& record);

// Solve: Degree recomputed from the coefficients, then RealCount, RootRows and Roots from the
// roots of the equation of that degree. Error 43 "Illegal coefficients" when the degree is 0;
// on every error (Error 43, Error 44, ArithmeticFault) the record keeps its roots, root lines
// and real count.
void SolveRootsRecord(TRootsRecord& record);

// Clear: every coefficient zero, degree 0, no root lines.
void ClearRootsRecord(TRootsRecord& record);

}  // namespace pentro
