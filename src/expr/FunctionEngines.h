// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "base/Poll.h"
#include "base/Real80.h"

namespace pentro {

// The engines that the function table reaches beyond the elementary functions: special functions
// and distributions, the random generators, the data buffer, the matrices and vectors.
// Each operation raises the engine's own errors; the defaults raise "Operation not implemented".
class FunctionEngines {
 public:
  virtual ~FunctionEngines() = default;

  // "gam", "lgm", "bet", "com", "!" and the distribution functions 96..139.
  virtual Real80 Special(int code, Real80 a, Real80 b, Real80 c);
  // "ran", "rgau", "rpoi".
  virtual Real80 Random(int code, Real80 a, Real80 b);
  // Remembers the generator's state so that an evaluation can be repeated with the same draws.
  virtual void SaveRandom() {}
  // Returns the generator to the state of the last SaveRandom.
  virtual void RestoreRandom() {}
  // The element fetches "x#" .. "w#" (b is the column of "a#", "b#", "c#").
  virtual Real80 Fetch(int code, Real80 a, Real80 b);
  // True when the data buffer holds X-Y pairs ("y#" needs them).
  virtual bool DataIsXY() const { return true; }
  // The polynomial of the last regression at x.
  virtual Real80 Poly(Real80 x);
  // The callback that the engines' long loops call now and then (it may throw SilentAbort).
  virtual void SetPoll(PollCallback) {}
};

}  // namespace pentro
