// SPDX-License-Identifier: GPL-3.0-or-later
#include "forms/Pv_Settp.h"

#include "forms/Placement.h"
#include "forms/kit/HelpKey.h"
#include "forms/kit/DialogBuilder.h"
#include "platform/Fonts.h"
#include "platform/Sound.h"

#include <QCoreApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>

#include <array>

namespace pentro {

namespace {

// Two columns: the combo boxes with their labels and Auto Scroll on the left, the other
// switches on the right, five rows; the buttons below them.
constexpr int kMargin = 12;
constexpr int kGap = 12;
constexpr int kLabelWidth = 60;
constexpr int kComboWidth = 96;
constexpr int kRowHeight = 24;
constexpr int kRows = 5;
// The left column's full extent plus a gap: 12 + 60 + 96 + 12 = 180. The dialog is then 180 + 150
// + 12 = 342 wide.
constexpr int kCheckColumn = kMargin + kLabelWidth + kComboWidth + kGap;
constexpr int kCheckWidth = 150;
constexpr int kWidth = kCheckColumn + kCheckWidth + kMargin;
constexpr int kButtonWidth = 75;
constexpr int kButtonHeight = 25;
// Five rows below the margin, then a gap: 12 + 5 x 24 + 12 = 144, which makes the dialog 144 + 25
// + 12 = 181 high.
constexpr int kButtonsTop = kMargin + kRows * kRowHeight + kGap;
constexpr int kHeight = kButtonsTop + kButtonHeight + kMargin;
constexpr int kTextHeight = 13;

QCheckBox* MakeCheck(QWidget* parent, const char* name, const char* caption, int x, int row) {
  auto* box = new QCheckBox(QCoreApplication::translate("pentro::TSetPanel", caption), parent);
  box->setObjectName(QString::fromLatin1(name));
  // The column is recognised by its x: a box on the right is 150 wide, one on the left spans label
  // and combo, 60 + 96 = 156.
  const int width = x == kCheckColumn ? kCheckWidth : kLabelWidth + kComboWidth;
  box->setGeometry(x, kMargin + row * kRowHeight, width, kRowHeight);
  return box;
}

QComboBox* MakeCombo(QWidget* parent, const char* name, const char* caption, int row,
                     const QStringList& items) {
  auto* combo = new QComboBox(parent);
  combo->setObjectName(QString::fromLatin1(name));
  combo->addItems(items);
  combo->setGeometry(kMargin + kLabelWidth, kMargin + row * kRowHeight, kComboWidth,
                     kRowHeight - 2);
  auto* label = new QLabel(QCoreApplication::translate("pentro::TSetPanel", caption), parent);
  // With a buddy set, the letter marked by an ampersand in the label moves the focus to the combo
  // box, which has no caption of its own.
  label->setBuddy(combo);
  label->setGeometry(kMargin, kMargin + row * kRowHeight, kLabelWidth, kRowHeight - 2);
  return combo;
}

}  // namespace

// The combo items have to stay in the order of PanelLayout and HintMode, because Execute casts
// indexes to those types and back. QT_TR_NOOP only marks the captions; the helpers translate them.
// The doubled ampersand shows as a single one.
TSetPanel::TSetPanel(QWidget* parent)
    : QDialog(parent, DialogBuilder::Flags()),
      xLayout(MakeCombo(this, "xLayout", QT_TR_NOOP("&Layout:"), 0,
                        {tr("Advanced"), tr("Basic"), tr("Minimal")})),
      xHints(MakeCombo(this, "xHints", QT_TR_NOOP("&Hints:"), 2, {tr("None"), tr("System")})),
      xScroll(MakeCheck(this, "xScroll", QT_TR_NOOP("&Auto Scroll"), kMargin, 4)),
      xMenuBar(MakeCheck(this, "xMenuBar", QT_TR_NOOP("&Menu && Title Bar"), kCheckColumn, 0)),
      xMiniTop(MakeCheck(this, "xMiniTop", QT_TR_NOOP("Mini Stays on &Top"), kCheckColumn, 1)),
      xThick(MakeCheck(this, "xThick", QT_TR_NOOP("Thick &Fonts"), kCheckColumn, 2)),
      xSound(MakeCheck(this, "xSound", QT_TR_NOOP("&Sound Effects"), kCheckColumn, 3)),
      xWarning(MakeCheck(this, "xWarning", QT_TR_NOOP("&Warnings"), kCheckColumn, 4)),
      xOK(new QPushButton(this)),
      xCancel(new QPushButton(this)) {
  setObjectName(QStringLiteral("SetPanel"));
  setWindowTitle(tr(" Panel Options"));
  setModal(true);
  setFont(FaceFont(Face::Prop, kTextHeight));
  setFixedSize(kWidth, kHeight);
  DialogBuilder().PlaceOkCancel({xOK, xCancel}, kWidth - kMargin, kButtonsTop,
                                {kButtonWidth, kButtonHeight}, 8);
  connect(xOK, &QPushButton::clicked, this, &QDialog::accept);
  connect(xCancel, &QPushButton::clicked, this, &QDialog::reject);
}

// Loads the state into the controls, runs the dialog modally and writes back only after OK, so on
// false the caller's state is unchanged.
bool TSetPanel::Execute(TPanelState& state) {
  xLayout->setCurrentIndex(static_cast<int>(state.Layout));
  xHints->setCurrentIndex(static_cast<int>(state.Hints));
  // Pairs each box with the address of its field, so one table serves both loading and storing; a
  // new switch needs just one more entry and the array size raised.
  const std::array<std::pair<QCheckBox*, bool*>, 6> switches = {{
      {xScroll, &state.AutoScroll},
      {xMenuBar, &state.MenuBar},
      {xMiniTop, &state.MiniOnTop},
      {xThick, &state.ThickFonts},
      {xSound, &state.SoundEffects},
      {xWarning, &state.Warnings},
  }};
  for (const auto& [box, field] : switches)
    box->setChecked(*field);
  CenterForm(this);
  if (exec() != QDialog::Accepted) return false;
  state.Layout = static_cast<PanelLayout>(xLayout->currentIndex());
  state.Hints = static_cast<HintMode>(xHints->currentIndex());
  for (const auto& [box, field] : switches)
    *field = box->isChecked();
  return true;
}

// Resets the focus at each showing, since the same dialog can be executed repeatedly and would
// otherwise keep the last focused control.
void TSetPanel::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  xLayout->setFocus();
  PlaySound(Sound::Input);
}

void TSetPanel::keyPressEvent(QKeyEvent* event) {
  // A handled F1 stops here; other keys go on to QDialog, which gives Escape and Enter their usual
  // effect.
  if (OpenHelpOnF1(event, QStringLiteral("Panel_Options"))) return;
  QDialog::keyPressEvent(event);
}

}  // namespace pentro
