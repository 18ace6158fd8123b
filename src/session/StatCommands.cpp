#include "session/StatCommands.h"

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

}  // namespace

void ApplySampleParameters(TDataBuffer& buffer, CalcState& state) {
  const SampleParameters params = ComputeParameters(buffer);
  StoreAll(state, params, nullptr);
}

void ApplyRegression(TDataBuffer& buffer, LinearAlgebra& linear, CalcState& state, int degree) {
  const std::vector<Real80> fit = PolynomialRegression(buffer, degree);
  const SampleParameters params = ComputeParameters(buffer);
  linear.SetPolynomial(fit);
  StoreAll(state, params, &fit);
}

}  // namespace pentro
