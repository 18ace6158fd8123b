// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "base/Real80.h"
#include "numeric/NumericInput.h"
#include "numlib/NumberText.h"
#include "state/PanelState.h"

#include <QDialog>
#include <QString>

#include <array>
#include <functional>

class QFrame;
class QLabel;
class QPushButton;

namespace pentro {

class ExpressionEdit;
class TErrBox;

// The limits-and-accuracy dialog: two limits ("From", "to") and a third value whose label the
// caller gives (an accuracy, a step, a number of bins). Its fields are expressions; a field the
// user did not change keeps its stored value to the last bit. It serves the integral, the sum,
// the zero and the histogram, one mode each.
class TInBox3 : public QDialog {
  Q_OBJECT

 public:
  // The dialog, hidden; fields are read through reader, errors shown in errBox.
  TInBox3(NumberFieldReader reader, TErrBox& errBox, QWidget* parent = nullptr);

  // Shows the record's three values modally in a mode, with the label of the third value and
  // the caption; true when the user confirmed, and then the record holds the values read and is
  // marked entered. Otherwise the record is left as it was.
  bool LimitsInp(TDialogInput<3>& record, LimitsMode mode, const QString& label,
                 const QString& caption);

  // --- For the commands of the histogram mode ("&Find", "&Round"), which the histogram installs.
  // The command of "&Find" or "&Round"; it runs with its errors shown in the error box.
  void SetFindCommand(std::function<void()> command) { findCommand_ = std::move(command); }
  void SetRoundCommand(std::function<void()> command) { roundCommand_ = std::move(command); }
  // Reads the three fields as OK does (changed fields evaluated and shown again, an empty field
  // Error 40), without the check of the mode; on an error the focus stays in the field read.
  std::array<Real80, 3> ReadFields();
  // Shows values in the fields and makes them the values of the dialog.
  void ShowValues(const std::array<Real80, 3>& values);
  // The values of the dialog: those of the record, or as read or shown since.
  const std::array<Real80, 3>& Values() const { return work_; }
  // The mode of the current or last showing.
  LimitsMode Mode() const { return mode_; }

  // --- Controls.
  ExpressionEdit* Field(int i) const { return fields_[static_cast<std::size_t>(i)]; }
  QLabel* ThirdLabel() const { return xDxLabel; }
  QPushButton* OkButton() const { return xOK; }
  QPushButton* CancelButton() const { return xCancel; }
  QPushButton* FindButton() const { return xFind; }
  QPushButton* RoundButton() const { return xRound; }

 protected:
  void showEvent(QShowEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;

 private:
  // OK: reads the fields, checks them by mode, and closes; an error keeps the dialog open.
  void xOKClick();
  // Runs a command of the histogram mode, showing its error.
  void RunCommand(const std::function<void()>& command);

  NumberFieldReader reader_;
  TErrBox& errBox_;
  QFrame* xBevel;
  QFrame* xDxPanel;
  QLabel* xDxLabel;
  ExpressionEdit* xDxEdit;
  QPushButton* xOK;
  QPushButton* xCancel;
  QFrame* xPanel;
  QLabel* xMinLabel;
  QLabel* xMaxLabel;
  ExpressionEdit* xMinEdit;
  ExpressionEdit* xMaxEdit;
  QPushButton* xFind;
  QPushButton* xRound;
  std::array<ExpressionEdit*, 3> fields_{};
  std::array<Real80, 3> work_{};
  LimitsMode mode_ = LimitsMode::Integral;
  bool accepted_ = false;
  std::function<void()> findCommand_;
  std::function<void()> roundCommand_;
};

}  // namespace pentro
