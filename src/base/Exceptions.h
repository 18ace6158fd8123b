// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <exception>
#include <string>
#include <string_view>

#include "base/ErrorCatalogue.h"

namespace pentro {

// Base of every exception the user can see: carries the message text.
class BaseException : public std::exception {
 public:
  explicit BaseException(std::string message) : message_(std::move(message)) {}
  const char* what() const noexcept override { return message_.c_str(); }
  const std::string& Message() const { return message_; }

 protected:
  std::string message_;
};

// A catalogue error: code 1..65 with its message ("@" left as it is); other codes give 0.
class Error : public BaseException {
 public:
  explicit Error(int code);
  explicit Error(ErrorCode code) : Error(static_cast<int>(code)) {}
  std::uint16_t Code() const { return code_; }

 private:
  std::uint16_t code_;
};

// A syntax error at a token position of a sequence.
class Syntax_Error : public Error {
 public:
  Syntax_Error(int code, int position)
      : Error(code), position_(static_cast<std::uint16_t>(position)) {}
  Syntax_Error(ErrorCode code, int position) : Syntax_Error(static_cast<int>(code), position) {}
  std::uint16_t Position() const { return position_; }

 private:
  std::uint16_t position_;
};

// A catalogue error about one token; the first "@" of the message becomes the token's name.
class Token_Error : public Error {
 public:
  Token_Error(int code, int token, std::string_view name);
  Token_Error(ErrorCode code, int token, std::string_view name)
      : Token_Error(static_cast<int>(code), token, name) {}
  std::uint8_t Token() const { return token_; }

 private:
  std::uint8_t token_;
};

// Raised by a built-in function for an argument outside its domain.
class Arg_Exception : public BaseException {
 public:
  Arg_Exception();
};

// The platform's arithmetic exception: an invalid operation, a division by zero, an overflow,
// or an integer conversion that does not fit.
class ArithmeticFault : public std::exception {
 public:
  const char* what() const noexcept override { return "arithmetic fault"; }
};

// Ends an operation without a message (an interrupted computation, a cancelled dialog).
class SilentAbort : public std::exception {
 public:
  const char* what() const noexcept override { return "aborted"; }
};

}  // namespace pentro
