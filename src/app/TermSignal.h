// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>

class QSocketNotifier;

namespace pentro {

// SIGTERM delivered as a signal of the event loop: the handler only writes a byte into a pipe,
// whose reading end wakes the loop, so that the work of ending runs as an ordinary event.
class TermSignal : public QObject {
  Q_OBJECT

 public:
  explicit TermSignal(QObject* parent = nullptr);
  ~TermSignal() override;

 signals:
  // SIGTERM came (once, however many came).
  void terminated();

 private:
  void Drain();

  QSocketNotifier* notifier_ = nullptr;
  bool told_ = false;
};

}  // namespace pentro
