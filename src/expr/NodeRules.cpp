// SPDX-License-Identifier: GPL-3.0-or-later
#include "expr/NodeRules.h"

#include <cmath>

#include "base/Exceptions.h"
#include "expr/UnaryFunctions.h"
#include "numlib/Elementary.h"
#include "numlib/ElementaryConstants.h"

namespace pentro {

namespace {

using Rule = Real80 (*)(const NodeInputs&);

// Rows are listed in free order, since MakeRules files each rule under its code. A code has to lie
// in 0..255 to fit that array, and a lambda used as a rule may capture nothing, or it would not
// convert to a plain function pointer.
struct Row {
  int code;
  Rule rule;
};

// B is read whatever the argument count of the code. A slot that Link left at 0 yields the value
// of record 0, which is passed on to the engine.
Real80 Special2(const NodeInputs& n) {
  return n.engines.Special(n.node.code, n.A(), n.B(), 0);
}
Real80 Special3(const NodeInputs& n) {
  return n.engines.Special(n.node.code, n.A(), n.B(), n.C());
}
Real80 Random(const NodeInputs& n) {
  return n.engines.Random(n.node.code, n.A(), n.B());
}
Real80 Fetch(const NodeInputs& n) {
  return n.engines.Fetch(n.node.code, n.A(), n.B());
}
// Both branches are read as values already stored in their records, so this only selects one. With
// kIfp, A = 2 gives B, while A = 0 gives C because the test is strict. A NaN fails all three tests
// and gives C.
Real80 Conditional(const NodeInputs& n) {
  return ConditionHolds(n.node.code, n.A()) ? n.B() : n.C();
}
Real80 Product(const NodeInputs& n) {
  return n.Left() * n.A();
}

// The operators and the functions beyond the table of one-argument functions, by code.
constexpr Row kRows[] = {
    {tok::kUnaryPlus, [](const NodeInputs& n) { return n.A(); }},
    {tok::kUnaryMinus, [](const NodeInputs& n) { return -n.A(); }},
    {tok::kImplicitMul, Product},
    {tok::kTimes, Product},
    {tok::kEnd, [](const NodeInputs& n) { return n.Left(); }},
    {tok::kPlus, [](const NodeInputs& n) { return n.Left() + n.A(); }},
    {tok::kMinus, [](const NodeInputs& n) { return n.Left() - n.A(); }},
    {tok::kDivide, [](const NodeInputs& n) { return n.Left() / n.A(); }},
    {tok::kPower, [](const NodeInputs& n) { return Power(n.Left(), n.A()); }},
    {tok::kSqr, [](const NodeInputs& n) { return std::sqrt(n.A()); }},
    {tok::kSq, [](const NodeInputs& n) { return n.A() * n.A(); }},
    {tok::kCu, [](const NodeInputs& n) { return n.A() * n.A() * n.A(); }},
    {tok::kAbs, [](const NodeInputs& n) { return std::fabs(n.A()); }},
    {tok::kRcp, [](const NodeInputs& n) { return 1 / n.A(); }},
    {tok::kGam, Special2},
    {tok::kLgm, Special2},
    {tok::kBet, Special2},
    {tok::kCom, Special2},
    {tok::kFactorial,
     [](const NodeInputs& n) { return n.engines.Special(n.node.code, n.Left(), 0, 0); }},
    {tok::kRan, Random},
    {tok::kRgau, Random},
    {tok::kRpoi, Random},
    {tok::kSquare, [](const NodeInputs& n) { return n.Left() * n.Left(); }},
    {tok::kCube, [](const NodeInputs& n) { return n.Left() * n.Left() * n.Left(); }},
    {tok::kFetchX, Fetch},
    {tok::kFetchY, Fetch},
    {tok::kFetchA, Fetch},
    {tok::kFetchB, Fetch},
    {tok::kFetchC, Fetch},
    {tok::kFetchU, Fetch},
    {tok::kFetchV, Fetch},
    {tok::kFetchW, Fetch},
    {tok::kPoly, [](const NodeInputs& n) { return n.engines.Poly(n.A()); }},
    {tok::kIfz, Conditional},
    {tok::kIfp, Conditional},
    {tok::kIfn, Conditional},
    {tok::kAng,
     [](const NodeInputs& n) {
       const Real80 angle = PolarAngle(n.A(), n.B());
       // The rule has to convert the angle itself, whereas CallUnary is handed the degrees flag. A
       // right angle, pi/2, becomes 90 in degree mode.
       return n.degrees ? angle * kRadToDeg : angle;
     }},
    {tok::kRad, [](const NodeInputs& n) { return PolarRadius(n.A(), n.B()); }},
    {tok::kMin, [](const NodeInputs& n) { return Minimum(n.A(), n.B()); }},
    {tok::kMax, [](const NodeInputs& n) { return Maximum(n.A(), n.B()); }},
    {tok::kMxa, [](const NodeInputs& n) { return MaxAbs(n.A(), n.B()); }},
    {tok::kAvg, [](const NodeInputs& n) { return Mean(n.A(), n.B()); }},
    {tok::kGav, [](const NodeInputs& n) { return GeoMean(n.A(), n.B()); }},
    {tok::kHav, [](const NodeInputs& n) { return HarmMean(n.A(), n.B()); }},
    {tok::kLb, [](const NodeInputs& n) { return PoundsOunces(n.A(), n.B()); }},
    {tok::kFt, [](const NodeInputs& n) { return FeetInches(n.A(), n.B()); }},
    {tok::kHrs, [](const NodeInputs& n) { return HoursMinSec(n.A(), n.B(), n.C()); }},
    {tok::kRou, [](const NodeInputs& n) { return RoundTo(n.A(), n.B()); }},
    {tok::kMod, [](const NodeInputs& n) { return Modulo(n.A(), n.B()); }},
};

// The rule of each code, null for the codes that compute nothing.
constexpr std::array<Rule, 256> MakeRules() {
  // The braces set every entry to null, which ApplyRule relies on to recognise a code without a
  // rule.
  std::array<Rule, 256> rules{};
  // The range includes both ends. It is filled before the rows, so a row with a code in this range
  // would replace Special3.
  for (int code = tok::kFirstDistribution; code <= tok::kLastDistribution; ++code)
    rules[static_cast<std::size_t>(code)] = Special3;
  for (const Row& row : kRows)
    rules[static_cast<std::size_t>(row.code)] = row.rule;
  return rules;
}

// Built at compile time, so a row code outside the array stops the build instead of writing out of
// bounds.
constexpr std::array<Rule, 256> kRules = MakeRules();

}  // namespace

// The operands must be computed first, since the rules read their values from the records. The
// result is only returned; storing it in the node is up to the caller.
Real80 ApplyRule(const NodeInputs& in) {
  const UnaryFunction& unary = UnaryFunctionOf(in.node.code);
  // The unary table takes precedence: a code with a function there never reaches kRules.
  if (unary.f != nullptr) return CallUnary(unary, in.A(), in.degrees);
  // The code is a single byte, so it cannot index past the 256 entries.
  const Rule rule = kRules[in.node.code];
  if (rule == nullptr) throw Error(ErrorCode::IllegalSequence);
  return rule(in);
}

}  // namespace pentro
