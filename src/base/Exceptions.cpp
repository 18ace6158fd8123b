// SPDX-License-Identifier: GPL-3.0-or-later
#include "base/Exceptions.h"

namespace pentro {

namespace {

int NormalisedCode(int code) {
  return code >= 1 && code <= kLastErrorCode ? code : 0;
}

// A token's name has at most 8 characters; the message is cut to 80 before the name goes in.
std::string SubstituteName(int code, std::string_view name) {
  std::string message(MessageOfCode(code).substr(0, 80));
  const auto at = message.find('@');
  if (at != std::string::npos) message.replace(at, 1, name.substr(0, 8));
  return message;
}

}  // namespace

Error::Error(int code)
    : BaseException(std::string(MessageOfCode(code))),
      code_(static_cast<std::uint16_t>(NormalisedCode(code))) {}

Token_Error::Token_Error(int code, int token, std::string_view name)
    : Error(code), token_(static_cast<std::uint8_t>(token)) {
  message_ = SubstituteName(code, name);
}

Arg_Exception::Arg_Exception()
    : BaseException(std::string(MessageOfCode(static_cast<int>(ErrorCode::IllegalArgument)))) {}

}  // namespace pentro
