// SPDX-License-Identifier: GPL-3.0-or-later
#include "forms/panel/Iconizer.h"

#include <QPainter>

namespace pentro {

TIconizer::TIconizer(QWidget* parent) : QFrame(parent) {
  setFrameStyle(QFrame::Panel | QFrame::Raised);
  setCursor(Qt::PointingHandCursor);
}

void TIconizer::paintEvent(QPaintEvent* event) {
  QFrame::paintEvent(event);
  // A bar across the lower half, as the minimize glyph of a title bar.
  QPainter painter(this);
  const QRect inside = contentsRect();
  const QRectF bar(inside.left() + 0.5, inside.top() + inside.height() * 0.55, inside.width() - 1.0,
                   inside.height() * 0.3);
  painter.fillRect(bar, palette().color(QPalette::WindowText));
  // The keyboard focus shows as a frame of the highlight colour.
  if (hasFocus()) {
    painter.setPen(palette().color(QPalette::Highlight));
    painter.drawRect(rect().adjusted(0, 0, -1, -1));
  }
}

}  // namespace pentro
