// SPDX-License-Identifier: GPL-3.0-or-later
#include "forms/graph/Pv_gropt.h"

#include "forms/Placement.h"
#include "forms/kit/HelpKey.h"
#include "platform/Fonts.h"
#include "platform/Sound.h"

#include <QCheckBox>
#include <QKeyEvent>
#include <QPushButton>

namespace pentro {

namespace {

// Loads four drawing switches of a graph context into check boxes, runs the dialog modally and
// copies the boxes back on acceptance. OK and Cancel lead straight to accept and reject, so
// OptionsInp learns the outcome from the result of exec. Until then the context is only read, and
// a cancelled dialog leaves it as it was.
constexpr int kTextHeight = 13;
constexpr int kLeft = 16;
constexpr int kTop = 12;
constexpr int kPitch = 26;
constexpr int kBoxWidth = 170;
constexpr int kBoxHeight = 22;
constexpr int kButtonWidth = 80;
constexpr int kButtonHeight = 24;
constexpr int kWidth = 210;

}  // namespace

TOptPanel::TOptPanel(QWidget* parent)
    : QDialog(parent),
      xGrid(new QCheckBox(tr("Draw &Grid"), this)),
      xAxes(new QCheckBox(tr("Draw &Axes"), this)),
      xFine(new QCheckBox(tr("Fine &Detail"), this)),
      xWhite(new QCheckBox(tr("White &Background"), this)),
      xOK(new QPushButton(tr("&OK"), this)),
      xCancel(new QPushButton(tr("&Cancel"), this)) {
  setObjectName(QStringLiteral("OptPanel"));
  setWindowTitle(tr("Graph Options"));
  setFont(FaceFont(Face::Prop, kTextHeight));
  int top = kTop;
  for (QCheckBox* box : {xGrid, xAxes, xFine, xWhite}) {
    box->setGeometry(kLeft, top, kBoxWidth, kBoxHeight);
    top += kPitch;
  }
  xGrid->setObjectName(QStringLiteral("xGrid"));
  xAxes->setObjectName(QStringLiteral("xAxes"));
  xFine->setObjectName(QStringLiteral("xFine"));
  xWhite->setObjectName(QStringLiteral("xWhite"));
  // After the four rows top is 12 + 4 * 26 = 116, so the buttons start at 122 and the form becomes
  // 122 + 24 + 12 = 158 high. Another box in the loop moves both down by itself.
  top += 6;
  xOK->setObjectName(QStringLiteral("xOK"));
  xCancel->setObjectName(QStringLiteral("xCancel"));
  xOK->setGeometry(kWidth / 2 - kButtonWidth - 5, top, kButtonWidth, kButtonHeight);
  xCancel->setGeometry(kWidth / 2 + 5, top, kButtonWidth, kButtonHeight);
  xOK->setDefault(true);
  connect(xOK, &QPushButton::clicked, this, &QDialog::accept);
  connect(xCancel, &QPushButton::clicked, this, &QDialog::reject);
  setFixedSize(kWidth, top + kButtonHeight + kTop);
}

bool TOptPanel::OptionsInp(TGraphContext& context) {
  // All four boxes are loaded at each call, because after a cancel they still hold the rejected
  // choices.
  xGrid->setChecked(context.Grid);
  xAxes->setChecked(context.Axes);
  xFine->setChecked(context.Fine);
  xWhite->setChecked(context.White);
  CenterForm(this);
  if (exec() != QDialog::Accepted) return false;
  context.Grid = xGrid->isChecked();
  context.Axes = xAxes->isChecked();
  context.Fine = xFine->isChecked();
  context.White = xWhite->isChecked();
  return true;
}

void TOptPanel::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  // A reused dialog would come back with the focus where it was left, so it is set at each
  // showing.
  xOK->setFocus();
  PlaySound(Sound::Input);
}

void TOptPanel::keyPressEvent(QKeyEvent* event) {
  if (OpenHelpOnF1(event, QStringLiteral("Graph_Options"))) return;
  QDialog::keyPressEvent(event);
}

}  // namespace pentro
