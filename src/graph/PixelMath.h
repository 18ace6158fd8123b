// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cmath>

#include "base/Real80.h"
#include "graph/GraphCanvas.h"

// Conversions between graph units and whole pixels shared by the drawing routines.
namespace pentro {

// Values this many pixels or more off the canvas are all drawn as lying this far off.
inline constexpr int kFarPixel = 1 << 30;

// v rounded to the nearest whole pixel, ties to even; values beyond kFarPixel (and NaN) become
// kFarPixel with their side kept (NaN as far to the left or top), so that a sample far off the
// plot never overflows.
inline int ToPixel(Real80 v) {
  if (!(v > -kFarPixel)) return -kFarPixel;
  if (!(v < kFarPixel)) return kFarPixel;
  // rint rounds as nearbyint does in the default mode; it may raise the inexact flag, which is
  // silent, and saves nearbyint's costly save and restore of the floating-point environment.
  return static_cast<int>(std::rint(v));
}

// Lifts the canvas's clip when drawing ends, normally or by an exception.
class ClipGuard {
 public:
  ClipGuard(GraphCanvas& canvas, const PixelRect& rect) : canvas_(canvas) { canvas_.SetClip(rect); }
  ~ClipGuard() { canvas_.ClearClip(); }
  ClipGuard(const ClipGuard&) = delete;
  ClipGuard& operator=(const ClipGuard&) = delete;

 private:
  GraphCanvas& canvas_;
};

}  // namespace pentro
