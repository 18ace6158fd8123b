// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

class QKeyEvent;
class QString;

namespace pentro {

// F1 opens a window's help topic: true when the key was F1 (the topic was opened), false for
// any other key, which the window handles itself.
bool OpenHelpOnF1(const QKeyEvent* event, const QString& topic);

}  // namespace pentro
