// SPDX-License-Identifier: GPL-3.0-or-later
#include "base/Bytes.h"
#include "base/Exceptions.h"
#include "intmath/HexState.h"

namespace pentro {

// Layout (89 bytes): 0 Base, 1 WordLength, 2 Signed (one byte each), 3 Depth, 5 Width (16 bits
// each), 7 the eight stack entries, 39 the ten registers (32 bits each), 79 the ten used marks.

void WriteHexState(ByteWriter& out, const THexState& state) {
  out.U8(static_cast<std::uint8_t>(state.base_));
  out.U8(static_cast<std::uint8_t>(state.wordLength_));
  out.U8(state.signed_ ? 1 : 0);
  out.U16(static_cast<std::uint16_t>(state.depth_));
  out.U16(static_cast<std::uint16_t>(state.Width()));
  for (std::uint32_t entry : state.stack_)
    out.U32(entry);
  for (std::uint32_t value : state.memory_)
    out.U32(value);
  for (bool used : state.memoryUsed_)
    out.U8(used ? 1 : 0);
}

void ReadHexState(ByteReader& in, THexState& state) {
  const std::uint8_t base = in.U8();
  const std::uint8_t wordLength = in.U8();
  const std::uint8_t sign = in.U8();
  const std::uint16_t depth = in.U16();
  const std::uint16_t width = in.U16();
  std::array<std::uint32_t, kHexStackSize> stack{};
  for (std::uint32_t& entry : stack)
    entry = in.U32();
  std::array<std::uint32_t, kHexMemoryCount> memory{};
  for (std::uint32_t& value : memory)
    value = in.U32();
  std::array<std::uint8_t, kHexMemoryCount> used{};
  for (std::uint8_t& mark : used)
    mark = in.U8();

  const auto damaged = [] { throw Error(ErrorCode::IncompatibleStatusFile); };
  if (base >= kHexBaseCount || wordLength >= kHexWordLengthCount || sign > 1) damaged();
  if (depth > kHexStackSize || width != kHexBases[base].width[wordLength]) damaged();
  for (std::uint8_t mark : used)
    if (mark > 1) damaged();

  THexState read;
  read.base_ = base;
  read.wordLength_ = wordLength;
  read.signed_ = sign == 1;
  read.depth_ = depth;
  // Entries below the depth are dead; they are dropped rather than carried along.
  for (int k = 0; k < depth; ++k) {
    if (stack[k] != read.Mask(stack[k])) damaged();
    read.stack_[k] = stack[k];
  }
  read.memory_ = memory;
  for (int r = 0; r < kHexMemoryCount; ++r)
    read.memoryUsed_[r] = used[r] == 1;
  state = read;
}

}  // namespace pentro
