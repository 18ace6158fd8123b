// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>

#include "base/Bytes.h"
#include "base/Real80.h"

// Reading fields of a status-file record that must lie in a range. Every check that fails makes
// the file "Incompatible .PNV file" (Error 58): a record holding such a value was not written by
// the program, and nothing of it may be used.
namespace pentro {

// Throws Error 58 "Incompatible .PNV file".
[[noreturn]] void RefuseStatusFile();

// A byte that must be 0 or 1, as a boolean.
bool ReadFlag(ByteReader& in);
// A four-byte flag that must be 0 or 1, as a boolean.
bool ReadFlag32(ByteReader& in);
// A byte in lo..hi.
std::uint8_t ReadByteIn(ByteReader& in, int lo, int hi);
// A signed 32-bit field in lo..hi.
std::int32_t ReadInt32In(ByteReader& in, std::int32_t lo, std::int32_t hi);
// An extended value that is a finite number: neither infinite, nor a NaN, nor an encoding the
// arithmetic refuses (a non-zero exponent without the integer bit).
Real80 ReadFiniteReal(ByteReader& in);

}  // namespace pentro
