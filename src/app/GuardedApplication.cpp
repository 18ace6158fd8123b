// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/GuardedApplication.h"

namespace pentro {

bool GuardedApplication::notify(QObject* receiver, QEvent* event) {
  try {
    return QApplication::notify(receiver, event);
  } catch (...) {
    // A failure while the report itself is shown is dropped rather than reported again.
    if (reporter_ && !reporting_) {
      reporting_ = true;
      reporter_(std::current_exception());
      reporting_ = false;
    }
    return false;
  }
}

}  // namespace pentro
