// SPDX-License-Identifier: GPL-3.0-or-later
#include "numlib/ExtendedPair.h"

#include <cmath>

#include "numlib/LogTable.h"

namespace pentro {

namespace {

// ln 2 as a pair (mpmath, 40 digits: 0.6931471805599453094172321214581765680755).
constexpr ExtendedPair kLn2 = {0xB17217F7D1CF79ACp-64L, -0xD871319FF0342543p-130L};

// 1/d as a pair, for a small whole d.
constexpr ExtendedPair Reciprocal(Real80 d) {
  const Real80 q = 1 / d;
  const ExtendedPair p = TwoProduct(q, d);
  // 1 - q d is exact: p.hi lies within an ulp of 1.
  return {q, ((1 - p.hi) - p.lo) / d};
}

// ln(m/c) = 2 atanh(u) = 2u (1 + v/3 + v^2/5 + ...) with u = (m - c)/(m + c), v = u^2, for m
// within 1/128 of a point c = j/64 of kLogTable: |u| < 2^-7.5 and v < 2^-15. The terms from v^4
// on are below 2^-67 of the sum and are summed in plain extended; the first four in pairs.
constexpr int kPlainFirst = 4;
constexpr int kPlainLast = 9;

}  // namespace

ExtendedPair PairLog(ExtendedPair x) {
  int e = 0;
  Real80 m = std::frexp(x.hi, &e);
  // m in [1/sqrt 2, sqrt 2), so that its point c lies in the table.
  if (m < 0.70710678118654752440L) {
    m *= 2;
    --e;
  }
  const Real80 l = std::ldexp(x.lo, -e);
  const int j = static_cast<int>(std::lrint(m * 64));
  const Real80 c = j / 64.0L;
  // m - c is exact: c/2 <= m <= 2c.
  const ExtendedPair num = PairAdd(ExtendedPair{m - c, 0}, l);
  const ExtendedPair den = PairAdd(TwoSum(m, c), l);
  // num / den to about 2^-126 relative: two quotients, the second from the first's remainder.
  const Real80 q1 = num.hi / den.hi;
  const ExtendedPair r = PairAdd(num, PairNeg(PairMul(den, q1)));
  const ExtendedPair u = FastTwoSum(q1, r.hi / den.hi);
  const ExtendedPair v = PairMul(u, u);
  Real80 tail = 0;
  for (int k = kPlainLast; k >= kPlainFirst; --k)
    tail = 1 / static_cast<Real80>(2 * k + 1) + v.hi * tail;
  ExtendedPair s{tail, 0};
  for (int k = kPlainFirst - 1; k >= 0; --k)
    s = PairAdd(PairMul(v, s), Reciprocal(static_cast<Real80>(2 * k + 1)));
  const ExtendedPair lnm = PairAdd(PairMul(PairMul(u, s), 2), kLogTable[j - kLogTableFirst]);
  return PairAdd(PairMul(kLn2, static_cast<Real80>(e)), lnm);
}

ExtendedPair PairLog(Real80 x) {
  return PairLog(ExtendedPair{x, 0});
}

Real80 PairExp(ExtendedPair x) {
  const Real80 e = std::exp(x.hi);
  return e + e * x.lo;
}

}  // namespace pentro
