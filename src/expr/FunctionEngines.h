// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "base/Poll.h"
#include "base/Real80.h"

namespace pentro {

// A function of the engines that the evaluator may call directly, without the dispatch of
// FunctionEngines::Special: function(context, a, b, c) gives the same value and raises the same
// errors as Special with the code it was given for.
struct DirectSpecial {
  Real80 (*function)(void* context, Real80 a, Real80 b, Real80 c) = nullptr;
  void* context = nullptr;
};

// The engines that the function table reaches beyond the elementary functions: special functions
// and distributions, the random generators, the data buffer, the matrices and vectors.
// Each operation raises the engine's own errors; the defaults raise "Operation not implemented".
class FunctionEngines {
 public:
  virtual ~FunctionEngines() = default;

  // "gam", "lgm", "bet", "com", "!" and the distribution functions 96..139.
  virtual Real80 Special(int code, Real80 a, Real80 b, Real80 c);
  // The direct form of Special for a distribution function's code, or none (then the evaluator
  // calls Special). Asked once per code when the evaluator is made, so it must not change.
  virtual DirectSpecial DirectSpecialOf(int) { return {}; }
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
