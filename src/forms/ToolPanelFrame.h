// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <Qt>

class QFrame;
class QWidget;

namespace pentro {

// The window flags of a tool panel: with the main panel's menu bar, a window of fixed size with
// a title bar and a close button; without it, a frameless window.
Qt::WindowFlags ToolPanelFlags(bool menuBar);

// The MenuBar rule of a tool panel: the window takes the flags of menuBar; without a title bar
// its raised frame (dragFrame) becomes the handle that moves it. A shown window stays where it
// was and on the screen.
void ApplyToolPanelFrame(QWidget& window, QFrame& dragFrame, bool menuBar);

}  // namespace pentro
