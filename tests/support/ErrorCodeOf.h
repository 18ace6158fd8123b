// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "base/Exceptions.h"

namespace pentro {

// The catalogue code of the Error that f throws, or 0 (no code of the catalogue) when it throws
// none.
template <class F>
int ErrorCodeOf(F&& f) {
  try {
    f();
  } catch (const Error& e) {
    return e.Code();
  }
  return 0;
}

}  // namespace pentro
