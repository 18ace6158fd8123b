// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QWidget>

namespace pentro {

class QtCanvas;

// The widget that shows the graph canvas's picture at its logical size. A left press asks for
// the coordinates there, a right press for the graph's popup menu; the owner answers both.
class GraphView : public QWidget {
  Q_OBJECT

 public:
  GraphView(QtCanvas& canvas, QWidget* parent = nullptr);

 signals:
  // The left button went down at pos (widget coordinates).
  void leftPressed(QPoint pos);
  // The right button went down at a screen position.
  void menuRequested(QPoint globalPos);

 protected:
  void paintEvent(QPaintEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;

 private:
  QtCanvas& canvas_;
};

}  // namespace pentro
