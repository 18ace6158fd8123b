#pragma once

#include <filesystem>
#include <optional>

namespace pentro {

// The name of the picture that goes with a status file, in the same directory: the file's name
// with its three-character extension replaced by "bmp" (pentro.pnv goes with pentro.bmp), or
// with ".bmp" appended when the name has no three-character extension. Nothing when that would
// be the status file's own name (a status file called "x.bmp"), since the picture would then
// be written over the file just saved.
std::optional<std::filesystem::path> CompanionPictureName(const std::filesystem::path& status);

}  // namespace pentro
