// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QRect>

class QWidget;

namespace pentro {

// The area of the screen that windows may use (without panels and docks), in screen
// coordinates: the screen showing the widget, or the primary screen for none.
QRect ScreenArea(const QWidget* widget = nullptr);

}  // namespace pentro
