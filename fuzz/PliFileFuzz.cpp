// SPDX-License-Identifier: GPL-3.0-or-later
// Fuzz target of the .pli reader: any bytes as a file text. Only the catalogue's errors escape;
// on an error the six objects keep their values; what was read is written, and that text reads
// back bit-identical and rewrites to the same text.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "base/Bytes.h"
#include "base/Exceptions.h"
#include "linalg/LinStatusBlock.h"
#include "linalg/LinearAlgebra.h"
#include "linalg/PliFile.h"

namespace {

using pentro::LinearAlgebra;

// The six objects, bit by bit, as the status file holds them.
std::vector<std::uint8_t> Bits(const LinearAlgebra& objects) {
  pentro::ByteWriter out;
  pentro::WriteLinearAlgebraBlock(out, objects);
  return out.Bytes();
}

// Reads text into objects; false on a catalogue error, which must leave them as they were.
bool Read(LinearAlgebra& objects, std::string_view text) {
  const std::vector<std::uint8_t> before = Bits(objects);
  try {
    pentro::ReadPliText(text, objects);
  } catch (const pentro::Error&) {
    if (Bits(objects) != before) __builtin_trap();
    return false;
  }
  return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  LinearAlgebra objects;
  objects.SetAllSizes(4);
  objects.Vector(pentro::LinObject::U).Set(1, 7);
  if (!Read(objects, std::string_view(reinterpret_cast<const char*>(data), size))) return 0;

  // The text holds 18 digits, so the first rewrite may round; from then on nothing changes.
  const std::string once = pentro::PliText(objects);
  LinearAlgebra second;
  if (!Read(second, once)) __builtin_trap();
  const std::string twice = pentro::PliText(second);
  if (twice != once) __builtin_trap();
  LinearAlgebra third;
  if (!Read(third, twice) || Bits(third) != Bits(second)) __builtin_trap();
  return 0;
}
