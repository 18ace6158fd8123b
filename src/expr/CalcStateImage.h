// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <memory>

#include "base/Bytes.h"
#include "expr/CalcState.h"

namespace pentro {

// Size of the calculator state's block in the status file.
inline constexpr std::size_t kCalcStateBytes = 58524;
// Size of one line record and of one user-function record in that block.
inline constexpr std::size_t kLineRecordBytes = 1693;
inline constexpr std::size_t kUserFunctionBytes = 1445;
// Size of a compiled expression (count, used-operand set, 74 token records).
inline constexpr std::size_t kCompiledBytes = 1434;

// Writes the calculator state block field by field (bytes beyond a text's length are zeros).
void WriteCalcState(ByteWriter& out, const CalcState& state);

// Reads a calculator state block into a new state after checking every field; throws Error 58
// "Incompatible .PNV file" when the block is damaged.
std::unique_ptr<CalcState> ReadCalcStateBlock(ByteReader& in);

// Reads a calculator state block into state after checking every field; throws Error 58
// "Incompatible .PNV file" and leaves state unchanged when the block is damaged.
void ReadCalcState(ByteReader& in, CalcState& state);

// Normalises a stored seed into the generator's range 0..714024.
std::int32_t NormalisedSeed(long long seed);

}  // namespace pentro
