// SPDX-License-Identifier: GPL-3.0-or-later
#include "forms/BookShortcut.h"

#include <QShortcutEvent>

namespace pentro {

// Turns a tab's shortcut into a bookKeyPressed signal carrying its first key without modifiers; an
// empty sequence has none to read.
void RouteTabShortcut(const TPanelState& settings, SessionEvents& events,
                      const QShortcutEvent* event) {
  if (settings.Layout == PanelLayout::Minimal || event->key().isEmpty()) return;
  emit events.bookKeyPressed(event->key()[0].key());
}

}  // namespace pentro
