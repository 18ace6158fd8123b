// SPDX-License-Identifier: GPL-3.0-or-later
// The main panel's settings: collecting and applying them, the three layouts, refreshing.

#include "forms/C_DrgBar.h"
#include "forms/CommonDialogs.h"
#include "forms/ExpressionEdit.h"
#include "forms/Placement.h"
#include "forms/panel/PanelGeometry.h"
#include "forms/panel/Pv_Main.h"
#include "platform/Fonts.h"
#include "platform/Sound.h"

#include <QAction>
#include <QLabel>
#include <QMenuBar>
#include <QShowEvent>
#include <QTimer>
#include <QToolButton>

namespace pentro {

namespace {

// The window with a title bar (system menu, minimize, close; no maximize) or without a frame.
Qt::WindowFlags PanelFlags(bool menuBar, bool onTop) {
  Qt::WindowFlags flags = Qt::Window;
  if (menuBar)
    flags |= Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
             Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint |
             Qt::MSWindowsFixedSizeDialogHint;
  else
    flags |= Qt::FramelessWindowHint;
  if (onTop) flags |= Qt::WindowStaysOnTopHint;
  return flags;
}

}  // namespace

// Only the window position is gathered here. The result and list formats and the highlighted
// operation are written into settings_ as they change.
void TCalPanel::CollectSettings() {
  settings_.MainPos = {x(), y()};
}

// RestoreOperation comes before ArrangePanel, so the highlight is settled before the operation
// panel is shown or hidden. The signal goes out last, when listeners find the panel already
// arranged.
void TCalPanel::ApplySettings() {
  ApplyHints();
  ApplyFonts();
  SetSoundsEnabled(settings_.SoundEffects);
  RestoreOperation();
  ArrangePanel();
  emit events_.settingsApplied();
}

// Runs from each showEvent. LoadEdit replaces the text on the line with the stored record, so code
// that hides and shows the panel must store the edit beforehand, as mSettingsClick does.
void TCalPanel::RefreshPanel() {
  emit events_.panelRefreshed();
  ShowLineNumber();
  ShowAngleMode();
  LoadEdit();
  // Last: a value that the remembered format cannot show leaves the rest refreshed.
  Guard([this] { ShowResult(static_cast<int>(settings_.ResultKind), settings_.ResultDigits); });
}

void TCalPanel::ApplyHints() {
  const bool shown = settings_.Hints == HintMode::System;
  for (const auto& [widget, hint] : hints_)
    if (widget) widget->setToolTip(shown ? hint : QString());
}

void TCalPanel::ApplyFonts() {
  const QFont font = DisplayFont();
  for (QWidget* display : {static_cast<QWidget*>(xLine), static_cast<QWidget*>(xResult),
                           static_cast<QWidget*>(xLineNum)})
    display->setFont(font);
}

void TCalPanel::EnableBookCommands() {
  xConst->setEnabled(settings_.Layout != PanelLayout::Minimal);
}

// The first call places the window and builds everything. Later calls rebuild the window only when
// the layout or the menu bar differs from the last arrangement.
void TCalPanel::ArrangePanel() {
  const PanelLayout layout = settings_.Layout;
  const bool menuBar = settings_.MenuBar;
  const bool wasVisible = isVisible();
  bool rearrange = true;
  if (arranged_) {
    rearrange = layout != lastLayout_ || menuBar != lastMenuBar_;
    if (menuBar != lastMenuBar_) emit events_.menuBarChanged(menuBar);
  } else {
    // A position whose coordinates add up to zero or less counts as not set, and the panel is
    // centred: (0, 0) is centred, (-200, 500) gives 300 and is used. The sum is widened so that
    // two large ints cannot overflow.
    if (static_cast<long long>(settings_.MainPos.Left) + settings_.MainPos.Top > 0)
      move(settings_.MainPos.Left, settings_.MainPos.Top);
    else
      CenterForm(this);
    emit events_.menuBarChanged(menuBar);
  }
  lastLayout_ = layout;
  lastMenuBar_ = menuBar;
  const bool advanced = layout == PanelLayout::Advanced;
  xOpPanel->setVisible(advanced);
  mGraphOpt->setVisible(advanced);
  mReseed->setVisible(advanced);

  // The stay-on-top wish can change while layout and menu bar stay the same, so it is still
  // applied here, without hiding the window.
  if (!rearrange) {
    SetStayOnTop(WantsStayOnTop());
    arranged_ = true;
    return;
  }
  // Changing the window flags hides a widget and may move it, so the position is kept and set
  // again below, and a visible panel is shown again. That show runs showEvent and thus
  // RefreshPanel.
  const QPoint place = pos();
  if (wasVisible) hide();
  setWindowFlags(PanelFlags(menuBar, WantsStayOnTop()));
  menuBar_->setVisible(menuBar);
  // The frame is the handle that moves a window without a title bar.
  xBevel->setEnabled(!menuBar);
  xBevel->setLineWidth(menuBar ? 1 : 2);
  xBevel->setFrameShape(menuBar ? QFrame::Panel : QFrame::WinPanel);
  const int contentHeight = ContentHeight(layout);
  xMainPanel->setGeometry(kContentInset, kContentInset, kContentWidth, contentHeight);
  // Without a menu bar the height is 0, so the frame starts at the top and the window is just as
  // high as the frame.
  const int menuHeight = menuBar ? menuBar_->sizeHint().height() : 0;
  menuBar_->setGeometry(0, 0, kPanelWidth, menuHeight);
  frameArea_->setGeometry(0, menuHeight, kPanelWidth, FrameHeight(layout));
  xBevel->setGeometry(frameArea_->rect());
  setFixedSize(kPanelWidth, menuHeight + FrameHeight(layout));
  move(place);
  if (wasVisible) show();
  EnableBookCommands();
  arranged_ = true;
}

void TCalPanel::showEvent(QShowEvent* event) {
  QWidget::showEvent(event);
  RefreshPanel();
  KeepOnScreen(this);
  activateWindow();
  xLine->setFocus();
  if (!firstShow_) return;
  firstShow_ = false;
  // The zero timer lets the show finish before the message opens; with this as its context, the
  // call is dropped if the panel is destroyed first.
  if (!fontsLoaded_)
    QTimer::singleShot(
        0, this, [this] { dialogs_.errBox.Show_Text(QString::fromLatin1(kFontsMissingMessage)); });
}

}  // namespace pentro
