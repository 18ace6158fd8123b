// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>

#include "base/Exceptions.h"

namespace pentro {

// A failure of the file system while a status file is read or written. Its text is the system's
// own message for the failure, not a catalogue text.
class FileSystemError : public BaseException {
 public:
  explicit FileSystemError(std::string message) : BaseException(std::move(message)) {}

  // The system's message for an errno value.
  static FileSystemError FromErrno(int error);
  // A file that ends before its blocks do.
  static FileSystemError ReadBeyondEnd() { return FileSystemError("Read beyond end of file"); }
};

}  // namespace pentro
