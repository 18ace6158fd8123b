// SPDX-License-Identifier: GPL-3.0-or-later
#include "forms/ToolPanelFrame.h"

#include "forms/Placement.h"

#include <QFrame>
#include <QWidget>

namespace pentro {

Qt::WindowFlags ToolPanelFlags(bool menuBar) {
  if (!menuBar) return Qt::Window | Qt::FramelessWindowHint;
  return Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
         Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint;
}

void ApplyToolPanelFrame(QWidget& window, QFrame& dragFrame, bool menuBar) {
  const bool wasVisible = window.isVisible();
  const QPoint place = window.pos();
  // A window whose flags change is hidden by the change; it shows again at its place.
  window.setWindowFlags(ToolPanelFlags(menuBar));
  dragFrame.setEnabled(!menuBar);
  dragFrame.setLineWidth(menuBar ? 1 : 2);
  dragFrame.setFrameStyle(menuBar ? QFrame::NoFrame : (QFrame::WinPanel | QFrame::Raised));
  window.move(place);
  if (!wasVisible) return;
  window.show();
  KeepOnScreen(&window);
}

}  // namespace pentro
