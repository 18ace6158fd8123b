// SPDX-License-Identifier: GPL-3.0-or-later
#include "forms/C_DrgBar.h"

#include <QMouseEvent>
#include <QWindow>

namespace pentro {

// Moves the enclosing window when the bar is dragged. A left press first tries the system move; if
// that fails, dragging_ and anchor_ carry the drag through the move events until a release ends
// it.
TDragBar::TDragBar(QWidget* parent) : QFrame(parent) {
  setCursor(Qt::SizeAllCursor);
  setAccessibleName(tr("Drag bar"));
  setAccessibleDescription(tr("Drag to move the window"));
}

void TDragBar::mousePressEvent(QMouseEvent* event) {
  if (event->button() != Qt::LeftButton || dragging_) {
    QFrame::mousePressEvent(event);
    return;
  }
  event->accept();
  // The window system's own move works everywhere, also where a program cannot place windows.
  QWindow* handle = window()->windowHandle();
  // The handle is null while the window has no native window; that case also falls back to manual
  // dragging.
  if (handle != nullptr && handle->startSystemMove()) return;
  dragging_ = true;
  anchor_ = event->globalPosition().toPoint();
}

void TDragBar::mouseMoveEvent(QMouseEvent* event) {
  if (!dragging_) {
    QFrame::mouseMoveEvent(event);
    return;
  }
  event->accept();
  const QPoint now = event->globalPosition().toPoint();
  if (now == anchor_) return;
  QWidget* form = window();
  form->move(form->pos() + (now - anchor_));
  // Each step counts from the last position: from x 100 to 130 moves the window by 30, then 130 is
  // the new anchor.
  anchor_ = now;
}

void TDragBar::mouseReleaseEvent(QMouseEvent* event) {
  dragging_ = false;
  QFrame::mouseReleaseEvent(event);
}

}  // namespace pentro
