// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "base/Real80.h"
#include "graph/GraphRecords.h"
#include "numlib/NumberText.h"

#include <QDialog>
#include <QString>

#include <array>
#include <functional>

class QCheckBox;
class QLabel;
class QPushButton;

namespace pentro {

class ExpressionEdit;
class TErrBox;

// What the range dialog is asked for: a function graph, a data plot, several functions.
enum class RangeMode : int {
  Function = 1,
  Data = 2,
  Multi = 3,
};

// The graph range dialog: the four limits as expressions, the two log boxes, and Find and Round
// to propose limits. A field the user did not change keeps its value to the last bit.
class TInBox4 : public QDialog {
  Q_OBJECT

 public:
  // Find's proposal: given the working range (with the x limits read and checked in the modes of
  // functions), it sets the limits it proposes. Its errors are shown and keep the dialog open.
  using FindCommand = std::function<void(TGraphRange& working)>;

  // The dialog, hidden; fields are read through reader, errors shown in errBox.
  TInBox4(NumberFieldReader reader, TErrBox& errBox, QWidget* parent = nullptr);

  // Shows range modally in a mode with find as the command of "&Find"; true when the user
  // confirmed, and then range holds the limits and log boxes and is marked entered. Otherwise
  // range is left as it was.
  bool RangeInp(RangeMode mode, TGraphRange& range, FindCommand find);

  // The working values of the fields, XMin, XMax, YMin, YMax.
  const std::array<Real80, 4>& Values() const { return work_; }
  RangeMode Mode() const { return mode_; }

  ExpressionEdit* Field(int i) const { return fields_[static_cast<std::size_t>(i)]; }
  QCheckBox* LogXBox() const { return xLogX; }
  QCheckBox* LogYBox() const { return xLogY; }
  QPushButton* OkButton() const { return xOK; }
  QPushButton* CancelButton() const { return xCancel; }
  QPushButton* FindButton() const { return xFind; }
  QPushButton* RoundButton() const { return xRound; }

 protected:
  void showEvent(QShowEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;

 private:
  // Reads field i: Error 40 when empty; a changed field is evaluated and shown again.
  void ReadField(int i);
  // Shows working value i in its field, marked unchanged.
  void ShowValue(int i);
  // The checks of OK on the x (and y) limits: Error 31, then Error 41.
  void CheckLimits(bool x, bool y) const;
  void xOKClick();
  void xFindClick();
  void xRoundClick();
  void Run(const std::function<void()>& work);

  NumberFieldReader reader_;
  TErrBox& errBox_;
  RangeMode mode_ = RangeMode::Function;
  FindCommand find_;
  std::array<Real80, 4> work_{};
  std::array<ExpressionEdit*, 4> fields_{};
  QCheckBox* xLogX = nullptr;
  QCheckBox* xLogY = nullptr;
  QPushButton* xOK = nullptr;
  QPushButton* xCancel = nullptr;
  QPushButton* xFind = nullptr;
  QPushButton* xRound = nullptr;
};

}  // namespace pentro
