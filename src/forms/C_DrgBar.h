// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QFrame>
#include <QPoint>

namespace pentro {

// The drag bar: a panel by which a window without a title bar is moved. A left press hands the
// move to the window system; where it cannot move windows, the bar moves the window itself by
// the pointer's movement until the button is released.
class TDragBar : public QFrame {
  Q_OBJECT

 public:
  // A bar with the sizing cursor.
  explicit TDragBar(QWidget* parent = nullptr);

  // True while the bar itself moves its window.
  bool Dragging() const { return dragging_; }

 protected:
  void mousePressEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;

 private:
  bool dragging_ = false;
  QPoint anchor_;
};

}  // namespace pentro
