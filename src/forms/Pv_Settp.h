// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "state/PanelState.h"

#include <QDialog>

class QCheckBox;
class QComboBox;
class QPushButton;

namespace pentro {

// The panel options dialog: layout, hints, and the six switches of the main panel.
class TSetPanel : public QDialog {
  Q_OBJECT

 public:
  // The dialog, hidden until Execute.
  explicit TSetPanel(QWidget* parent = nullptr);

  // Shows the options of the record modally, centred over the active window; on OK they are
  // written back (switches as 0 or 1, the lists by item index) and the result is true.
  bool Execute(TPanelState& state);

  // The "&Layout:" list: Advanced, Basic, Minimal.
  QComboBox* LayoutBox() const { return xLayout; }
  // The "&Hints:" list: None, System.
  QComboBox* HintsBox() const { return xHints; }
  // "&OK".
  QPushButton* OkButton() const { return xOK; }
  // "&Cancel".
  QPushButton* CancelButton() const { return xCancel; }

 protected:
  void showEvent(QShowEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;

 private:
  QComboBox* xLayout;
  QComboBox* xHints;
  QCheckBox* xScroll;
  QCheckBox* xMenuBar;
  QCheckBox* xMiniTop;
  QCheckBox* xThick;
  QCheckBox* xSound;
  QCheckBox* xWarning;
  QPushButton* xOK;
  QPushButton* xCancel;
};

}  // namespace pentro
