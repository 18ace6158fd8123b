// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>

#include "base/Exceptions.h"

namespace pentro {

// An integer division fault: a zero divisor or a quotient beyond the 32-bit signed range. Its
// texts are not in the catalogue; they are the messages a processor's division fault shows.
class IntegerFault : public BaseException {
 public:
  enum class Kind { DivisionByZero, Overflow };

  explicit IntegerFault(Kind kind)
      : BaseException(kind == Kind::DivisionByZero ? "Division by zero" : "Integer overflow"),
        kind_(kind) {}
  // Which of the two faults this is.
  Kind FaultKind() const { return kind_; }

 private:
  Kind kind_;
};

}  // namespace pentro
