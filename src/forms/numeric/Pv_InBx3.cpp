// SPDX-License-Identifier: GPL-3.0-or-later
#include "forms/numeric/Pv_InBx3.h"

#include "forms/D_Erdisp.h"
#include "forms/ExpressionEdit.h"
#include "forms/Placement.h"
#include "forms/kit/DialogBuilder.h"
#include "forms/kit/ShowErrors.h"
#include "forms/numeric/NumberFields.h"
#include "forms/kit/HelpKey.h"
#include "platform/Fonts.h"
#include "platform/Sound.h"

#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>

namespace pentro {

namespace {

// Asks for three numbers in a modal dialog whose labels, buttons and checks depend on the mode.
// LimitsInp copies the record into work_ and the fields, then blocks in exec(). OK evaluates the
// changed fields into work_ and checks them, and only an accepted dialog copies work_ back to the
// record. The histogram's two extra buttons run installed commands, which can use ReadFields and
// ShowValues on the same work_ while the dialog is open.
constexpr int kWidth = 340;
constexpr int kMargin = 8;
constexpr int kPanelWidth = kWidth - 2 * kMargin;
constexpr int kPanelHeight = 36;
constexpr int kLimitsTop = kMargin;
constexpr int kThirdTop = kLimitsTop + kPanelHeight + 4;
constexpr int kButtonsTop = kThirdTop + kPanelHeight + 10;
constexpr int kButtonWidth = 75;
constexpr int kButtonHeight = 25;
// Heights add up from the top: third row at 8 + 36 + 4 = 48, buttons at 48 + 36 + 10 = 94, total
// 94 + 25 + 8 = 127.
constexpr int kHeight = kButtonsTop + kButtonHeight + kMargin;
constexpr int kEditTop = 6;
constexpr int kEditHeight = 24;
constexpr int kLabelTop = 8;
constexpr int kLabelHeight = 20;
constexpr int kTextHeight = 13;
constexpr int kEditTextHeight = 14;
constexpr int kSmallButtonWidth = 56;

// The help topics of the modes, in mode order.
const char* const kModeTopics[] = {"Drawing_a_Histogram", "Computing_Sums", "Computing_Integrals",
                                   "Finding_Function_Zeros"};

QRect PanelRect(int top) {
  return {kMargin, top, kPanelWidth, kPanelHeight};
}

QRect LabelRect(int left, int width) {
  return {left, kLabelTop, width, kLabelHeight};
}

QRect EditRect(int left, int width) {
  return {left, kEditTop, width, kEditHeight};
}

}  // namespace

TInBox3::TInBox3(NumberFieldReader reader, TErrBox& errBox, QWidget* parent)
    : QDialog(parent, DialogBuilder::Flags()), reader_(std::move(reader)), errBox_(errBox) {
  setObjectName(QStringLiteral("InBox3"));
  setModal(true);
  setFont(FaceFont(Face::Prop, kTextHeight));
  setFixedSize(kWidth, kHeight);

  const DialogBuilder build(FaceFont(Face::Mono, kEditTextHeight));
  // The bevel surrounds both rows: it starts at 4 and is 48 + 36 + 4 = 88 high, so it ends at 92,
  // just above the buttons at 94.
  xBevel = build.Bevel(this, QRect(kMargin / 2, kMargin / 2, kWidth - kMargin,
                                   kThirdTop + kPanelHeight + kMargin / 2));
  xPanel = build.Panel(this, QStringLiteral("xPanel"), PanelRect(kLimitsTop));
  xMinLabel = build.Label(xPanel, QStringLiteral("xMinLabel"), tr("From"), LabelRect(8, 38));
  xMinEdit = build.NumberField(xPanel, QStringLiteral("xMinEdit"), EditRect(48, 118));
  xMaxLabel = build.Label(xPanel, QStringLiteral("xMaxLabel"), tr("to"), LabelRect(174, 20));
  xMaxEdit =
      build.NumberField(xPanel, QStringLiteral("xMaxEdit"), EditRect(196, kPanelWidth - 196 - 8));

  xDxPanel = build.Panel(this, QStringLiteral("xDxPanel"), PanelRect(kThirdTop));
  xDxLabel = build.Label(xDxPanel, QStringLiteral("xDxLabel"), tr("Accuracy:"), LabelRect(8, 80));
  xDxEdit = build.NumberField(xDxPanel, QStringLiteral("xDxEdit"), EditRect(90, 108));
  // The labels name their fields for a screen reader.
  xMinLabel->setBuddy(xMinEdit);
  xMaxLabel->setBuddy(xMaxEdit);
  xDxLabel->setBuddy(xDxEdit);
  // Placed from the right edge of the 324 pixel panel: this button starts at 324 - 8 - 112 - 4 =
  // 200, clear of the field that ends at 198, and the next one at 260.
  xFind = build.Button(xDxPanel, QStringLiteral("xFind"), tr("&Find"),
                       EditRect(kPanelWidth - 8 - 2 * kSmallButtonWidth - 4, kSmallButtonWidth));
  xRound = build.Button(xDxPanel, QStringLiteral("xRound"), tr("&Round"),
                        EditRect(kPanelWidth - 8 - kSmallButtonWidth, kSmallButtonWidth));
  xFind->hide();
  xRound->hide();
  // Buttons in a QDialog are auto-default, so a focused one would take Enter; switched off here,
  // Enter stays with OK.
  for (QPushButton* button : {xFind, xRound})
    button->setAutoDefault(false);

  const auto [ok, cancel] =
      build.OkCancelRow(*this, kWidth - kMargin, kButtonsTop, {kButtonWidth, kButtonHeight}, 8,
                        [this] { xOKClick(); });
  xOK = ok;
  xCancel = cancel;

  // The order must match the record's Values: lower limit, upper limit, third value. Every loop
  // pairs fields_[i] with work_[i].
  fields_ = {xMinEdit, xMaxEdit, xDxEdit};
  // The lambda looks the command up at the click, so it may be installed or replaced after
  // construction.
  connect(xFind, &QPushButton::clicked, this, [this] { RunCommand(findCommand_); });
  connect(xRound, &QPushButton::clicked, this, [this] { RunCommand(roundCommand_); });
}

bool TInBox3::LimitsInp(TDialogInput<3>& record, LimitsMode mode, const QString& label,
                        const QString& caption) {
  // Loaded even when the record was never entered. The fields are then empty, and reading an empty
  // field throws, so these values cannot be confirmed unseen.
  work_ = record.Values;
  mode_ = mode;
  for (std::size_t i = 0; i < fields_.size(); ++i) {
    if (record.Entered) {
      ShowFieldValue(fields_[i], work_[i]);
    } else {
      fields_[i]->clear();
      fields_[i]->setModified(false);
    }
  }
  setWindowTitle(caption);
  xDxLabel->setText(label);
  const bool histogram = mode == LimitsMode::Histogram;
  xFind->setVisible(histogram);
  xRound->setVisible(histogram);
  CenterForm(this);
  // The dialog object is reused, so a confirmation from an earlier showing must be cleared; only
  // xOKClick sets the flag.
  accepted_ = false;
  exec();
  if (!accepted_) return false;
  // work_ may have changed before a cancel; writing the record only here keeps it intact in that
  // case.
  record.Values = work_;
  record.Entered = true;
  return true;
}

std::array<Real80, 3> TInBox3::ReadFields() {
  // Stops at the first field that throws. Fields before it keep their new values in work_ and are
  // marked unmodified, so the next attempt does not evaluate them again.
  for (std::size_t i = 0; i < fields_.size(); ++i)
    ReadNumberField(fields_[i], reader_, work_[i]);
  return work_;
}

void TInBox3::ShowValues(const std::array<Real80, 3>& values) {
  work_ = values;
  for (std::size_t i = 0; i < fields_.size(); ++i)
    ShowFieldValue(fields_[i], work_[i]);
}

void TInBox3::xOKClick() {
  // Reading and checking share one callable, so an error from either is shown the same way and
  // leaves the dialog open.
  const auto read = [this] {
    const std::array<Real80, 3> w = ReadFields();
    CheckLimitsInput(mode_, w[0], w[1], w[2]);
  };
  if (!ShowingErrors(errBox_, read, {}, this)) return;
  accepted_ = true;
  accept();
}

void TInBox3::RunCommand(const std::function<void()>& command) {
  // Calling an empty std::function throws, so a button without an installed command does nothing.
  if (command) ShowingErrors(errBox_, command);
}

void TInBox3::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  // Done at each showing, so a reused dialog opens on its first field wherever the focus was
  // before.
  xOK->setDefault(true);
  SelectFieldText(xMinEdit);
  xMinEdit->setFocus(Qt::OtherFocusReason);
  PlaySound(Sound::Input);
}

void TInBox3::keyPressEvent(QKeyEvent* event) {
  // The mode's number indexes kModeTopics, so a change to the order or number of LimitsMode values
  // needs the same change in that table.
  if (OpenHelpOnF1(event, QString::fromLatin1(kModeTopics[static_cast<int>(mode_)]))) return;
  QDialog::keyPressEvent(event);
}

}  // namespace pentro
