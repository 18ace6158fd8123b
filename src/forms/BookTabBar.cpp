// SPDX-License-Identifier: GPL-3.0-or-later
#include "forms/BookTabBar.h"

#include <QStyleOptionTab>
#include <QStylePainter>

namespace pentro {

// Divides a fixed pixel width among the tabs and paints them itself. The constructor turns off
// scrolling, eliding and expanding, so the widths from tabSizeHint decide the layout. paintEvent
// then draws shape and label separately, in an order that leaves the current tab on top.
BookTabBar::BookTabBar(int width, QWidget* parent) : QTabBar(parent), width_(width) {
  setUsesScrollButtons(false);
  setElideMode(Qt::ElideNone);
  setExpanding(false);
  setDrawBase(true);
}

QSize BookTabBar::tabSizeHint(int index) const {
  QSize size = QTabBar::tabSizeHint(index);
  const int n = count();
  if (n == 0) return size;
  // The last tab takes what the division leaves.
  const int share = width_ / n;
  // With width_ 100 and three tabs, share is 33 and the last tab gets 100 - 66 = 34.
  size.setWidth(index == n - 1 ? width_ - share * (n - 1) : share);
  return size;
}

QSize BookTabBar::minimumTabSizeHint(int index) const {
  return tabSizeHint(index);
}

void BookTabBar::paintEvent(QPaintEvent* /*event*/) {
  QStylePainter painter(this);
  const auto paintTab = [&](int index) {
    QStyleOptionTab option;
    initStyleOption(&option, index);
    painter.drawControl(QStyle::CE_TabBarTabShape, option);
    painter.drawItemText(option.rect, Qt::AlignCenter | Qt::TextShowMnemonic, option.palette,
                         isTabEnabled(index), option.text, QPalette::WindowText);
  };
  // The current tab last, as it overlaps its neighbours.
  for (int i = 0; i < count(); ++i)
    if (i != currentIndex()) paintTab(i);
  // The index is -1 when no tab is current.
  if (currentIndex() >= 0) paintTab(currentIndex());
}

}  // namespace pentro
