// SPDX-License-Identifier: GPL-3.0-or-later
#include "forms/Placement.h"

#include <QApplication>
#include <QMenu>
#include <QWidget>

#include "platform/Screen.h"

namespace pentro {

namespace {

// The inside margin that every placement keeps from the screen's edges.
constexpr int kScreenMargin = 4;

// One coordinate of KeepOnScreen, relative to the screen's start.
int KeptInside(int position, int size, int screenSize) {
  if (position <= kScreenMargin - 1) return kScreenMargin;
  // With a screen 1920 wide and a window 400 wide the limit is 1516: 1600 becomes 1516, and 2 has
  // already become 4 above.
  if (position > screenSize - size - kScreenMargin) return screenSize - size - kScreenMargin;
  return position;
}

}  // namespace

void KeepOnScreen(QWidget* window) {
  // The area need not start at 0,0, so its origin is subtracted before the clamping and added back
  // for the move.
  const QRect area = ScreenArea(window);
  const QRect outer = window->frameGeometry();
  const int left = KeptInside(outer.left() - area.left(), outer.width(), area.width());
  const int top = KeptInside(outer.top() - area.top(), outer.height(), area.height());
  window->move(area.left() + left, area.top() + top);
}

void CenterForm(QWidget* dialog, const QWidget* form) {
  if (form == nullptr) form = QApplication::activeWindow();
  // A dialog that is itself the active window would be centred on itself, so it goes to the screen
  // centre instead.
  if (form == dialog) form = nullptr;
  const QRect outer = dialog->frameGeometry();
  if (form == nullptr) {
    const QRect area = ScreenArea(dialog);
    dialog->move(area.left() + (area.width() - outer.width()) / 2,
                 area.top() + (area.height() - outer.height()) / 2);
    return;
  }
  // The centre of the form's client area, which lies at the bottom of its outer frame.
  const QRect formOuter = form->frameGeometry();
  // Vertically, an outer top of 100, outer height 630 and client height 600 put the centre at 100
  // + 630 - 300 = 430.
  dialog->move(formOuter.left() + formOuter.width() / 2 - outer.width() / 2,
               formOuter.top() + formOuter.height() - form->height() / 2 - outer.height() / 2);
  KeepOnScreen(dialog);
}

void CenterOver(QWidget* window, const QWidget* control) {
  const QPoint origin = ScreenOrigin(control);
  const QRect outer = window->frameGeometry();
  window->move(origin.x() + control->width() / 2 - outer.width() / 2,
               origin.y() + control->height() / 2 - outer.height() / 2);
  KeepOnScreen(window);
}

QPoint ScreenOrigin(const QWidget* control) {
  return control->mapToGlobal(QPoint(0, 0));
}

void PopupAt(QMenu* menu, const QWidget* control) {
  // popup returns at once, so the menu must outlive this call.
  menu->popup(ScreenOrigin(control));
}

}  // namespace pentro
