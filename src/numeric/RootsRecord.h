// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

#include "base/Bytes.h"
#include "base/Real80.h"

// The polynomial-roots panel's record: the coefficients of the equation and the roots of the
// last Solve. It lives for the whole run and goes with the status file.
namespace pentro {

// Size of the record in the status file.
inline constexpr std::size_t kRootsRecordBytes = 96;
// Coefficients c0 .. c4 of the highest degree offered.
inline constexpr int kRootsCoefficientCount = 5;
// Root slots: real roots first, then (re, im) pairs.
inline constexpr int kRootsSlotCount = 4;

// Coefficients and roots; zero at start.
struct TRootsRecord {
  // The highest index of a non-zero coefficient (0 when all are zero).
  std::uint16_t Degree = 0;
  // The degree at the last Solve: the number of root lines shown (0 after Clear).
  std::uint16_t RootRows = 0;
  // The number of real roots of the last Solve.
  std::uint16_t RealCount = 0;
  // c_k multiplies t^k.
  std::array<Real80, kRootsCoefficientCount> Coefficients{};
  std::array<Real80, kRootsSlotCount> Roots{};

  bool operator==(const TRootsRecord&) const = default;
};

// Appends the 96-byte record.
void WriteRootsRecord(ByteWriter& out, const TRootsRecord& record);
// Reads the record, else Error 58 "Incompatible .PNV file" with record unchanged: the degree and
// the root lines at most 4, the real roots at most the root lines with the rest in pairs, and
// every value a finite number.
void ReadRootsRecord(ByteReader& in, TRootsRecord& record);

}  // namespace pentro
