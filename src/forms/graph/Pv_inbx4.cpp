// SPDX-License-Identifier: GPL-3.0-or-later
#include "forms/graph/Pv_inbx4.h"

#include "base/ErrorCatalogue.h"
#include "base/Exceptions.h"
#include "forms/D_Erdisp.h"
#include "forms/ExpressionEdit.h"
#include "forms/Placement.h"
#include "forms/kit/DialogBuilder.h"
#include "forms/kit/ScopeExit.h"
#include "forms/kit/ShowErrors.h"
#include "forms/numeric/NumberFields.h"
#include "forms/kit/HelpKey.h"
#include "graph/RangeHelpers.h"
#include "platform/Fonts.h"
#include "platform/Sound.h"

#include <QApplication>
#include <QCheckBox>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>

namespace pentro {

namespace {

// Edits the limits and log switches of a graph range in a modal dialog. RangeInp loads the limits
// into work_, and the buttons operate on that copy: changed text is read into it, the checks
// compare its values, and Find and Round put new values into it and show them. The work of OK,
// Find and Round goes through Run, so an error thrown by a reading or a check ends that step and
// goes to the error box. The caller's range is written only after OK has read and checked
// everything.
constexpr int kTextHeight = 13;
constexpr int kRowTop = 12;
constexpr int kRowPitch = 28;
constexpr int kLabelLeft = 10;
constexpr int kLabelWidth = 66;
constexpr int kFieldLeft = 80;
constexpr int kFieldWidth = 168;
constexpr int kRowHeight = 22;
constexpr int kButtonLeft = 258;
constexpr int kButtonWidth = 76;
constexpr int kButtonHeight = 24;
constexpr int kWidth = 346;
constexpr int kHeight = 160;

const std::array<const char*, 4> kLabels = {"X[min] =", "X[max] =", "Y[min] =", "Y[max] ="};

}  // namespace

TInBox4::TInBox4(NumberFieldReader reader, TErrBox& errBox, QWidget* parent)
    : QDialog(parent), reader_(std::move(reader)), errBox_(errBox) {
  setObjectName(QStringLiteral("InBox4"));
  setWindowTitle(tr(" Graph Range"));
  setFixedSize(kWidth, kHeight);
  setFont(FaceFont(Face::Prop, kTextHeight));
  // The fields show the dialog's font.
  const DialogBuilder build;
  const int boxTop = kRowTop + 4 * kRowPitch;
  xLogX = new QCheckBox(QStringLiteral("Log &X"), this);
  xLogX->setObjectName(QStringLiteral("xLogX"));
  xLogX->setGeometry(kFieldLeft, boxTop, 80, kRowHeight);
  xLogY = new QCheckBox(QStringLiteral("Log &Y"), this);
  xLogY->setObjectName(QStringLiteral("xLogY"));
  xLogY->setGeometry(kFieldLeft + 88, boxTop, 80, kRowHeight);
  // The buttons in a column beside the fields.
  const auto columnButton = [this, &build](const char* name, const char* caption, int row) {
    // The button rows are 28 + 8 = 36 apart, wider than the field rows: the tops are 11, 47, 83
    // and 119, and the last button ends at 143, inside the height of 160.
    QPushButton* button = build.Button(
        this, QString::fromLatin1(name), QString::fromLatin1(caption),
        QRect(kButtonLeft, kRowTop - 1 + row * (kRowPitch + 8), kButtonWidth, kButtonHeight));
    // Push buttons in a dialog are auto-default, and the one with the focus would take over Enter.
    // Switched off, Enter stays with xOK.
    button->setAutoDefault(false);
    return button;
  };
  xOK = columnButton("xOK", "&OK", 0);
  xCancel = columnButton("xCancel", "&Cancel", 1);
  xFind = columnButton("xFind", "&Find", 2);
  xRound = columnButton("xRound", "&Round", 3);
  xOK->setDefault(true);
  for (int i = 0; i < 4; ++i) {
    const int top = kRowTop + i * kRowPitch;
    QLabel* label =
        build.Label(this, QString(), QString::fromLatin1(kLabels[static_cast<std::size_t>(i)]),
                    QRect(kLabelLeft, top, kLabelWidth, kRowHeight));
    fields_[static_cast<std::size_t>(i)] =
        build.NumberField(this, QStringLiteral("xField%1").arg(i + 1),
                          QRect(kFieldLeft, top, kFieldWidth, kRowHeight));
    // The label names its field for a screen reader.
    label->setBuddy(fields_[static_cast<std::size_t>(i)]);
  }
  // Without an explicit chain Tab would follow the order of creation, which puts the check boxes
  // and buttons before the fields.
  QWidget* previous = Field(0);
  for (QWidget* next :
       {static_cast<QWidget*>(Field(1)), static_cast<QWidget*>(Field(2)),
        static_cast<QWidget*>(Field(3)), static_cast<QWidget*>(xLogX), static_cast<QWidget*>(xLogY),
        static_cast<QWidget*>(xOK), static_cast<QWidget*>(xCancel), static_cast<QWidget*>(xFind),
        static_cast<QWidget*>(xRound)}) {
    setTabOrder(previous, next);
    previous = next;
  }
  connect(xOK, &QPushButton::clicked, this, &TInBox4::xOKClick);
  connect(xCancel, &QPushButton::clicked, this, &QDialog::reject);
  connect(xFind, &QPushButton::clicked, this, &TInBox4::xFindClick);
  connect(xRound, &QPushButton::clicked, this, &TInBox4::xRoundClick);
}

bool TInBox4::RangeInp(RangeMode mode, TGraphRange& range, FindCommand find) {
  mode_ = mode;
  find_ = std::move(find);
  // The order is fixed for the whole class: 0 and 1 are the x limits, 2 and 3 the y limits, the
  // same as the field indexes.
  work_ = {range.XMin, range.XMax, range.YMin, range.YMax};
  for (int i = 0; i < 4; ++i) {
    if (range.Entered) {
      ShowValue(i);
    } else {
      Field(i)->clear();
      Field(i)->setModified(false);
    }
  }
  xLogX->setChecked(range.Entered && range.LogX);
  xLogY->setChecked(range.Entered && range.LogY);
  CenterForm(this);
  const bool accepted = exec() == QDialog::Accepted;
  // The command may refer to locals of the caller, so it is not kept beyond this call.
  find_ = nullptr;
  if (!accepted) return false;
  range.XMin = work_[0];
  range.XMax = work_[1];
  range.YMin = work_[2];
  range.YMax = work_[3];
  range.LogX = xLogX->isChecked();
  range.LogY = xLogY->isChecked();
  range.Entered = true;
  return true;
}

void TInBox4::ShowValue(int i) {
  ShowFieldValue(Field(i), work_[static_cast<std::size_t>(i)]);
}

void TInBox4::ReadField(int i) {
  ExpressionEdit* field = Field(i);
  // The focus moves before anything can throw, so an error leaves the user in the field that
  // caused it.
  field->setFocus();
  if (field->text().trimmed().isEmpty()) throw Error(ErrorCode::MissingValueOnInput);
  // Text the user has not touched is not parsed again, so work_ keeps its exact number whatever
  // the field displays.
  if (!field->isModified()) return;
  NumberField text{field->text().toLatin1().toStdString(), field->cursorPosition()};
  try {
    work_[static_cast<std::size_t>(i)] = reader_(text);
  } catch (...) {
    // The field shows what was read, then the unread rest, the caret at the error, and stays
    // changed, so that the next reading reads it again.
    field->setText(QString::fromLatin1(text.text.data(), static_cast<qsizetype>(text.text.size())));
    field->setCursorPosition(text.caret);
    // setText clears the modified flag. Left cleared, the next reading would return early and go
    // on with the old number in work_.
    field->setModified(true);
    throw;
  }
  ShowValue(i);
}

void TInBox4::CheckLimits(bool x, bool y) const {
  // The negated comparison refuses equal limits and NaN as well as reversed ones: 2 to 2 fails, 2
  // to 3 passes. Each flag limits the check to the axis the caller needs.
  if ((x && !(work_[0] < work_[1])) || (y && !(work_[2] < work_[3])))
    throw Error(ErrorCode::IllegalPlotLimits);
  // Testing the lower limit is enough, since the upper one is already known to be greater. With
  // Log X on, 0 to 10 fails and 0.1 to 10 passes.
  if ((x && xLogX->isChecked() && work_[0] <= 0) || (y && xLogY->isChecked() && work_[2] <= 0))
    throw Error(ErrorCode::NonPositiveLogLimits);
}

void TInBox4::Run(const std::function<void()>& work) {
  ShowingErrors(errBox_, work, {}, this);
}

void TInBox4::xOKClick() {
  // Set only when no reading or check has thrown, so a bad field keeps the dialog open.
  bool done = false;
  Run([this, &done] {
    for (int i = 0; i < 4; ++i)
      ReadField(i);
    CheckLimits(true, true);
    done = true;
  });
  if (done) accept();
}

void TInBox4::xFindClick() {
  Run([this] {
    if (!find_) return;
    TGraphRange working{work_[0],           work_[1],           work_[2], work_[3],
                        xLogX->isChecked(), xLogY->isChecked(), true};
    // In data mode the x fields are not read and may be empty. In the other modes the command
    // starts from x limits that must be readable and in order, while the y fields are left unread.
    if (mode_ != RangeMode::Data) {
      ReadField(0);
      ReadField(1);
      CheckLimits(true, false);
      working.XMin = work_[0];
      working.XMax = work_[1];
    }
    QApplication::setOverrideCursor(Qt::WaitCursor);
    // Override cursors stack, so each one set must be taken off again. The guard does this also
    // when find_ throws, before the error leaves this step.
    const ScopeExit restore([] { QApplication::restoreOverrideCursor(); });
    find_(working);
    const std::array<Real80, 4> found = {working.XMin, working.XMax, working.YMin, working.YMax};
    for (int i = 0; i < 4; ++i) {
      // Equality alone is no reason to skip: an empty field whose stored value happens to match,
      // such as 0 found over 0 in work_, must still be filled in.
      if (found[static_cast<std::size_t>(i)] == work_[static_cast<std::size_t>(i)] &&
          !Field(i)->text().isEmpty())
        continue;
      work_[static_cast<std::size_t>(i)] = found[static_cast<std::size_t>(i)];
      ShowValue(i);
    }
  });
}

void TInBox4::xRoundClick() {
  Run([this] {
    const bool dataMode = mode_ == RangeMode::Data;
    // In data mode all four limits are read and rounded. Otherwise the loop starts at index 2, and
    // the x limits stay exactly as they are.
    for (int i = dataMode ? 0 : 2; i < 4; ++i)
      ReadField(i);
    // The x limits are checked too: those read in a data plot, the working ones otherwise.
    CheckLimits(true, true);
    if (dataMode) {
      // The check comes before the rounding, so with the log switch on RoundRange gets limits that
      // are positive and in order.
      RoundRange(work_[0], work_[1], xLogX->isChecked());
      ShowValue(0);
      ShowValue(1);
    }
    RoundRange(work_[2], work_[3], xLogY->isChecked());
    ShowValue(2);
    ShowValue(3);
  });
}

void TInBox4::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  Field(0)->setFocus();
  SelectFieldText(Field(0));
  PlaySound(Sound::Input);
}

void TInBox4::keyPressEvent(QKeyEvent* event) {
  if (OpenHelpOnF1(event, QStringLiteral("Graph_Range"))) return;
  QDialog::keyPressEvent(event);
}

}  // namespace pentro
