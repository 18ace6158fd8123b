// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "base/Real80.h"

// Arithmetic on unevaluated sums hi + lo of two extended values (|lo| at most half an ulp of hi),
// which carry about 128 significant bits. The functions whose result is the exponential or the
// power of a large quantity, or a small difference of large ones, compute that quantity this way,
// so that its rounding does not reach the result. Every operation assumes rounding to nearest and
// operands well inside the extended range (below 2^16350 in magnitude, and not subnormal).
namespace pentro {

struct ExtendedPair {
  Real80 hi = 0;
  Real80 lo = 0;
};

// a + b exactly, whichever operand is the larger (Knuth's TwoSum).
constexpr ExtendedPair TwoSum(Real80 a, Real80 b) {
  const Real80 s = a + b;
  const Real80 bb = s - a;
  return {s, (a - (s - bb)) + (b - bb)};
}

// a + b exactly, for |a| >= |b| (or a = 0; Dekker's Fast2Sum).
constexpr ExtendedPair FastTwoSum(Real80 a, Real80 b) {
  const Real80 s = a + b;
  return {s, b - (s - a)};
}

// a * b exactly (Dekker's product with a split into two halves of 32 bits). Every partial
// product and every partial sum of the error is exact, so the order of the two cross products
// does not matter.
constexpr ExtendedPair TwoProduct(Real80 a, Real80 b) {
  constexpr Real80 kSplitter = 4294967297.0L;  // 2^32 + 1
  const Real80 ca = kSplitter * a;
  const Real80 ah = ca - (ca - a);
  const Real80 al = a - ah;
  const Real80 cb = kSplitter * b;
  const Real80 bh = cb - (cb - b);
  const Real80 bl = b - bh;
  const Real80 p = a * b;
  return {p, ((ah * bh - p) + ah * bl + al * bh) + al * bl};
}

constexpr ExtendedPair PairAdd(ExtendedPair a, ExtendedPair b) {
  ExtendedPair s = TwoSum(a.hi, b.hi);
  const ExtendedPair t = TwoSum(a.lo, b.lo);
  s = FastTwoSum(s.hi, s.lo + t.hi);
  return FastTwoSum(s.hi, s.lo + t.lo);
}

constexpr ExtendedPair PairAdd(ExtendedPair a, Real80 b) {
  const ExtendedPair s = TwoSum(a.hi, b);
  return FastTwoSum(s.hi, s.lo + a.lo);
}

constexpr ExtendedPair PairNeg(ExtendedPair a) {
  return {-a.hi, -a.lo};
}

constexpr ExtendedPair PairMul(ExtendedPair a, ExtendedPair b) {
  const ExtendedPair p = TwoProduct(a.hi, b.hi);
  return FastTwoSum(p.hi, p.lo + (a.hi * b.lo + a.lo * b.hi));
}

constexpr ExtendedPair PairMul(ExtendedPair a, Real80 b) {
  const ExtendedPair p = TwoProduct(a.hi, b);
  return FastTwoSum(p.hi, p.lo + a.lo * b);
}

constexpr ExtendedPair PairDiv(ExtendedPair a, ExtendedPair b) {
  const Real80 q1 = a.hi / b.hi;
  ExtendedPair r = PairAdd(a, PairNeg(PairMul(b, q1)));
  const Real80 q2 = r.hi / b.hi;
  r = PairAdd(r, PairNeg(PairMul(b, q2)));
  const Real80 q3 = r.hi / b.hi;
  return PairAdd(FastTwoSum(q1, q2), q3);
}

// The value of a pair rounded to one extended value.
constexpr Real80 PairValue(ExtendedPair a) {
  return a.hi + a.lo;
}

// ln x for x > 0, to about 2^-120 relative.
ExtendedPair PairLog(ExtendedPair x);
ExtendedPair PairLog(Real80 x);

// e^(hi + lo), rounded: the exponential of the leading part, corrected by the trailing one.
// Overflow and underflow are left in the <cfenv> flags, as by the exponential itself.
Real80 PairExp(ExtendedPair x);

}  // namespace pentro
