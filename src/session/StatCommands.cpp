// SPDX-License-Identifier: GPL-3.0-or-later
#include "session/StatCommands.h"

#include "base/Exceptions.h"
#include "stats/Regression.h"
#include "stats/SampleParameters.h"

namespace pentro {

namespace {

void StoreAll(CalcState& state, const SampleParameters& params, const std::vector<Real80>* fit) {
  for (int c = tok::kFirstStat; c <= tok::kLastStat; ++c)
    state.Undefine(c);
  const VariableStore store = [&state](int code, Real80 value) { state.SetVariable(code, value); };
  StoreParameters(params, store);
  if (fit != nullptr) StoreRegression(*fit, store);
}

// The sums of points too large for the number format (a value read from a file may reach
// 1E4932) overflow: the command's result is out of range, and nothing changes.
template <typename F>
auto InRange(F&& compute) {
  try {
    return compute();
  } catch (const ArithmeticFault&) {
    throw Error(ErrorCode::ResultOutOfRange);
  }
}

}  // namespace

void ApplySampleParameters(TDataBuffer& buffer, CalcState& state) {
  const SampleParameters params = InRange([&] { return ComputeParameters(buffer); });
  StoreAll(state, params, nullptr);
}

void ApplyRegression(TDataBuffer& buffer, LinearAlgebra& linear, CalcState& state, int degree) {
  const std::vector<Real80> fit = InRange([&] { return PolynomialRegression(buffer, degree); });
  const SampleParameters params = InRange([&] { return ComputeParameters(buffer); });
  linear.SetPolynomial(fit);
  StoreAll(state, params, &fit);
}

}  // namespace pentro
