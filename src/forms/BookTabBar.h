// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QTabBar>

namespace pentro {

// The tab bar of a book: its tabs share the book's width, so that every page's tab shows at
// once without scroll arrows, and each label is centred over its whole tab rather than inside
// the style's padding, which would leave too little room.
class BookTabBar : public QTabBar {
  Q_OBJECT

 public:
  // A bar whose tabs together are width pixels wide.
  explicit BookTabBar(int width, QWidget* parent = nullptr);

 protected:
  QSize tabSizeHint(int index) const override;
  QSize minimumTabSizeHint(int index) const override;
  void paintEvent(QPaintEvent* event) override;

 private:
  int width_;
};

}  // namespace pentro
