// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <csignal>
#include <cstddef>
#include <string>
#include <vector>

#include "cli/CliError.h"

// The lines of a script on standard input or in a file, each taken up to a bounded length: of a
// longer line only the first kMaxInputLine + 1 characters are kept (enough to know that it is too
// long) and the rest is skipped unread into memory, so that no line, however long, costs more than
// that.
namespace pentro {

// Longest input line the terminal program takes: far beyond an expression line, so that a
// command with a file name of the longest path fits.
inline constexpr std::size_t kMaxInputLine = 4096;

class LineReader {
 public:
  // A read that a signal interrupts while *stop is set ends the input (stop may be null).
  explicit LineReader(int fd, std::size_t limit = kMaxInputLine,
                      const volatile std::sig_atomic_t* stop = nullptr);

  // The next line without its line end; false at the end of the input (or on a read error).
  // Too long (Cut()) when the line had more than the limit's characters: then line holds the
  // first limit + 1 of them.
  bool Next(std::string& line);
  bool Cut() const { return cut_; }
  // The errno value of a read that failed (the input then ends), else 0.
  int Failure() const { return failure_; }

 private:
  // Refills the buffer; false at the end of the input.
  bool Fill();

  int fd_;
  std::size_t limit_;
  const volatile std::sig_atomic_t* stop_;
  std::vector<char> buffer_;
  std::size_t begin_ = 0;
  std::size_t end_ = 0;
  bool cut_ = false;
  int failure_ = 0;
};

// The failure of a line that was too long to be run: its first characters, a caret where the
// line record ends, and "Expression line too long".
CliError LongLineError(const std::string& line);

}  // namespace pentro
