// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "base/Real80.h"
#include "numlib/NumberText.h"
#include "state/PanelState.h"

#include <QDialog>

#include <array>

class QFrame;
class QLabel;
class QPushButton;

namespace pentro {

class ExpressionEdit;
class TErrBox;

// The derivative dialog: the argument, shown again from the record, and the initial step, which
// starts at 0.001 on every showing. Both fields are expressions.
class TDerivBox : public QDialog {
  Q_OBJECT

 public:
  // The dialog, hidden; fields are read through reader, errors shown in errBox.
  TDerivBox(NumberFieldReader reader, TErrBox& errBox, QWidget* parent = nullptr);

  // Shows the record's argument and the step 0.001 modally; true when the user confirmed, and
  // then the record holds the argument and step read and is marked entered. Otherwise the record
  // is left as it was.
  bool DerivInp(TDialogInput<2>& record);

  // --- Controls.
  ExpressionEdit* ArgumentField() const { return xEdit; }
  ExpressionEdit* StepField() const { return eEdit; }
  QLabel* Note() const { return Text1; }
  QPushButton* OkButton() const { return xOK; }
  QPushButton* CancelButton() const { return xCancel; }

 protected:
  void showEvent(QShowEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;

 private:
  // OK: reads the argument, then the step; Error 42 for a step not above 0.
  void xOKClick();

  NumberFieldReader reader_;
  TErrBox& errBox_;
  QFrame* xBevel;
  QFrame* yPanel;
  QLabel* eLabel;
  ExpressionEdit* eEdit;
  QFrame* xPanel;
  QLabel* xLabel;
  ExpressionEdit* xEdit;
  QLabel* Text1;
  QPushButton* xCancel;
  QPushButton* xOK;
  std::array<Real80, 2> work_{};
  bool accepted_ = false;
};

}  // namespace pentro
