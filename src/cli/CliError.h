// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstddef>
#include <optional>
#include <string>

#include "base/Exceptions.h"
#include "expr/Calculator.h"

namespace pentro {

// A line of pentrovane-cli that failed, as standard error shows it: the message, and for a failure
// at a place in a text that text with a caret under the place. Its texts are the terminal's (the
// implicit multiplication shown as "·"). Commands throw it; the line loop reports it.
class CliError : public BaseException {
 public:
  // A failure without a place: a usage message, a missing result, an ambiguous name.
  explicit CliError(std::string message) : BaseException(std::move(message)) {}
  // A failure at a column of a line of terminal text.
  CliError(std::string message, std::string line, std::size_t column)
      : BaseException(std::move(message)), line_(std::move(line)), column_(column) {}
  // An error at the caret of an edit text, the text as the failed attempt left it.
  static CliError AtEdit(const BaseException& error, const EditText& edit);

  // The line shown above the message, if the failure has a place, and the column of the caret.
  const std::optional<std::string>& Line() const { return line_; }
  std::size_t Column() const { return column_; }

 private:
  std::optional<std::string> line_;
  std::size_t column_ = 0;
};

}  // namespace pentro
