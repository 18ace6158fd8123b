// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <algorithm>

// The size of the graph canvas of the main panel in logical pixels; the terminal program draws
// its pictures at the same size unless told another, so that both make the same graph.
namespace pentro {

inline constexpr int kGraphCanvasWidth = 377;
inline constexpr int kGraphCanvasHeight = 211;

// How many times larger than on the panel's canvas the texts and marks of a picture of width x
// height pixels are drawn, so that it looks like the panel's graph, larger: the smaller of the
// ratios of its sides to the panel canvas's, and never below 1.
constexpr double CanvasScale(int width, int height) {
  return std::max(1.0, std::min(static_cast<double>(width) / kGraphCanvasWidth,
                                static_cast<double>(height) / kGraphCanvasHeight));
}

}  // namespace pentro
