// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "forms/D_BusBee.h"

#include <QEvent>
#include <QObject>
#include <QTest>

namespace pentro::testing {

// Presses the busy indicator as soon as it shows, as a user who wants to interrupt: the
// indicator is busy then, so the press asks its question at once and, answered Yes, the
// computation's next poll ends it, however fast the machine.
class PressWhenBusy : public QObject {
 public:
  explicit PressWhenBusy(TBusyBee& bee) : bee_(bee) { bee_.installEventFilter(this); }
  ~PressWhenBusy() override { bee_.removeEventFilter(this); }
  PressWhenBusy(const PressWhenBusy&) = delete;
  PressWhenBusy& operator=(const PressWhenBusy&) = delete;

  // True once the indicator was pressed while busy and shown.
  bool Pressed() const { return pressed_; }

  bool eventFilter(QObject*, QEvent* event) override {
    if (event->type() == QEvent::Show && !pressed_ && bee_.Busy()) {
      pressed_ = true;
      QTest::keyClick(&bee_, Qt::Key_Space);
    }
    return false;
  }

 private:
  TBusyBee& bee_;
  bool pressed_ = false;
};

}  // namespace pentro::testing
