// SPDX-License-Identifier: GPL-3.0-or-later
#include "forms/kit/BusyScope.h"

#include "forms/D_BusBee.h"

namespace pentro {

// Keeps in owned_ whether this scope started the shared indicator. Start sets it, and Stop, which
// the destructor also calls, acts only when it is set.
BusyScope::BusyScope(TBusyBee& bee, QWidget* over) : bee_(bee) {
  Start(over);
}

BusyScope::BusyScope(TBusyBee& bee, Later) : bee_(bee) {}

BusyScope::~BusyScope() {
  Stop();
}

void BusyScope::Start(QWidget* over) {
  if (owned_ || bee_.Busy()) return;
  bee_.BusyStart(over);
  owned_ = true;
}

void BusyScope::Stop() {
  if (!owned_) return;
  owned_ = false;
  // An interruption stopped it already.
  if (bee_.Busy()) bee_.BusyStop();
}

PollCallback BusyScope::Poll() const {
  return bee_.Poll();
}

PollCallback BusyScope::PollAfter(int delay, QWidget* over) {
  clock_.start();
  return [this, delay, over] {
    if (!owned_) {
      // With a delay of 500, a poll at 499 ms returns here without reaching BusyPoll.
      if (clock_.elapsed() < delay) return;
      Start(over);
    }
    bee_.BusyPoll();
  };
}

}  // namespace pentro
