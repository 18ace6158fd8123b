// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "base/Poll.h"

#include <QElapsedTimer>

class QWidget;

namespace pentro {

class TBusyBee;

// The busy indicator for the length of a command: the scope shows it (at once, or when Start or
// the delayed poll says so) and stops it when it ends, whatever ends it: the last line, an error
// on its way to the error box, or an interruption, which leaves as SilentAbort and shows nothing.
// A scope that finds the indicator already running leaves it to the command that started it.
class BusyScope {
 public:
  // Not shown until Start.
  struct Later {};

  // Shows the indicator at once, over the control (or the active window).
  explicit BusyScope(TBusyBee& bee, QWidget* over = nullptr);
  // The indicator not shown yet.
  BusyScope(TBusyBee& bee, Later);
  BusyScope(const BusyScope&) = delete;
  BusyScope& operator=(const BusyScope&) = delete;
  // Stops the indicator if this scope started it.
  ~BusyScope();

  // Shows the indicator unless it already shows.
  void Start(QWidget* over = nullptr);
  // Stops the indicator before the scope ends, if this scope started it.
  void Stop();
  // True while this scope's indicator runs.
  bool Started() const { return owned_; }

  // The poll of the engines: events run, an interruption throws SilentAbort.
  PollCallback Poll() const;
  // A poll that shows the indicator over the control only once a computation has taken delay
  // milliseconds from now, and then polls; a short computation never shows it. The scope must
  // outlive the callback's use.
  PollCallback PollAfter(int delay, QWidget* over);

 private:
  TBusyBee& bee_;
  bool owned_ = false;
  QElapsedTimer clock_;
};

}  // namespace pentro
