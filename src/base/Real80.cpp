// SPDX-License-Identifier: GPL-3.0-or-later
#include "base/Real80.h"

#include <bit>
#include <cstring>

namespace pentro {

static_assert(std::endian::native == std::endian::little,
              "the in-memory long double is read as little-endian bytes");
static_assert(sizeof(Real80) >= kReal80Bytes);

namespace {

// The exponent word of an image: bytes 8 and 9.
unsigned ExponentField(const std::uint8_t* bytes) {
  return (static_cast<unsigned>(bytes[8]) | (static_cast<unsigned>(bytes[9]) << 8)) & 0x7FFFu;
}

}  // namespace

void WriteReal80(Real80 x, std::uint8_t* out) {
  // The first ten bytes of the in-memory value are the significand (bytes 0..7, least
  // significant first) and the sign/exponent word (bytes 8, 9); the rest is padding.
  std::memcpy(out, &x, kReal80Bytes);
}

Real80 ReadReal80(const std::uint8_t* in) {
  Real80 x = 0;  // zero padding: the value is only its first ten bytes
  std::memcpy(&x, in, kReal80Bytes);
  return x;
}

Real80Bytes Real80ToBytes(Real80 x) {
  Real80Bytes bytes{};
  WriteReal80(x, bytes.data());
  return bytes;
}

Real80 BadValue() {
  static constexpr std::uint8_t kBadValue[kReal80Bytes] = {0, 0, 0, 0, 0, 0, 0, 0, 0xFF, 0x7F};
  return ReadReal80(kBadValue);
}

bool IsNotFinite(Real80 x) {
  std::uint8_t raw[sizeof(Real80)];
  std::memcpy(raw, &x, sizeof(Real80));
  return ExponentField(raw) == 0x7FFFu;
}

}  // namespace pentro
