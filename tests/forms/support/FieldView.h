// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QLineEdit>
#include <QPointF>
#include <QRect>

namespace pentro::testing {

// The position in the text of the character that a line edit shows at its left edge: 0 when it
// shows the start of its text. The edit is painted first, as the screen would, since a line edit
// scrolls its text to the caret only when it paints.
inline int FirstShownCharacter(QLineEdit* edit) {
  static_cast<void>(edit->grab());
  const QRect inside = edit->contentsRect();
  const QPointF leftEdge(inside.left() + 1, inside.center().y());
  return edit->inputMethodQuery(Qt::ImCursorPosition, leftEdge).toInt();
}

}  // namespace pentro::testing
