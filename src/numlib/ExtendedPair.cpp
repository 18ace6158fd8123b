#include "numlib/ExtendedPair.h"

#include <cmath>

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

// The series of atanh: ln((1 + u)/(1 - u)) = 2u (1 + v/3 + v^2/5 + ...), v = u^2 <= 0.0295. The
// terms from v^13 on are below 2^-95 and are summed in plain extended; the first ones in pairs.
constexpr int kPairTerms = 13;
constexpr int kAllTerms = 26;

}  // namespace

ExtendedPair PairLog(ExtendedPair x) {
  int e = 0;
  Real80 m = std::frexp(x.hi, &e);
  // m in [1/sqrt 2, sqrt 2), so that |u| below stays under 0.172.
  if (m < 0.70710678118654752440L) {
    m *= 2;
    --e;
  }
  const Real80 l = std::ldexp(x.lo, -e);
  // m - 1 is exact for m in [1/2, 2].
  const ExtendedPair num = PairAdd(ExtendedPair{m - 1, 0}, l);
  const ExtendedPair den = PairAdd(TwoSum(m, 1), l);
  const ExtendedPair u = PairDiv(num, den);
  const ExtendedPair v = PairMul(u, u);
  Real80 tail = 0;
  for (int k = kAllTerms - 1; k >= kPairTerms; --k)
    tail = 1 / static_cast<Real80>(2 * k + 1) + v.hi * tail;
  ExtendedPair s{tail, 0};
  for (int k = kPairTerms - 1; k >= 0; --k)
    s = PairAdd(PairMul(v, s), Reciprocal(static_cast<Real80>(2 * k + 1)));
  const ExtendedPair lnm = PairMul(PairMul(u, s), 2);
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
