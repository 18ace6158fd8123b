#pragma once

#include <functional>

class QWidget;

namespace pentro {

class TErrBox;

// Runs the work of a handler; an exception it raises is shown in the error box (nothing shows
// for SilentAbort, the end of an interrupted computation). With a window, the control of it that
// had the keyboard focus gets it back when the box closes. True when the work ran to its end.
bool ShowingErrors(TErrBox& errBox, const std::function<void()>& work, QWidget* refocus = nullptr);

}  // namespace pentro
