// SPDX-License-Identifier: GPL-3.0-or-later
#include "graph/GraphColours.h"

namespace pentro {

namespace {

struct ColourPair {
  Rgb onWhite;
  Rgb onBlack;
};

// Indices 1 .. 9.
constexpr ColourPair kPalette[] = {
    {{0xFF, 0xFF, 0xFF}, {0x00, 0x00, 0x00}},  // 1 background: white, black
    {{0x00, 0x00, 0x00}, {0xC0, 0xC0, 0xC0}},  // 2 frame: black, silver
    {{0xC0, 0xC0, 0xC0}, {0x80, 0x80, 0x80}},  // 3 grid: silver, gray
    {{0x00, 0x00, 0xFF}, {0x00, 0xFF, 0xFF}},  // 4 curve 1: blue, aqua
    {{0xFF, 0x00, 0xFF}, {0xFF, 0x00, 0xFF}},  // 5 curve 2, points: fuchsia, fuchsia
    {{0x00, 0xFF, 0x00}, {0x00, 0xFF, 0x00}},  // 6 curve 3: lime, lime
    {{0x80, 0x00, 0x80}, {0xFF, 0xFF, 0x00}},  // 7 curve 4: purple, yellow
    {{0xFF, 0x00, 0x00}, {0xFF, 0x00, 0x00}},  // 8 curve 5: red, red
    {{0x00, 0xFF, 0xFF}, {0x00, 0x00, 0xFF}},  // 9 curve 6: aqua, blue
};

}  // namespace

Rgb GraphColourRgb(int index, bool white) {
  if (index < kBackgroundColour || index > kLastCurveColour) index = kFrameColour;
  const ColourPair& pair = kPalette[index - kBackgroundColour];
  return white ? pair.onWhite : pair.onBlack;
}

int NextCurveColour(std::uint8_t remembered) {
  if (remembered >= kFirstCurveColour && remembered < kLastCurveColour) return remembered + 1;
  return kFirstCurveColour;
}

}  // namespace pentro
