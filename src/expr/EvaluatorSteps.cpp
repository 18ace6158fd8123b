// SPDX-License-Identifier: GPL-3.0-or-later
#include "expr/Evaluator.h"

#include "base/Exceptions.h"
#include "expr/StepList.h"
#include "numlib/FpFlags.h"

namespace pentro {

namespace {

// Sets every argument record of seq to x.
void SetArguments(TokenSequence& seq, const Real80& x) {
  for (int s = 0; s < seq.plan.seedCount; ++s) {
    TokenRecord& r = seq.records[seq.plan.seeds[static_cast<std::size_t>(s)]];
    if (r.code == tok::kArgument) r.value = x;
  }
}

}  // namespace

Real80 Evaluator::RunSteps(TokenSequence& seq, const Real80& x) {
  auto& rec = seq.records;
  const EvalPlan& plan = seq.plan;
  // Without dependent nodes the function does not depend on its argument: the end keeps its
  // value.
  if (plan.nodeCount == 0)
    return ApplyResultLimits(rec[static_cast<std::size_t>(seq.count + 1)].value);
  if (plan.readsRecords)
    SetArguments(seq, x);
  else if (plan.argument != 0)
    rec[plan.argument].value = x;
  poll_.CountNodes(plan.nodeCount);
  if (plan.hasRandom) engines_.SaveRandom();
  // The steps run without looking at the floating-point flags; only when a flag was raised (or
  // a step threw) are they run again, checking after each step, to name the failing node.
  bool clean = true;
  Real80 result = 0;
  try {
    if (plan.x87Only) {
      RunStepList<false>(
          plan, rec, false, [](int) { return Real80{0}; }, result);
      // Plain arithmetic raises its flags in the x87 unit only.
      clean = !X87Failed();
    } else {
      const auto apply = [&](int node) { return Apply(seq, rec[static_cast<std::size_t>(node)]); };
      clean = RunStepList<true>(plan, rec, state_.Degrees(), apply, result) && !FpFailed();
    }
  } catch (const SilentAbort&) {
    throw;
  } catch (...) {
    clean = false;
  }
  if (!clean) {
    if (plan.hasRandom) engines_.RestoreRandom();
    return RunChecked(seq, x);
  }
  return ApplyResultLimits(result);
}

Real80 Evaluator::RunChecked(TokenSequence& seq, Real80 x) {
  SetArguments(seq, x);
  auto& rec = seq.records;
  const EvalPlan& plan = seq.plan;
  ClearFpFailures();
  for (int k = 0; k < plan.nodeCount; ++k) {
    TokenRecord& r = rec[plan.nodes[static_cast<std::size_t>(k)]];
    r.value = Compute(seq, r, true);
  }
  return ApplyResultLimits(rec[static_cast<std::size_t>(seq.count + 1)].value);
}

}  // namespace pentro
