// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "state/PanelState.h"

// The pixel geometry of the main panel.
namespace pentro {

// Width of the frame area under the menu bar.
inline constexpr int kPanelWidth = 572;
// Height of the frame area at design time.
inline constexpr int kPanelDesignHeight = 312;
// The content panel stands this far inside the drag-bar frame.
inline constexpr int kContentInset = 8;
// Width of the content panel.
inline constexpr int kContentWidth = 557;
// The drag-bar frame reaches this far below the content panel.
inline constexpr int kFrameBelowContent = 7;
// Height of the content panel: down to the operation row, the keypads, or the result row.
inline constexpr int kContentHeightAdvanced = 247;
inline constexpr int kContentHeightBasic = 214;
inline constexpr int kContentHeightMinimal = 60;

// The content panel's height in a layout.
constexpr int ContentHeight(PanelLayout layout) {
  switch (layout) {
    case PanelLayout::Advanced:
      return kContentHeightAdvanced;
    case PanelLayout::Minimal:
      return kContentHeightMinimal;
    case PanelLayout::Basic:
      break;
  }
  return kContentHeightBasic;
}

// The height of the frame area under the menu bar in a layout: 262, 229 or 75 pixels.
constexpr int FrameHeight(PanelLayout layout) {
  return kContentInset + ContentHeight(layout) + kFrameBelowContent;
}

}  // namespace pentro
