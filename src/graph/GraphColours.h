// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>

#include "graph/GraphCanvas.h"

// The colours of the graph: a background, the frame, the grid and six curve colours, each in two
// versions, for a white and for a black background.
namespace pentro {

// Colour indices of SetGraphColour.
inline constexpr int kNextCurveColour = 0;   // the curve colour after the remembered one
inline constexpr int kBackgroundColour = 1;  // the canvas
inline constexpr int kFrameColour = 2;       // frame, ticks, labels, axis line
inline constexpr int kGridColour = 3;        // grid lines
inline constexpr int kFirstCurveColour = 4;  // curve colours 4 .. 9
inline constexpr int kPointColour = 5;       // data points (also the second curve colour)
inline constexpr int kLastCurveColour = 9;

// The colour of index 1 .. 9 on a white (white true) or black background; index 0 and indices
// out of range give the frame colour.
Rgb GraphColourRgb(int index, bool white);

// The curve colour that follows the remembered one: the next of 4 .. 9, and 4 after 9 or after
// anything that is not a curve colour.
int NextCurveColour(std::uint8_t remembered);

}  // namespace pentro
