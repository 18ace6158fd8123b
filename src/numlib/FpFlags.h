// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cfenv>

#include "base/Exceptions.h"

namespace pentro {

// The floating-point conditions that are errors: invalid operation, division by zero, overflow.
// Underflow and inexact results are silent.
inline constexpr int kFpFailures = FE_INVALID | FE_DIVBYZERO | FE_OVERFLOW;

// Clears the failure flags before a guarded step.
inline void ClearFpFailures() {
  std::feclearexcept(kFpFailures);
}

// True when a failure flag has been raised since the last clear, in the x87 unit or in the SSE
// unit: what fetestexcept reads, without the call.
inline bool FpFailed() {
  unsigned short x87;
  unsigned int sse;
  asm volatile("fnstsw %0" : "=am"(x87));
  asm volatile("stmxcsr %0" : "=m"(sse));
  return ((x87 | sse) & kFpFailures) != 0;
}

// True when the x87 unit alone has raised a failure flag since the last clear. Enough after
// plain long double arithmetic, which runs on the x87 unit only, and much cheaper than
// fetestexcept, which also reads the SSE unit's flags through the library.
inline bool X87Failed() {
  unsigned short status;
  asm volatile("fnstsw %0" : "=am"(status));
  return (status & kFpFailures) != 0;
}

// Runs f with clear flags and raises ArithmeticFault when it raised a failure flag.
template <class F>
auto FpGuarded(F&& f) -> decltype(f()) {
  ClearFpFailures();
  auto result = f();
  if (FpFailed()) {
    ClearFpFailures();
    throw ArithmeticFault();
  }
  return result;
}

}  // namespace pentro
