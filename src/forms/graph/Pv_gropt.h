// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "graph/GraphRecords.h"

#include <QDialog>

class QCheckBox;
class QPushButton;

namespace pentro {

// The graph options dialog: grid, axes, fine detail and white background of the graph context.
class TOptPanel : public QDialog {
  Q_OBJECT

 public:
  explicit TOptPanel(QWidget* parent = nullptr);

  // Shows the four options of context modally; OK stores the boxes back and gives true.
  bool OptionsInp(TGraphContext& context);

  QCheckBox* GridBox() const { return xGrid; }
  QCheckBox* AxesBox() const { return xAxes; }
  QCheckBox* FineBox() const { return xFine; }
  QCheckBox* WhiteBox() const { return xWhite; }
  QPushButton* OkButton() const { return xOK; }
  QPushButton* CancelButton() const { return xCancel; }

 protected:
  void showEvent(QShowEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;

 private:
  QCheckBox* xGrid;
  QCheckBox* xAxes;
  QCheckBox* xFine;
  QCheckBox* xWhite;
  QPushButton* xOK;
  QPushButton* xCancel;
};

}  // namespace pentro
