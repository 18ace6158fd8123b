// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>

class QSessionManager;

namespace pentro {

class TBusyBee;
class TCalPanel;
class TermSignal;

// The ends that come from outside the window. The session manager's end of the desktop session
// saves the work as Exit does with Warnings off; SIGTERM does the same and ends the program with
// 143. SIGTERM interrupts a computation in progress first, as the busy indicator's
// interruption does, and saves once it has ended, so that the save never meets half-done work.
class OutsideEnd : public QObject {
  Q_OBJECT

 public:
  OutsideEnd(TCalPanel& panel, TBusyBee& busyBee, QObject* parent = nullptr);

 private:
  void CommitData(QSessionManager& manager);
  void EndOnSignal();

  TCalPanel& panel_;
  TBusyBee& busyBee_;
  TermSignal* term_;
};

}  // namespace pentro
