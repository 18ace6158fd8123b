// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cfenv>

#include "numlib/FpFlags.h"

namespace pentro {

// Runs f with the failure flags cleared and tells whether f raised one. The flags the caller had
// before are put back afterwards (also when f throws), so that a check inside an evaluation
// neither hides nor invents a failure of the surrounding computation.
template <class F>
bool RaisesFpFailure(F&& f) {
  struct Restore {
    std::fexcept_t saved;
    Restore() { std::fegetexceptflag(&saved, kFpFailures); }
    ~Restore() { std::fesetexceptflag(&saved, kFpFailures); }
  } restore;
  ClearFpFailures();
  f();
  return FpFailed();
}

}  // namespace pentro
