// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "forms/SessionEvents.h"
#include "state/PanelState.h"

class QShortcutEvent;

namespace pentro {

// Sends the accelerator of a book's tab the way of the panel's book keys, so that it switches
// pages as they do (and not in the Minimal layout).
void RouteTabShortcut(const TPanelState& settings, SessionEvents& events,
                      const QShortcutEvent* event);

}  // namespace pentro
