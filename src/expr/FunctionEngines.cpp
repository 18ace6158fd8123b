// SPDX-License-Identifier: GPL-3.0-or-later
#include "expr/FunctionEngines.h"

#include "base/Exceptions.h"

namespace pentro {

// Supplies the fallback bodies of the engine calls that compute a value: each ignores its
// arguments and throws, so a derived class overrides only what it supports.
Real80 FunctionEngines::Special(int, Real80, Real80, Real80) {
  throw Error(ErrorCode::NotImplemented);
}

Real80 FunctionEngines::Random(int, Real80, Real80) {
  throw Error(ErrorCode::NotImplemented);
}

Real80 FunctionEngines::Fetch(int, Real80, Real80) {
  throw Error(ErrorCode::NotImplemented);
}

Real80 FunctionEngines::Poly(Real80) {
  throw Error(ErrorCode::NotImplemented);
}

}  // namespace pentro
