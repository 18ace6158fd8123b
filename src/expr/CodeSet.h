// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <array>
#include <cstdint>

namespace pentro {

// A set of token codes 0..191, stored as 24 bytes: bit c is bit (c mod 8) of byte (c div 8).
class CodeSet {
 public:
  static constexpr int kBytes = 24;

  bool Has(int code) const {
    return code >= 0 && code < 8 * kBytes && (bytes_[code >> 3] >> (code & 7)) & 1;
  }
  void Add(int code) {
    if (code >= 0 && code < 8 * kBytes)
      bytes_[code >> 3] |= static_cast<std::uint8_t>(1 << (code & 7));
  }
  void Remove(int code) {
    if (code >= 0 && code < 8 * kBytes)
      bytes_[code >> 3] &= static_cast<std::uint8_t>(~(1 << (code & 7)));
  }
  void Clear() { bytes_ = {}; }

  // The 24 bytes of the file image.
  const std::array<std::uint8_t, kBytes>& Bytes() const { return bytes_; }
  std::array<std::uint8_t, kBytes>& Bytes() { return bytes_; }

  bool operator==(const CodeSet&) const = default;

 private:
  std::array<std::uint8_t, kBytes> bytes_{};
};

}  // namespace pentro
