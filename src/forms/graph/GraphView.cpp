// SPDX-License-Identifier: GPL-3.0-or-later
#include "forms/graph/GraphView.h"

#include "platform/QtCanvas.h"

#include <QMouseEvent>
#include <QPainter>

namespace pentro {

// Paints the canvas's image and turns mouse presses into signals. Each paint reads canvas_ afresh,
// so the canvas must outlive the widget. Buttons other than left and right go on to QWidget.
GraphView::GraphView(QtCanvas& canvas, QWidget* parent) : QWidget(parent), canvas_(canvas) {
  setObjectName(QStringLiteral("Image"));
  // Qt then skips erasing the background, so the image has to cover the whole widget.
  setAttribute(Qt::WA_OpaquePaintEvent);
  setCursor(Qt::CrossCursor);
}

void GraphView::paintEvent(QPaintEvent* /*event*/) {
  QPainter painter(this);
  painter.drawImage(QPoint(0, 0), canvas_.Image());
}

void GraphView::mousePressEvent(QMouseEvent* event) {
  if (event->button() == Qt::LeftButton) {
    emit leftPressed(event->position().toPoint());
    event->accept();
    return;
  }
  if (event->button() == Qt::RightButton) {
    emit menuRequested(event->globalPosition().toPoint());
    event->accept();
    return;
  }
  QWidget::mousePressEvent(event);
}

}  // namespace pentro
