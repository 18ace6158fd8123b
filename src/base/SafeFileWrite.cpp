// SPDX-License-Identifier: GPL-3.0-or-later
#include "base/SafeFileWrite.h"

#include <cstdint>
#include <span>

#include "base/FileReplace.h"

namespace pentro {

// Views the characters as unsigned bytes without copying them and inverts the result of
// ReplaceFileContents, which tests true on failure.
bool SafeFileWrite(const std::filesystem::path& path, std::string_view bytes) {
  const std::span<const std::uint8_t> data(reinterpret_cast<const std::uint8_t*>(bytes.data()),
                                           bytes.size());
  return !ReplaceFileContents(path, data);
}

}  // namespace pentro
