// SPDX-License-Identifier: GPL-3.0-or-later
#include "special/StudentSides.h"

#include <cmath>

// Student's t distribution of whole degrees of freedom n in closed form. With y = n/(n + t^2),
// x = 1 - y and v = t/sqrt(n), the central probability C = P(|T| <= t) is, for n = 2m,
//   C = sqrt(x) (c_0 + c_1 y + ... + c_(m-1) y^(m-1)),        c_k = (2k - 1)!!/(2k)!!,
// and for n = 2m + 1
//   C = (2/pi) (atan v + v y (d_0 + d_1 y + ... + d_(m-1) y^(m-1))),   d_k = (2k)!!/(2k + 1)!!.
// Both sums are the first m terms of series whose whole sum is 1 (the binomial series of
// 1/sqrt(x), and asin(sqrt y)/(sqrt x sqrt y) = atan(1/v)/(v y)), so the tail 1 - C is the rest
// of the series, sum over k >= m, whose terms fall like y^k. Near the centre C is summed in pairs
// and the tail taken as 1 - C; where y <= 1/4 the tail is summed directly, since 1 - C would
// cancel there, and its terms fall at least fourfold.
namespace pentro {

namespace {

// The largest whole degrees of freedom summed in closed form.
constexpr Real80 kMaxWhole = 30;
// Below this y the tail is summed as its own series.
constexpr Real80 kTailBelow = 0.25L;
// Outside these |t| the pairs would be subnormal or out of range: the beta function takes over.
constexpr Real80 kLeastT = 1E-2000L;
constexpr Real80 kLeastY = 1E-300L;

// 2/pi as a pair (mpmath, 90 digits).
constexpr ExtendedPair kTwoOverPi = {0xA2F9836E4E44152Ap-64L, -0xF62A0B82B2C88FC9p-134L};

// atan(j/16) for j = 0 ... 32 as pairs (mpmath, 90 digits).
constexpr ExtendedPair kAtanTable[] = {
    {0.0L, 0.0L},                                          // atan(0/16)
    {0xFFAADDB967EF4E37p-68L, -0xD361B48FC747CABBp-134L},  // atan(1/16)
    {0xFEADD4D5617B6E33p-67L, -0xDDA19D8305DDC422p-133L},  // atan(2/16)
    {0xBDCBDA5E72D81134p-66L, 0xF6169F103938E90Fp-131L},   // atan(3/16)
    {0xFADBAFC96406EB15p-66L, 0xDB8F3DEBEF442FCBp-131L},   // atan(4/16)
    {0x9B13B9B83F5E5E6Ap-65L, -0xE9512D9CB6143360p-131L},  // atan(5/16)
    {0xB7B0CA0F26F78474p-65L, -0xEAB9BDBA460376FAp-130L},  // atan(6/16)
    {0xD327761E611FE5B6p-65L, 0x84F92BD2003CE26Dp-130L},   // atan(7/16)
    {0xED63382B0DDA7B45p-65L, 0xDFC88BD978751A07p-130L},   // atan(8/16)
    {0x832BF4A6D9867E2Ap-64L, 0x96D41396C34A2B82p-129L},   // atan(9/16)
    {0x8F005D5EF7F59F9Bp-64L, 0xB906BC2CCB886E8Fp-129L},   // atan(10/16)
    {0x9A2F80E671BDDA20p-64L, 0x844DF1C4409FE77Ap-129L},   // atan(11/16)
    {0xA4BC7D1934F70924p-64L, 0xCD43F9522BED64F7p-131L},   // atan(12/16)
    {0xAEAC4C38B4D8C080p-64L, 0xA392F179F2903850p-131L},   // atan(13/16)
    {0xB8053E2BC2319E74p-64L, -0xD3496AB7BD6EEF0Bp-130L},  // atan(14/16)
    {0xC0CE85B8AC526641p-64L, -0xEC453A7722DA0BB6p-129L},  // atan(15/16)
    {0xC90FDAA22168C235p-64L, -0xECE675D1FC8F8CBBp-130L},  // atan(16/16)
    {0xD0D12F9641282F3Ap-64L, 0xB3C9EEE7D04634C1p-129L},   // atan(17/16)
    {0xD81A79C324E43C83p-64L, -0x8D6936F833465FCCp-131L},  // atan(18/16)
    {0xDEF3876A1CFF365Dp-64L, 0x95391A7F421B3821p-129L},   // atan(19/16)
    {0xE563E2BC237CF21Bp-64L, 0xB84EB4629ACC53E6p-129L},   // atan(20/16)
    {0xEB72BE7A78564D14p-64L, -0xEE515AB99B8AD4AEp-129L},  // atan(21/16)
    {0xF126EA2642AE8BEFp-64L, 0xB184AACCF5ECA2B9p-129L},   // atan(22/16)
    {0xF686CBE4820E47B6p-64L, 0xEB0E2512DB7F4D34p-129L},   // atan(23/16)
    {0xFB985E940FB4D900p-64L, 0xF10F5E197793C283p-129L},   // atan(24/16)
    {0x80309971A6B0BB67p-63L, -0xF0815E5C9B246684p-128L},  // atan(25/16)
    {0x8273393BD00EB85Cp-63L, 0x8AA4B609F5B3249Bp-128L},   // atan(26/16)
    {0x84967238C29E6127p-63L, -0xC0C983BFE7C87D9Dp-128L},  // atan(27/16)
    {0x869C7962DD04F486p-63L, -0xDC231BFD6FD18477p-130L},  // atan(28/16)
    {0x88875803F9CFB5DBp-63L, -0xCBFE17954010377Ap-128L},  // atan(29/16)
    {0x8A58EEAFC867076Fp-63L, 0xD2A8F59C05E72DAFp-128L},   // atan(30/16)
    {0x8C12F83A0186C7CDp-63L, 0xB703D43CB12BAB35p-128L},   // atan(31/16)
    {0x8DB70C975DF22363p-63L, 0xD19AA220A39AF321p-128L},   // atan(32/16)
};

// d_k = (2k)!!/(2k + 1)!! for k = 0 ... 14 as pairs (mpmath, 90 digits).
constexpr ExtendedPair kOddTerms[] = {
    {0x8000000000000000p-63L, 0.0L},                       // d_0
    {0xAAAAAAAAAAAAAAABp-64L, -0xAAAAAAAAAAAAAAABp-129L},  // d_1
    {0x8888888888888889p-64L, -0xEEEEEEEEEEEEEEEFp-129L},  // d_2
    {0xEA0EA0EA0EA0EA0Fp-65L, -0xBE2BE2BE2BE2BE2Cp-130L},  // d_3
    {0xD00D00D00D00D00Dp-65L, 0xD00D00D00D00D00Dp-137L},   // d_4
    {0xBD231802F48C600Cp-65L, -0xB739FF42DCE7FD0Bp-131L},  // d_5
    {0xAE968C517F46800Bp-65L, -0xB4B9D7405CBFFA8Bp-132L},  // d_6
    {0xA2F2E95D2175000Ap-65L, 0xBCBA57485D40028Cp-131L},   // d_7
    {0x995D17DF2E8C3C46p-65L, -0xB7C917436BFFFD9Bp-131L},  // d_8
    {0x914AB84CB2D5B25Dp-65L, 0xBEB8E1654E50DC1Fp-132L},   // d_9
    {0x8A5F8AF3B68260BAp-65L, 0xBC5809CEB794380Fp-131L},   // d_10
    {0x845B6384F15B5164p-65L, 0xB427B0566CD08EAAp-131L},   // d_11
    {0xFE201B3CB0AF5497p-66L, 0xC16DC8010C4D55C2p-131L},   // d_12
    {0xF4B69EF8126FF2A5p-66L, -0x881B0683BB43C062p-131L},  // d_13
    {0xEC46648596371F3Ep-66L, -0xCBD9936C455AC52Ap-134L},  // d_14
};

// 1/3, 1/5 and 1/7 as pairs (mpmath, 90 digits).
constexpr ExtendedPair kInverseOdd[] = {
    {0xAAAAAAAAAAAAAAABp-65L, -0xAAAAAAAAAAAAAAABp-130L},  // 1/3
    {0xCCCCCCCCCCCCCCCDp-66L, -0xCCCCCCCCCCCCCCCDp-132L},  // 1/5
    {0x9249249249249249p-66L, 0x9249249249249249p-132L},   // 1/7
};

// sqrt(a) for a > 0: the rounded root and what its square leaves of a.
ExtendedPair PairSqrt(ExtendedPair a) {
  const Real80 s = std::sqrt(a.hi);
  const ExtendedPair square = TwoProduct(s, s);
  return FastTwoSum(s, (((a.hi - square.hi) - square.lo) + a.lo) / (2 * s));
}

// atan(v) for 0 <= v <= 2, to about 2^-105: atan(c) of the nearest c = j/16 from the table plus
// atan(r), r = (v - c)/(1 + v c), |r| <= 1/32, as r (1 - r^2/3 + r^4/5 - ...) with the first four
// terms in pairs.
ExtendedPair PairAtan(ExtendedPair v) {
  const int j = static_cast<int>(v.hi * 16 + 0.5L);
  const Real80 c = j / 16.0L;
  const ExtendedPair r = PairDiv(PairAdd(v, -c), PairAdd(PairMul(v, c), 1));
  const ExtendedPair r2 = PairMul(r, r);
  // 1/9 - r^2/11 + ... in plain arithmetic: r^9/9 is below 2^-40 of the result.
  const Real80 s = r2.hi;
  const Real80 rest =
      1 / 9.0L -
      s * (1 / 11.0L - s * (1 / 13.0L - s * (1 / 15.0L - s * (1 / 17.0L - s * (1 / 19.0L)))));
  ExtendedPair h = PairAdd(kInverseOdd[2], -s * rest);
  h = PairAdd(PairNeg(PairMul(r2, h)), kInverseOdd[1]);
  h = PairAdd(PairNeg(PairMul(r2, h)), kInverseOdd[0]);
  h = PairAdd(PairNeg(PairMul(r2, h)), 1);
  return PairAdd(kAtanTable[j], PairMul(r, h));
}

}  // namespace

std::optional<StudentSides> StudentWholeSides(Real80 t, Real80 n) {
  if (!(n <= kMaxWhole && n == std::floor(n) && t >= kLeastT)) return std::nullopt;
  const int whole = static_cast<int>(n);
  const int m = whole / 2;
  const bool odd = whole % 2 == 1;
  const ExtendedPair u = PairDiv(TwoProduct(t, t), ExtendedPair{n, 0});
  const ExtendedPair w = PairAdd(u, 1);
  const ExtendedPair y = PairDiv(ExtendedPair{1, 0}, w);
  if (y.hi < kLeastY) return std::nullopt;
  const ExtendedPair one{1, 0};
  if (y.hi > kTailBelow) {
    ExtendedPair central;
    if (odd) {
      const ExtendedPair v = PairSqrt(u);
      ExtendedPair sum{0, 0};
      for (int k = m - 1; k >= 0; --k)
        sum = PairAdd(PairMul(sum, y), kOddTerms[k]);
      central = PairMul(PairAdd(PairAtan(v), PairMul(PairMul(v, y), sum)), kTwoOverPi);
    } else {
      // c_k are dyadic: c_(k-1) = c_k 2k/(2k - 1) is exact.
      Real80 c = 1;
      for (int k = 1; k < m; ++k)
        c = c * (2 * k - 1) / (2 * k);
      ExtendedPair sum{0, 0};
      for (int k = m - 1; k >= 0; --k) {
        sum = PairAdd(PairMul(sum, y), c);
        if (k > 0) c = c * (2 * k) / (2 * k - 1);
      }
      central = PairMul(PairSqrt(PairDiv(u, w)), sum);
    }
    return StudentSides{central, PairAdd(PairNeg(central), one)};
  }
  // The tail: the first term of the rest times 1 + T, T the plain sum of the later terms over
  // the first (their ratios (n + 1 + 2j)/(n + 2 + 2j) y), below 1/3 of the whole.
  ExtendedPair first;
  if (odd) {
    first = PairMul(PairMul(PairSqrt(u), y), PairMul(kOddTerms[m], kTwoOverPi));
  } else {
    Real80 c = 1;
    for (int k = 1; k <= m; ++k)
      c = c * (2 * k - 1) / (2 * k);
    first = PairMul(PairSqrt(PairDiv(u, w)), c);
  }
  for (int k = 0; k < m; ++k)
    first = PairMul(first, y);
  Real80 term = 1;
  Real80 rest = 0;
  for (int j = 0; term > 0x1p-68L; ++j) {
    term *= y.hi * (n + 1 + 2 * j) / (n + 2 + 2 * j);
    rest += term;
  }
  const ExtendedPair tails = PairMul(first, FastTwoSum(1, rest));
  return StudentSides{PairAdd(PairNeg(tails), one), tails};
}

}  // namespace pentro
