// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QPoint>

class QMenu;
class QWidget;

// Window placement: keeping windows on the screen, centring dialogs, placing popups. Positions
// and sizes of top-level windows are their outer ones, frame and title bar included.
namespace pentro {

// Moves the window so that it stands at least 4 pixels inside the screen on the left and top,
// and no further right or down than 4 pixels inside the screen's other edges.
void KeepOnScreen(QWidget* window);

// Centres the dialog over the client area of a form (the active window when form is null), then
// keeps it on the screen; with no form at all it goes to the screen centre.
void CenterForm(QWidget* dialog, const QWidget* form = nullptr);

// Puts the window's centre on the centre of the control, then keeps it on the screen.
void CenterOver(QWidget* window, const QWidget* control);

// The screen coordinates of the control's client origin.
QPoint ScreenOrigin(const QWidget* control);

// Opens the menu with its top-left corner at the control's client origin.
void PopupAt(QMenu* menu, const QWidget* control);

}  // namespace pentro
