// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <functional>

class QWidget;

namespace pentro {

class TErrBox;

// Runs the work of a handler; an exception it raises is shown in the error box (nothing shows
// for SilentAbort, the end of an interrupted computation). Before the box, failed lets the
// controls show the fault (a field's text as far as it was read, the caret at the error); with a
// window, the control of it that had the keyboard focus gets it back when the box closes. True
// when the work ran to its end.
bool ShowingErrors(TErrBox& errBox, const std::function<void()>& work,
                   const std::function<void()>& failed = {}, QWidget* refocus = nullptr);

}  // namespace pentro
