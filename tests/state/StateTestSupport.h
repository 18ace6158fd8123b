#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "expr/Exceptions.h"
#include "expr/Real80.h"

namespace pentro::test {

// The catalogue code of the Error that f throws, 0 when it throws none.
inline int ErrorCodeOf(const std::function<void()>& f) {
  try {
    f();
  } catch (const Error& e) {
    return e.Code();
  }
  return 0;
}

// Writes a little-endian field of n bytes into an image.
inline void Patch(std::vector<std::uint8_t>& bytes, std::size_t offset, std::uint64_t value,
                  int n) {
  for (int i = 0; i < n; ++i)
    bytes.at(offset + static_cast<std::size_t>(i)) = static_cast<std::uint8_t>(value >> (8 * i));
}

// Writes the 10-byte image of x into an image.
inline void PatchReal(std::vector<std::uint8_t>& bytes, std::size_t offset, Real80 x) {
  const Real80Bytes image = Real80ToBytes(x);
  for (int i = 0; i < kReal80Bytes; ++i)
    bytes.at(offset + static_cast<std::size_t>(i)) = image[static_cast<std::size_t>(i)];
}

// An unnormal: exponent 1 without the integer bit, an encoding the arithmetic refuses.
inline constexpr std::uint64_t kUnnormalExponentWord = 0x0001;

}  // namespace pentro::test
