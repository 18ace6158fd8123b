// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <filesystem>
#include <string_view>

namespace pentro {

// Writes bytes as the file at path: first to a new file beside it, flushed to the disk, which
// then takes the place of path (through symbolic links as ReplaceFileContents goes). False when
// any step fails; path is then as it was before and the temporary file is gone.
bool SafeFileWrite(const std::filesystem::path& path, std::string_view bytes);

}  // namespace pentro
