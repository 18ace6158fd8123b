// SPDX-License-Identifier: GPL-3.0-or-later
// Fuzz target of the .x/.xy reader: the first byte picks the buffer mode, the rest is the file.
// Only the catalogue's errors escape; a file that cannot be read changes nothing; what the
// buffer then holds is written, reads back bit-identical and rewrites to the same text.
#include <cstddef>
#include <cstdint>
#include <sstream>
#include <string>
#include <vector>

#include "base/Bytes.h"
#include "base/Exceptions.h"
#include "stats/DataBuffer.h"
#include "stats/DataFiles.h"

namespace {

using pentro::BufferMode;
using pentro::TDataBuffer;

TDataBuffer Buffer(BufferMode mode) {
  TDataBuffer buffer;
  buffer.AllocateBuffer(BufferMode::XY, TDataBuffer::kDefaultPerSeries);
  buffer.SetBufferMode(mode);
  return buffer;
}

// The points of a buffer, bit by bit.
std::vector<std::uint8_t> Bits(const TDataBuffer& buffer) {
  std::vector<std::uint8_t> bits;
  for (int i = 1; i <= buffer.Count(); ++i) {
    for (pentro::Real80 v : {buffer.X(i), buffer.IsXY() ? buffer.Y(i) : pentro::Real80{0}}) {
      const auto bytes = pentro::Real80ToBytes(v);
      bits.insert(bits.end(), bytes.begin(), bytes.end());
    }
  }
  return bits;
}

// Reads text into buffer; the catalogue code of the error, 0 without one. Anything but a
// catalogue error escapes and ends the run as a finding.
int Read(TDataBuffer& buffer, const std::string& text) {
  std::istringstream in(text, std::ios::binary);
  try {
    pentro::ReadDataText(buffer, in);
  } catch (const pentro::Error& e) {
    return static_cast<int>(e.Code());
  }
  return 0;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size == 0) return 0;
  const BufferMode mode = (data[0] & 1) != 0 ? BufferMode::XY : BufferMode::XOnly;
  const std::string text(reinterpret_cast<const char*>(data + 1), size - 1);

  TDataBuffer buffer = Buffer(mode);
  buffer.InsertPoint(1, 42, -1);
  const std::vector<std::uint8_t> before = Bits(buffer);
  const int code = Read(buffer, text);
  // Bad values (36) and a full buffer (56) keep what was read; nothing else may be raised, and
  // a refused file (54) leaves the buffer alone.
  if (code != 0 && code != 36 && code != 56 && code != 54) __builtin_trap();
  if (code == 54 && Bits(buffer) != before) __builtin_trap();

  const std::string written = pentro::DataFileText(buffer);
  TDataBuffer back = Buffer(mode);
  const int again = Read(back, written);
  if (again != 0 && again != 36) __builtin_trap();  // "?" is the only bad value written
  if (back.Count() != buffer.Count() || Bits(back) != Bits(buffer)) __builtin_trap();
  if (pentro::DataFileText(back) != written) __builtin_trap();
  return 0;
}
