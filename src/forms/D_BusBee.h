// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "base/Poll.h"

#include <QElapsedTimer>
#include <QList>
#include <QPointer>
#include <QWidget>

class QLabel;
class QTimer;

namespace pentro {

class TAlertBox;

// The busy indicator of long computations: a small frameless window with a clock of the elapsed
// minutes and seconds. While it is busy every other window is disabled, so that no command can
// start in the middle of a computation; a key or mouse press on it asks whether to interrupt.
class TBusyBee : public QWidget {
  Q_OBJECT

 public:
  // The indicator, hidden; alertBox asks whether to interrupt.
  explicit TBusyBee(TAlertBox& alertBox, QWidget* parent = nullptr);

  // Shows the indicator centred over the control (or over the active window) and disables the
  // other windows.
  void BusyStart(QWidget* over = nullptr);
  // Hides the indicator and enables the windows again.
  void BusyStop();
  // Lets pending events run; throws SilentAbort (after BusyStop) when the user chose to
  // interrupt. Does nothing while not busy.
  void BusyPoll();
  // BusyPoll as the poll callback of the engines.
  PollCallback Poll();
  // Ends the computation in progress at its next poll, as an interruption the user confirmed
  // does (an end of the program from outside). Does nothing while not busy.
  void Interrupt() { interrupted_ = busy_; }

  // True between BusyStart and BusyStop.
  bool Busy() const { return busy_; }
  // True when the user confirmed an interruption that no poll has acted on yet.
  bool Interrupted() const { return interrupted_; }
  // Seconds since BusyStart.
  int Seconds() const { return seconds_; }
  // The clock's text.
  QString ClockText() const;
  // True while "Working..." shows.
  bool WorkingShown() const;

  // Polls run pending events at most every interval milliseconds (0: every poll), so that a
  // tight loop of evaluations does not spend its time in the event loop.
  void SetPollInterval(int milliseconds) { pollInterval_ = milliseconds; }
  // A computation of the main panel still running after this many milliseconds (500) shows the
  // indicator; a test sets it instead of relying on how long a computation takes.
  int StartDelay() const { return startDelay_; }
  void SetStartDelay(int milliseconds) { startDelay_ = milliseconds; }

  // One tick of the one-second clock.
  void xTimerTimer();

 protected:
  void keyPressEvent(QKeyEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void closeEvent(QCloseEvent* event) override;

 private:
  // A press on the indicator: asks while busy, closes otherwise.
  void Pressed();

  TAlertBox& alertBox_;
  QLabel* xBevel;
  QLabel* xText;
  QTimer* xTimer;
  bool busy_ = false;
  bool interrupted_ = false;
  int seconds_ = 0;
  int pollInterval_ = 20;
  int startDelay_ = 500;
  QElapsedTimer sinceEvents_;
  QList<QPointer<QWidget>> disabled_;
  QPointer<QWidget> activeForm_;
};

}  // namespace pentro
