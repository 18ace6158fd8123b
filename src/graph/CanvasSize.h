#pragma once

// The size of the graph canvas of the main panel in logical pixels; the terminal program draws
// its pictures at the same size, so that both make the same graph.
namespace pentro {

inline constexpr int kGraphCanvasWidth = 377;
inline constexpr int kGraphCanvasHeight = 211;

}  // namespace pentro
