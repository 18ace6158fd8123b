// SPDX-License-Identifier: GPL-3.0-or-later
#include "forms/kit/ShowErrors.h"

#include "forms/D_Erdisp.h"

#include <QPointer>
#include <QWidget>

#include <exception>

namespace pentro {

bool ShowingErrors(TErrBox& errBox, const std::function<void()>& work,
                   const std::function<void()>& failed, QWidget* refocus) {
  try {
    work();
    return true;
  } catch (...) {
    // The box shows nothing for SilentAbort, but gives the arrow cursor back as for any end of a
    // failed command.
    if (failed) failed();
    const QPointer<QWidget> focused = refocus != nullptr ? refocus->focusWidget() : nullptr;
    errBox.Display(std::current_exception());
    if (focused) focused->setFocus(Qt::OtherFocusReason);
    return false;
  }
}

}  // namespace pentro
