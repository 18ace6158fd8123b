// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <array>
#include <cstdint>
#include <limits>

namespace pentro {

// Every number of the calculator: the x87 double-extended format.
using Real80 = long double;

static_assert(std::numeric_limits<Real80>::digits == 64, "Real80 needs a 64-bit significand");
static_assert(std::numeric_limits<Real80>::max_exponent == 16384, "Real80 needs a 15-bit exponent");
static_assert(std::numeric_limits<Real80>::is_iec559, "Real80 must be the x87 extended format");

// Size of a Real80 in records and files.
inline constexpr int kReal80Bytes = 10;

// The 10-byte little-endian image of a Real80 (significand, then sign and exponent).
using Real80Bytes = std::array<std::uint8_t, kReal80Bytes>;

// Writes the 10-byte image of x to out.
void WriteReal80(Real80 x, std::uint8_t* out);

// Reads a Real80 from its 10-byte image.
Real80 ReadReal80(const std::uint8_t* in);

// The 10-byte image of x.
Real80Bytes Real80ToBytes(Real80 x);

// The missing-value marker: exponent all ones, significand 0 (not an x87 operand).
Real80 BadValue();

// True when the exponent field of x is all ones (BadValue, infinities, NaNs).
bool IsNotFinite(Real80 x);

// Magnitude limit of numbers written in an expression and of results (the value nearest 1E999).
inline constexpr Real80 kValueLimit = 1E999L;

// Results at or below this magnitude become exactly 0 (the value nearest 1E-999).
inline constexpr Real80 kZeroLimit = 1E-999L;

}  // namespace pentro
