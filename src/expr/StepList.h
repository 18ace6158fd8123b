// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <array>
#include <cmath>

#include "expr/StepPlan.h"
#include "expr/UnaryFunctions.h"
#include "numlib/Elementary.h"

// Running the steps of a plan without looking at the floating-point flags. P is the value handed
// from step to step, R a value read from the records.
namespace pentro {

using StepRecords = std::array<TokenRecord, kSequenceRecords>;

// v - v is 0 for every finite v, not a number for the others.
inline bool IsFinite(Real80 v) {
  return v - v == 0;
}

// The value of a binary step of plain arithmetic (kAddPR .. kDivRR) after p.
[[gnu::always_inline]] inline Real80 BinaryStep(const EvalStep& s, const StepRecords& rec,
                                                Real80 p) {
  const auto value = [&rec](std::uint8_t i) { return rec[i].value; };
  switch (s.op) {
    case StepOp::kAddPR:
      return p + value(s.b);
    case StepOp::kAddRP:
      return value(s.a) + p;
    case StepOp::kAddRR:
      return value(s.a) + value(s.b);
    case StepOp::kSubPR:
      return p - value(s.b);
    case StepOp::kSubRP:
      return value(s.a) - p;
    case StepOp::kSubRR:
      return value(s.a) - value(s.b);
    case StepOp::kMulPR:
      return p * value(s.b);
    case StepOp::kMulRP:
      return value(s.a) * p;
    case StepOp::kMulRR:
      return value(s.a) * value(s.b);
    case StepOp::kDivPR:
      return p / value(s.b);
    case StepOp::kDivRP:
      return value(s.a) / p;
    case StepOp::kDivRR:
    default:
      return value(s.a) / value(s.b);
  }
}

// The value of a step of plain arithmetic on one value (kNegP .. kCopyR) after p.
[[gnu::always_inline]] inline Real80 UnaryStep(const EvalStep& s, const StepRecords& rec,
                                               Real80 p) {
  const auto value = [&rec](std::uint8_t i) { return rec[i].value; };
  switch (s.op) {
    case StepOp::kNegP:
      return -p;
    case StepOp::kNegR:
      return -value(s.a);
    case StepOp::kSquareP:
      return p * p;
    case StepOp::kSquareR: {
      const Real80 a = value(s.a);
      return a * a;
    }
    case StepOp::kCubeP:
      return p * p * p;
    case StepOp::kCubeR: {
      const Real80 a = value(s.a);
      return a * a * a;
    }
    case StepOp::kSqrtP:
      return std::sqrt(p);
    case StepOp::kSqrtR:
      return std::sqrt(value(s.a));
    case StepOp::kAbsP:
      return std::fabs(p);
    case StepOp::kAbsR:
      return std::fabs(value(s.a));
    case StepOp::kRcpP:
      return 1 / p;
    case StepOp::kRcpR:
      return 1 / value(s.a);
    case StepOp::kCopyR:
    default:
      return value(s.a);
  }
}

// True when the operands of a step that calls a function are finite. A step that failed leaves
// an infinity or not-a-number behind, which the checked walk would never hand on; some
// functions take very long over such a value.
inline bool OperandsFinite(const EvalStep& step, const StepRecords& rec, Real80 p) {
  const auto finite = [&rec](std::uint8_t i) { return IsFinite(rec[i].value); };
  switch (step.op) {
    case StepOp::kPowerPR:
      return IsFinite(p) && finite(step.b);
    case StepOp::kPowerRP:
      return IsFinite(p) && finite(step.a);
    case StepOp::kPowerRR:
      return finite(step.a) && finite(step.b);
    case StepOp::kCallP:
    case StepOp::kAngleCallP:
    case StepOp::kCallToAngleP:
      return IsFinite(p);
    case StepOp::kCallR:
    case StepOp::kAngleCallR:
    case StepOp::kCallToAngleR:
      return finite(step.a);
    default: {
      const auto& operand = rec[step.node].operand;
      return finite(operand[0]) && finite(operand[1]) && finite(operand[2]) && finite(operand[3]);
    }
  }
}

// The value of a step that calls a function (kPowerPR .. kApply) after p, its operands finite:
// the direct forms apply. applyNode(node) computes a node of kApply from its records.
template <class ApplyNode>
Real80 CallStep(const EvalStep& s, const StepRecords& rec, Real80 p, bool degrees,
                ApplyNode&& applyNode) {
  const auto value = [&rec](std::uint8_t i) { return rec[i].value; };
  const UnaryFunction& u = UnaryFunctionOf(s.code);
  switch (s.op) {
    case StepOp::kPowerPR:
      return Power(p, value(s.b));
    case StepOp::kPowerRP:
      return Power(value(s.a), p);
    case StepOp::kPowerRR:
      return Power(value(s.a), value(s.b));
    case StepOp::kCallP:
      return CallFinite(u, p);
    case StepOp::kCallR:
      return CallFinite(u, value(s.a));
    case StepOp::kAngleCallP:
      return degrees ? u.inDegrees(p) : CallFinite(u, p);
    case StepOp::kAngleCallR:
      return degrees ? u.inDegrees(value(s.a)) : CallFinite(u, value(s.a));
    case StepOp::kCallToAngleP:
      return CallToAngle(u, p, degrees);
    case StepOp::kCallToAngleR:
      return CallToAngle(u, value(s.a), degrees);
    default:
      return applyNode(s.node);
  }
}

// Runs the steps of a plan; false when a function would get an operand that is not finite
// (result then undefined). Without calls (kCalls false) the loop calls no function, so that the
// value handed from step to step can stay in a register.
template <bool kCalls, class ApplyNode>
bool RunStepList(const EvalPlan& plan, StepRecords& rec, bool degrees, ApplyNode&& applyNode,
                 Real80& result) {
  Real80 p = 0;
  for (int i = 0; i < plan.stepCount; ++i) {
    const EvalStep& step = plan.steps[static_cast<std::size_t>(i)];
    if (step.op <= StepOp::kDivRR) {
      p = BinaryStep(step, rec, p);
    } else if (step.op <= StepOp::kCopyR) {
      p = UnaryStep(step, rec, p);
    } else if (step.op == StepOp::kKeep) {
      rec[step.node].value = p;
    } else if constexpr (kCalls) {
      if (!OperandsFinite(step, rec, p)) return false;
      p = CallStep(step, rec, p, degrees, applyNode);
    }
  }
  result = p;
  return true;
}

}  // namespace pentro
