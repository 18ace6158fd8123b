// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <span>
#include <vector>

// Whole-file reading and writing for every file the programs save (the status file and its
// picture, .pli, .x/.xy, the graph's pictures). A file is never written in place: the new
// contents go to a temporary file in the same directory, which is flushed to the disk and then
// renamed over the old one, so that a full disk or a failing write leaves the old file as it was.
namespace pentro {

// Where a replacing write failed, with the system's errno value.
struct FileWriteFault {
  enum class Stage {
    Create,    // the temporary file could not be made
    Write,     // the data did not go out whole (a full disk, a file size limit)
    Flush,     // flushing or closing reported an error
    Replace,   // the temporary file could not take the old one's place
    NotAFile,  // path names a device, a pipe or a socket, which a save never replaces
  };
  Stage stage = Stage::Create;
  int error = 0;
};

// The steps of a replacing write, in the order they are taken.
enum class ReplaceStep {
  Create,          // the temporary file is made
  Write,           // the bytes go into it
  Flush,           // they are flushed to the disk
  Name,            // a temporary made without a name gets one beside the file
  Close,           // the temporary is closed
  Rename,          // the temporary takes the file's place
  FlushDirectory,  // the new name is flushed to the disk
};

// Told of each step of a replacing write before it is taken (a test ends the process there, as
// a kill would).
using ReplaceStepHook = std::function<void(ReplaceStep)>;

// Writes bytes as the file at path; a replaced file keeps its permissions. Through a symbolic
// link (or a chain of them) the file at its end is written, and made when it does not exist,
// the links staying as they are; a chain that leads back into itself is refused (ELOOP), as is
// one that ends in a missing folder (ENOENT). Only a regular file (or none) is replaced: a
// device, a pipe or a socket at path, or behind its link, is left alone (NotAFile). On a fault
// path is unchanged and the temporary file is gone; temporaries that killed saves left beside
// path are removed.
std::optional<FileWriteFault> ReplaceFileContents(const std::filesystem::path& path,
                                                  std::span<const std::uint8_t> bytes,
                                                  const ReplaceStepHook& beforeStep = {});

// Reads at most limit + 1 bytes of the file at path (so that a longer file shows as one); throws
// FileSystemError when it cannot be opened or read, and Error 54 "Error opening file" for a
// device, a pipe or a socket (a pipe is never waited on, a device never read without end).
std::vector<std::uint8_t> ReadFileBytes(const std::filesystem::path& path, std::size_t limit);

// Copies the file at path beside it as path + ".damaged" (or ".damaged.2", ".damaged.3", ...
// when that name is taken), so that a status file that could not be read survives the next
// save. Returns the copy's name; nothing when there is no such file or no copy could be made.
std::optional<std::filesystem::path> KeepDamagedStatusFile(const std::filesystem::path& path);

}  // namespace pentro
