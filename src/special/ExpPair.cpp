// SPDX-License-Identifier: GPL-3.0-or-later
#include "special/ExpPair.h"

#include <cmath>

#include "special/ExpTable.h"

namespace pentro {

namespace {

// ln 2 / 64 in three parts (mpmath): the first of 44 bits, so that its product with a whole
// number below 2^20 is exact, and the next two of 64 bits each.
constexpr Real80 kLn2By64First = 0xB17217F7D1C00000p-70L;
constexpr Real80 kLn2By64Second = 0xF79ABC9E3B39803Fp-114L;
constexpr Real80 kLn2By64Third = 0xBDABD03CD0C99CA6p-180L;
constexpr Real80 k64ByLn2 = 92.33248261689365807281L;
// Adding and subtracting 1.5 * 2^63 rounds a value below 2^62 to a whole number.
constexpr Real80 kRoundingShift = 0x1.8p63L;
// 1/3! to 1/9!; those from 1/5! on, whose terms are below 2^-37, need no more digits than a
// double holds (and a double loads faster).
constexpr Real80 kInverse3 = 1.666666666666666666667e-1L;
constexpr Real80 kInverse4 = 4.166666666666666666667e-2L;
constexpr double kInverse5 = 0.008333333333333333;
constexpr double kInverse6 = 0.001388888888888889;
constexpr double kInverse7 = 0.0001984126984126984;
constexpr double kInverse8 = 2.48015873015873e-05;
constexpr double kInverse9 = 2.7557319223985893e-06;

}  // namespace

ExtendedPair ExpPair(ExtendedPair x) {
  // x = (64 m + j) ln 2 / 64 + r with |r| <= ln 2 / 128, so that e^x = 2^m 2^(j/64) e^r; the
  // whole number n = 64 m + j is below 2^20 in magnitude, x - n times the first part of ln 2 / 64
  // is exact, and the rest of r keeps its rounding near 2^-94.
  const Real80 n = (x.hi * k64ByLn2 + kRoundingShift) - kRoundingShift;
  const ExtendedPair r0 = TwoSum(x.hi - n * kLn2By64First, -n * kLn2By64Second);
  const Real80 h = r0.hi;
  const Real80 l = r0.lo + (x.lo - n * kLn2By64Third);
  const long whole = static_cast<long>(n);
  const long j = whole & 63;
  const int m = static_cast<int>((whole - j) / 64);
  // e^r = 1 + r + r^2/2 + r^3 (1/3! + r/4! + ...): with |r| < 2^-7.5, r^2/2 is below 2^-16 and
  // kept as a pair, and the rest, below 2^-25, is summed in plain extended up to r^9/9! (what
  // is left off is below 2^-97): its rounding, below 2^-88, is the error of the result.
  const ExtendedPair square = TwoProduct(h, h);
  // The polynomial in pairs of terms side by side, not as one long chain of dependent steps.
  const Real80 h2 = square.hi;
  const Real80 h4 = h2 * h2;
  const Real80 poly = (kInverse3 + kInverse4 * h) + h2 * (kInverse5 + kInverse6 * h) +
                      h4 * ((kInverse7 + kInverse8 * h) + h2 * kInverse9);
  const Real80 rest = poly * (h * h2);
  // 1 + (h + (r^2/2 + the small parts)), each sum exact but for the last small part.
  const ExtendedPair half = FastTwoSum(square.hi / 2, (square.lo / 2 + h * l) + (l + rest));
  const ExtendedPair first = FastTwoSum(h, half.hi);
  const ExtendedPair er = FastTwoSum(1, first.hi);
  const ExtendedPair e = PairMul(kExp2Table[j], ExtendedPair{er.hi, er.lo + (first.lo + half.lo)});
  const Real80 scale = std::ldexp(1.0L, m);
  return {e.hi * scale, e.lo * scale};
}

}  // namespace pentro
