// SPDX-License-Identifier: GPL-3.0-or-later
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <iterator>

#include "base/Exceptions.h"
#include "numlib/ExtendedPair.h"
#include "numlib/LogTable.h"
#include "special/DistributionFamilies.h"
#include "special/GammaFunctions.h"
#include "special/GaussTailTable.h"
#include "special/GaussTables.h"

namespace pentro {

namespace {

// The whole part of 0 <= v < 2^31 by rounding in the current (nearest) mode, as a table's piece:
// a cast truncates by switching the x87 unit's rounding mode, which costs more than a piece's
// polynomial.
int PieceOf(Real80 v) {
  const long k = std::lrint(v);
  return static_cast<int>(k > v ? k - 1 : k);
}

// The whole part of 0 <= v < 2^31, or the next whole number when v lies within 2^-52 of it: the
// conversion through a double keeps the x87 unit's rounding mode. For the tables of the inverse,
// whose polynomials stay accurate that little beyond their pieces.
int RoughPieceOf(Real80 v) {
  return static_cast<int>(static_cast<double>(v));
}

// 1 / sqrt(2 pi) as a pair (mpmath, 40 digits: 0.3989422804014326779399460599343818684759).
constexpr ExtendedPair kInvSqrt2Pi = {0xCC42299EA1B28468p-65L, -0xB7998C71DF4A4D8Fp-131L};
// From this distance on the central integral is taken as exactly 1.
constexpr Real80 kCentralLimit = 9;
// Below this distance the central integral is its own series; above it 1 - 2 Q.
constexpr Real80 kCentralSeriesLimit = 1.41421356237309504880L;
// From this distance on the tail is e^(-z^2/2) times the far form of G.
constexpr Real80 kFarTail = 8;
// Beyond this distance the density and the tails are 0 in the extended range.
constexpr Real80 kFarDistance = 1E9L;
// From this tail on the inverse is the inverse of the central integral from its tables.
constexpr Real80 kCentralInverse = 0.0625L;

// A table polynomial at t (constant, its rest, then the higher coefficients; n in all), as a
// pair. The part beyond the constant, r(t) = c2 + c3 t + ..., is summed as E(t^2) + t O(t^2) by
// two Horner chains that run side by side; the last step c0 + t r is summed exactly but for the
// rounding of t r, which the tables keep below a fifth of c0, so that the value is within about a
// tenth of an ulp.
//
// TableRest is r, TablePolynomial the pair, TableValue its value rounded once (the same bits as
// PairValue of the pair, without the last renormalization).
[[gnu::always_inline]] inline Real80 TableRest(const Real80* c, int n, Real80 t) {
  const Real80 t2 = t * t;
  // The highest power of r is t^(n - 3); the chains start at its coefficient and the one below.
  int k = n - 1;
  Real80 high = c[k];
  Real80 low = c[k - 1];
  for (k -= 2; k >= 3; k -= 2) {
    high = high * t2 + c[k];
    low = low * t2 + c[k - 1];
  }
  // With an odd count of terms in r the chain of the highest power holds the even powers.
  const bool evenTop = ((n - 3) % 2) == 0;
  Real80 r = 0;
  if (k == 2) {
    // One term left, c2, for the chain that ends at the constant of r.
    if (evenTop) {
      r = (high * t2 + c[2]) + t * low;
    } else {
      r = (low * t2 + c[2]) + t * high;
    }
  } else {
    r = evenTop ? high + t * low : low + t * high;
  }
  return r;
}

[[gnu::always_inline]] inline ExtendedPair TablePolynomial(const Real80* c, int n, Real80 t) {
  const ExtendedPair s = FastTwoSum(c[0], TableRest(c, n, t) * t);
  return FastTwoSum(s.hi, s.lo + c[1]);
}

[[gnu::always_inline]] inline Real80 TableValue(const Real80* c, int n, Real80 t) {
  const ExtendedPair s = FastTwoSum(c[0], TableRest(c, n, t) * t);
  return s.hi + (s.lo + c[1]);
}

// A Gaussian tail as a pair and the density at its point: both come from the same e^(-z^2/2).
struct TailAt {
  ExtendedPair tail;   // Q(z) or the central integral
  Real80 density = 0;  // e^(-z^2/2) / sqrt(2 pi)
};

// Q(z) = P(Z > z) of the standard Gaussian, z >= 0, relative to its own size: e^(-z^2/2), with the
// rounding of the square put back, times G(z) from its table.
TailAt UpperTailAt(Real80 z) {
  if (std::isnan(z)) throw ArithmeticFault();
  if (z > kFarDistance) return {};
  // The mean splits the distribution in halves exactly.
  if (z == 0) return {{0.5L, 0}, kInvSqrt2Pi.hi};
  const ExtendedPair square = TwoProduct(z, z);
  const Real80 e = std::exp(-square.hi / 2);
  const Real80 correction = -square.lo / 2;
  const ExtendedPair d = PairMul(kInvSqrt2Pi, e);
  const Real80 density = PairValue(d) * (1 + correction);
  ExtendedPair q;
  if (z < kFarTail) {
    const int k = PieceOf(2 * z);
    const ExtendedPair g = TablePolynomial(kMillsTable[k], kMillsTerms[k], 4 * z - (2 * k + 1));
    q = PairMul(g, e);
  } else {
    // G(z) = g(u) / (z sqrt(2 pi)), u = 64/z^2.
    const ExtendedPair g = TablePolynomial(
        kFarMillsTable, static_cast<int>(std::size(kFarMillsTable)), 128 / square.hi - 1);
    q = PairDiv(PairMul(d, g), ExtendedPair{z, 0});
  }
  return {FastTwoSum(q.hi, q.lo + q.hi * correction), density};
}

Real80 UpperTail(Real80 z) {
  return PairValue(UpperTailAt(z).tail);
}

// The central integral P(|Z| <= z) of the standard Gaussian, z >= 0: z H(z^2) from its table
// near 0, 1 - 2 Q(z) beyond.
TailAt CentralAt(Real80 z) {
  // A value that is no number has no central integral.
  if (std::isnan(z)) throw Arg_Exception();
  if (z >= kCentralLimit) return {{1, 0}, 0};
  if (z >= kCentralSeriesLimit) {
    const TailAt q = UpperTailAt(z);
    return {PairAdd(PairMul(q.tail, -2), 1), q.density};
  }
  const ExtendedPair square = TwoProduct(z, z);
  const ExtendedPair h = TablePolynomial(kCentralTable, static_cast<int>(std::size(kCentralTable)),
                                         (square.hi - 1) + square.lo);
  const Real80 e = std::exp(-square.hi / 2);
  const Real80 density = PairValue(PairMul(kInvSqrt2Pi, e)) * (1 - square.lo / 2);
  return {PairMul(h, z), density};
}

Real80 Central(Real80 z) {
  return PairValue(CentralAt(z).tail);
}

// The distance z >= 0 whose central integral is c <= 7/8, given as a pair, and whose upper tail
// is q = (1 - c)/2, exact where c is not: z(c) from its tables, in a variable that the exact one
// of the two gives exactly. Below c = 1/4 (q > 3/8) 1 - 2q is exact; on the pieces
// t = 64 c - 2k - 17 = 47 - 2k - 128 q is exact from either.
[[gnu::always_inline]] inline Real80 CentralDistance(Real80 q, ExtendedPair c) {
  if (c.hi < 0.25L) {
    // The rounding of c^2 moves z/c by less than 2^-70 of it (its slope in t is below 0.01).
    const ExtendedPair k = TablePolynomial(
        kInverseNearTable, static_cast<int>(std::size(kInverseNearTable)), 32 * (c.hi * c.hi) - 1);
    // z = k c: PairValue(PairMul(k, c)) but for the renormalization, which its rounding makes.
    const ExtendedPair product = TwoProduct(k.hi, c.hi);
    if (c.lo == 0) [[likely]]
      return product.hi + (product.lo + k.lo * c.hi);
    const ExtendedPair z = FastTwoSum(product.hi, product.lo + k.lo * c.hi);
    // A trailing part through dz/dc = 1/(2 phi(z)), needed to a few digits only: the double
    // exponential gives it.
    const double half = static_cast<double>(z.hi) * static_cast<double>(z.hi) / 2;
    return z.hi + (z.lo + c.lo * (std::exp(half) / (2 * static_cast<double>(kInvSqrt2Pi.hi))));
  }
  const int k = std::min(RoughPieceOf(32 * c.hi - 8), 19);
  const Real80 t = c.lo == 0 ? 64 * c.hi - (2 * k + 17) : (47 - 2 * k) - 128 * q;
  return TableValue(kInverseTable[k], kInverseTerms[k], t);
}

// ln 2 in two parts, the first of 48 bits, so that e ln 2 is exact in it for every exponent e of
// an extended value (mpmath: 0.6931471805599453094172321214581765680755).
constexpr Real80 kLn2High = 0xB17217F7D1CFp-48L;
constexpr Real80 kLn2Low = 0xF35793C7673007E6p-113L;

// The exponent e of a normal double, 2^e <= d < 2^(e + 1), from its bits.
int ExponentOf(double d) {
  std::uint64_t bits = 0;
  std::memcpy(&bits, &d, sizeof bits);
  return static_cast<int>((bits >> 52) & 0x7FF) - 1023;
}

// 2^e for -1022 <= e <= 1023, from the bits of a double.
Real80 PowerOfTwo(int e) {
  const std::uint64_t bits = static_cast<std::uint64_t>(e + 1023) << 52;
  double d = 0;
  std::memcpy(&d, &bits, sizeof d);
  return d;
}

// -ln q for 0 < q < 1/2 as a pair: q = 2^e f with f within [1/sqrt 2, sqrt 2], f = c (1 + u)/(1 -
// u) for the nearest c = j/64, whose logarithm comes from its table, and ln((1 + u)/(1 - u)) as its
// series in u = (f - c)/(f + c), |u| < 2^-7.4: within 2^-70 of the logarithm.
ExtendedPair MinusLog(Real80 q) {
  int e = 0;
  Real80 f = 0;
  const double rounded = static_cast<double>(q);
  if (rounded >= 0x1p-1022) {
    // The exponent of the double nearest to q (one too high when q lies within 2^-54 of the
    // next power of two, which leaves f that little below 1), without a call.
    e = ExponentOf(rounded);
    f = q * PowerOfTwo(-e);
  } else {
    f = 2 * std::frexp(q, &e);
    --e;
  }
  if (f >= 1.41421356237309504880L) {
    f /= 2;
    ++e;
  }
  const int j = static_cast<int>(static_cast<double>(64 * f + 0.5L));
  const Real80 c = j * 0x1p-6L;
  const Real80 u = (f - c) / (f + c);
  const Real80 u2 = u * u;
  // The coefficients as constants: with the rounding mode dynamic, 2/3 in the expression would
  // be a division at every call.
  constexpr Real80 k3 = 2 / 3.0L;
  constexpr Real80 k5 = 2 / 5.0L;
  constexpr Real80 k7 = 2 / 7.0L;
  constexpr Real80 k9 = 2 / 9.0L;
  const Real80 series = 2 * u + u * u2 * (k3 + u2 * (k5 + u2 * (k7 + u2 * k9)));
  const ExtendedPair& lnc = kLogTable[j - kLogTableFirst];
  // -e ln 2 - ln c - series: the leading parts of e ln 2 and ln c exactly, the small terms (below
  // 0.012) together, their rounding within 2^-70.
  const ExtendedPair head = TwoSum(-e * kLn2High, -lnc.hi);
  const ExtendedPair sum = TwoSum(head.hi, -e * kLn2Low - series);
  return {sum.hi, (head.lo + sum.lo) - lnc.lo};
}

// The distance z >= 0 at which the upper tail is q < 1/16: z(L) of L = -ln q from its tables,
// and the trailing part of L through the slope of the piece's polynomial (its first terms).
[[gnu::noinline]] Real80 TailDistance(Real80 q) {
  // No distance has a tail of 0 (or of no number).
  if (!(q > 0)) throw ArithmeticFault();
  const ExtendedPair l = MinusLog(q);
  // The octave 2^octave <= L < 2^(octave + 1) from the double nearest to L (one too high when L
  // lies within 2^-53 of the next power of two: then t falls that little below -1).
  const int octave = ExponentOf(static_cast<double>(l.hi));
  const Real80 scale = PowerOfTwo(3 - octave);
  const Real80 y = l.hi * scale;  // 8 <= y < 16
  const int quarter = std::max(static_cast<int>(static_cast<double>(y - 8) / 2), 0);
  const int k = 4 * (octave - 1) + quarter;
  const Real80* row = kTailTable[k - 1];
  const Real80 t = y - (2 * quarter + 9);
  const ExtendedPair z = TablePolynomial(row, kTailTerms[k - 1], t);
  const Real80 slope = row[2] + t * (2 * row[3] + t * (3 * row[4] + t * (4 * row[5])));
  return z.hi + (z.lo + slope * scale * l.lo);
}

// The distance z >= 0 at which the upper tail is q and the central integral c = 1 - 2q, the
// smaller of q and c given to full accuracy (c as a pair): from the tables of the inverse of the
// central integral up to c = 7/8, in the tails from TailDistance. The central part stays in line,
// with c in registers.
[[gnu::always_inline]] inline Real80 InverseDistance(Real80 q, ExtendedPair c) {
  if (c.hi == 0) return 0;
  if (q >= kCentralInverse) return CentralDistance(q, c);
  return TailDistance(q);
}

// The distance z >= 0 at which the upper tail is q, given exactly: what InverseDistance gives for
// q and c = 1 - 2q, without c where it is not exact. Above q = 3/8 c is exact; on the pieces
// of the central inverse k = 24 - 64 q rounded down and t = 47 - 2k - 128 q.
[[gnu::always_inline]] inline Real80 DistanceOfTail(Real80 q) {
  if (q > 0.375L) return CentralDistance(q, ExtendedPair{1 - 2 * q, 0});
  if (q >= kCentralInverse) {
    const int k = std::min(RoughPieceOf(24 - 64 * q), 19);
    return TableValue(kInverseTable[k], kInverseTerms[k], (47 - 2 * k) - 128 * q);
  }
  return TailDistance(q);
}

// m + s z rounded once: the product kept exactly where it cannot overflow (its rounding would
// come on top of the sum's, most visibly where the sum cancels), plainly for s = 1.
[[gnu::always_inline]] inline Real80 Shifted(Real80 m, Real80 s, Real80 z) {
  if (s == 1) return m + z;
  const Real80 plain = s * z;
  // The splitting of Dekker's product overflows long before the product does.
  if (!(std::fabs(plain) < 0x1p16000L) || !(s < 0x1p16000L)) return m + plain;
  const ExtendedPair product = TwoProduct(s, z);
  const ExtendedPair sum = TwoSum(m, product.hi);
  return sum.hi + (sum.lo + product.lo);
}

// The x with lower tail `lower` and upper tail `upper`: the smaller tail fixes the distance from
// the mean.
Real80 InverseGaussian(Real80 m, Real80 s, Real80 lower, Real80 upper) {
  const Real80 tail = lower <= upper ? lower : upper;
  const Real80 z = DistanceOfTail(tail);
  return Shifted(m, s, lower < upper ? -z : z);
}

}  // namespace

void CheckPositive(Real80 v) {
  if (!(v > 0)) throw Arg_Exception();
}

Real80 Fgau(Real80 x, Real80 m, Real80 s) {
  CheckPositive(s);
  const Real80 z = (x - m) / s;
  if (std::fabs(z) > kFarDistance) return 0;
  return std::exp(-z * z / 2) / (s * std::sqrt(2 * kPi));
}

Real80 Agau(Real80 x, Real80 m, Real80 s) {
  CheckPositive(s);
  return Central(std::fabs(x - m) / s);
}

Real80 Pgau(Real80 x, Real80 m, Real80 s) {
  CheckPositive(s);
  const Real80 z = std::fabs(x - m) / s;
  if (x > m) return 1 - UpperTail(z);
  return UpperTail(z);
}

Real80 Qgau(Real80 x, Real80 m, Real80 s) {
  CheckPositive(s);
  const Real80 z = std::fabs(x - m) / s;
  if (x > m) return UpperTail(z);
  return 1 - UpperTail(z);
}

Real80 GaussianTailAtSquare(ExtendedPair t) {
  if (!(t.hi > 0)) return 0.5L;
  // z = sqrt(2t) as a pair: the rounded root and what its square leaves of 2t.
  const Real80 z = std::sqrt(2 * t.hi);
  const ExtendedPair square = TwoProduct(z, z);
  const Real80 lo = (((2 * t.hi - square.hi) - square.lo) + 2 * t.lo) / (2 * z);
  const TailAt at = UpperTailAt(z);
  return PairValue(PairAdd(at.tail, -at.density * lo));
}

Real80 GaussianQuantile(Real80 lower, Real80 upper) {
  return InverseGaussian(0, 1, lower, upper);
}

Real80 Ipgau(Real80 p, Real80 m, Real80 s) {
  CheckPositive(s);
  if (!(p > 0 && p < 1)) throw Arg_Exception();
  return InverseGaussian(m, s, p, 1 - p);
}

Real80 Iqgau(Real80 p, Real80 m, Real80 s) {
  CheckPositive(s);
  if (!(p > 0 && p < 1)) throw Arg_Exception();
  return InverseGaussian(m, s, 1 - p, p);
}

Real80 Iagau(Real80 p, Real80 m, Real80 s) {
  CheckPositive(s);
  if (!(p >= 0 && p < 1)) throw Arg_Exception();
  // The tail beyond the distance is half of 1 - p, exact from p = 1/2 on.
  return Shifted(m, s, InverseDistance((1 - p) / 2, ExtendedPair{p, 0}));
}

}  // namespace pentro
