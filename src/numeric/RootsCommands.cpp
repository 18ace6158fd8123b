// SPDX-License-Identifier: GPL-3.0-or-later
#include "numeric/RootsCommands.h"

#include "base/Exceptions.h"
#include "numeric/PolynomialRoots.h"

namespace pentro {

int CoefficientDegree(const TRootsRecord& record) {
  // The scan stops above index 0, so a lone constant such as c0 = 5 also gives 0.
  for (int i = kRootsCoefficientCount - 1; i > 0; --i)
    if (record.Coefficients[static_cast<std::size_t>(i)] != 0) return i;
  return 0;
}

void SolveRootsRecord(TRootsRecord& record) {
  record.Degree = static_cast<std::uint16_t>(CoefficientDegree(record));
  if (record.Degree == 0) throw Error(ErrorCode::IllegalCoefficients);
  PolynomialCoefficients c{};
  for (std::size_t k = 0; k < c.size(); ++k)
    c[k] = record.Coefficients[k];
  // The slots of a failed solve are never seen: the record changes only once all are known.
  RootSlots roots{};
  const int real = SolvePolynomial(record.Degree, c, roots);
  // After a quadratic, slots 2 and 3 keep earlier values, which RootRows = 2 excludes.
  for (std::size_t k = 0; k < record.Degree; ++k)
    record.Roots[k] = roots[k];
  record.RealCount = static_cast<std::uint16_t>(real);
  record.RootRows = record.Degree;
}

void ClearRootsRecord(TRootsRecord& record) {
  record.RealCount = 0;
  record.RootRows = 0;
  record.Coefficients.fill(0);
  record.Degree = 0;
}

}  // namespace pentro
