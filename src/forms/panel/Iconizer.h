// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QFrame>

namespace pentro {

// The small raised square at the drag bar's corner that minimizes the program: it shows the
// bar of a minimize control, so that it reads as one and not as a speck of the frame.
class TIconizer : public QFrame {
  Q_OBJECT

 public:
  explicit TIconizer(QWidget* parent = nullptr);

 protected:
  void paintEvent(QPaintEvent* event) override;
};

}  // namespace pentro
