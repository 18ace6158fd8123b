// SPDX-License-Identifier: GPL-3.0-or-later
#include "base/CheckedFields.h"

#include "base/Exceptions.h"

namespace pentro {

namespace {

constexpr unsigned kExponentMask = 0x7FFFu;
constexpr std::uint8_t kIntegerBit = 0x80u;

}  // namespace

void RefuseStatusFile() {
  throw Error(ErrorCode::IncompatibleStatusFile);
}

bool ReadFlag(ByteReader& in) {
  // ReadByteIn has already thrown for 2 to 255, so the comparison only tells 1 from 0.
  return ReadByteIn(in, 0, 1) == 1;
}

bool ReadFlag32(ByteReader& in) {
  const std::uint32_t v = in.U32();
  if (v > 1) RefuseStatusFile();
  return v == 1;
}

std::uint8_t ReadByteIn(ByteReader& in, int lo, int hi) {
  const std::uint8_t v = in.U8();
  if (v < lo || v > hi) RefuseStatusFile();
  return v;
}

std::int32_t ReadInt32In(ByteReader& in, std::int32_t lo, std::int32_t hi) {
  const std::int32_t v = in.I32();
  if (v < lo || v > hi) RefuseStatusFile();
  return v;
}

Real80 ReadFiniteReal(ByteReader& in) {
  Real80Bytes bytes{};
  in.Raw(bytes.data(), bytes.size());
  // Byte 9 carries the sign in its top bit, which the mask drops: bytes 8 and 9 of 0xFF, 0xFF or
  // 0xFF, 0x7F both give 0x7FFF.
  const unsigned exponent = (bytes[8] | (static_cast<unsigned>(bytes[9]) << 8)) & kExponentMask;
  if (exponent == kExponentMask) RefuseStatusFile();
  // A zero exponent skips this test, so zero and denormals pass; 1.0, with exponent 0x3FFF and
  // byte 7 equal to 0x80, passes too.
  if (exponent != 0 && (bytes[7] & kIntegerBit) == 0) RefuseStatusFile();
  return ReadReal80(bytes.data());
}

}  // namespace pentro
