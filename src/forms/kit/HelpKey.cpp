// SPDX-License-Identifier: GPL-3.0-or-later
#include "forms/kit/HelpKey.h"

#include "platform/HelpWindow.h"

#include <QKeyEvent>
#include <QString>

namespace pentro {

// Modifiers are not looked at, so Shift+F1 opens the topic and counts as handled too.
bool OpenHelpOnF1(const QKeyEvent* event, const QString& topic) {
  if (event->key() != Qt::Key_F1) return false;
  OpenHelpTopic(topic);
  return true;
}

}  // namespace pentro
