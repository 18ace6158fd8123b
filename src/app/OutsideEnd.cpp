// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/OutsideEnd.h"

#include <QGuiApplication>
#include <QSessionManager>
#include <QTimer>

#include <csignal>

#include "app/TermSignal.h"
#include "forms/D_BusBee.h"
#include "forms/panel/Pv_Main.h"

namespace pentro {

namespace {

// How often an end waits for an interrupted computation to give up its state.
constexpr int kBusyRetryMs = 50;

}  // namespace

OutsideEnd::OutsideEnd(TCalPanel& panel, TBusyBee& busyBee, QObject* parent)
    : QObject(parent), panel_(panel), busyBee_(busyBee), term_(new TermSignal(this)) {
  connect(qGuiApp, &QGuiApplication::commitDataRequest, this, &OutsideEnd::CommitData);
  connect(term_, &TermSignal::terminated, this, &OutsideEnd::EndOnSignal);
}

void OutsideEnd::CommitData(QSessionManager& /*manager*/) {
  panel_.SaveStatus(panel_.StatusPath());
}

void OutsideEnd::EndOnSignal() {
  if (busyBee_.Busy()) {
    // The computation ends at its next poll, storing nothing, and the work before it is saved.
    busyBee_.Interrupt();
    QTimer::singleShot(kBusyRetryMs, this, &OutsideEnd::EndOnSignal);
    return;
  }
  panel_.SaveStatus(panel_.StatusPath());
  // Every event loop ends, the dialogs' too, and the program after them.
  QCoreApplication::exit(128 + SIGTERM);
}

}  // namespace pentro
