// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/CliError.h"

#include "expr/Glyphs.h"

namespace pentro {

CliError CliError::AtEdit(const BaseException& error, const EditText& edit) {
  // Every character of the line takes one column, "·" included.
  const std::size_t column = edit.caret < 0 ? 0 : static_cast<std::size_t>(edit.caret);
  return CliError(LanguageToTerminal(error.Message()), LanguageToTerminal(edit.text), column);
}

}  // namespace pentro
