// SPDX-License-Identifier: GPL-3.0-or-later
#include "forms/graph/pv_exsel.h"

#include "forms/Placement.h"
#include "platform/Fonts.h"
#include "platform/Sound.h"

#include <QKeyEvent>
#include <QPushButton>

namespace pentro {

namespace {

// Buttons are numbered from 1 to kLines, and button i owns bit i of the selection masks, so bit 0
// stands for no line. The count must equal the 24 slots of buttons_ and stay two rows of kPerRow,
// since the window height and the Up and Down keys count on two rows.
constexpr int kLines = 24;
constexpr int kPerRow = 12;
constexpr int kButtonSize = 28;
constexpr int kPitch = 30;
constexpr int kMargin = 10;
constexpr int kTextHeight = 13;
constexpr int kCommandWidth = 80;
constexpr int kCommandHeight = 24;

// The shift binds tighter than the mask, so this reads (set >> i) & 1. A set of 10 has bits 1 and
// 3, so i = 3 gives 10 >> 3 = 1, true, and i = 2 gives 2 & 1 = 0, false.
bool Has(std::uint32_t set, int i) {
  return (set >> i & 1u) != 0;
}

}  // namespace

TExpSel::TExpSel(std::function<void(int)> goToLine, QWidget* parent)
    : QDialog(parent),
      goToLine_(std::move(goToLine)),
      xOK(new QPushButton(tr("&OK"), this)),
      xCancel(new QPushButton(tr("&Cancel"), this)) {
  setObjectName(QStringLiteral("ExpSel"));
  setWindowTitle(tr(" Multiple Expression Plot"));
  setFont(FaceFont(Face::Prop, kTextHeight));
  for (int i = 1; i <= kLines; ++i) {
    auto* button = new QPushButton(QString::number(i), this);
    button->setObjectName(QStringLiteral("xLine%1").arg(i));
    button->setCheckable(true);
    button->setAutoDefault(false);
    // Without focus on the buttons, the arrow keys and Space reach keyPressEvent of the dialog
    // instead of being used up by a button.
    button->setFocusPolicy(Qt::NoFocus);
    // Button 14 gives row 13 / 12 = 1 and column 13 % 12 = 1, so it sits at 40, 40, right below
    // button 2.
    const int row = (i - 1) / kPerRow;
    const int column = (i - 1) % kPerRow;
    button->setGeometry(kMargin + column * kPitch, kMargin + row * kPitch, kButtonSize,
                        kButtonSize);
    // A click on a button that is not highlighted only highlights it.
    connect(button, &QPushButton::clicked, this, [this, i] { ButtonClick(i); });
    buttons_[static_cast<std::size_t>(i - 1)] = button;
  }
  // The last column has no gap after it, so one gap of 2 pixels is taken off: 20 + 360 - 2 = 378.
  const int width = 2 * kMargin + kPerRow * kPitch - (kPitch - kButtonSize);
  const int commandTop = kMargin + 2 * kPitch + 8;
  xOK->setObjectName(QStringLiteral("xOK"));
  xCancel->setObjectName(QStringLiteral("xCancel"));
  xOK->setGeometry(width / 2 - kCommandWidth - 6, commandTop, kCommandWidth, kCommandHeight);
  xCancel->setGeometry(width / 2 + 6, commandTop, kCommandWidth, kCommandHeight);
  xOK->setFocusPolicy(Qt::NoFocus);
  xCancel->setFocusPolicy(Qt::NoFocus);
  xOK->setAutoDefault(false);
  xCancel->setAutoDefault(false);
  connect(xOK, &QPushButton::clicked, this, &QDialog::accept);
  connect(xCancel, &QPushButton::clicked, this, &QDialog::reject);
  setFixedSize(width, commandTop + kCommandHeight + kMargin);
}

bool TExpSel::Select(std::uint32_t available, int current, std::uint32_t& selection) {
  const std::uint32_t start = selection & available;
  highlighted_ = 0;
  for (int i = 1; i <= kLines; ++i) {
    QPushButton* button = Button(i);
    button->setEnabled(Has(available, i));
    button->setChecked(Has(start, i));
    button->setPalette(QPalette());
  }
  // Highlight also calls goToLine_, so the current line is announced before the dialog appears. A
  // current outside 1..24 leaves nothing highlighted.
  if (current >= 1 && current <= kLines) Highlight(current);
  CenterForm(this);
  if (exec() != QDialog::Accepted) return false;
  std::uint32_t chosen = 0;
  for (int i = 1; i <= kLines; ++i)
    if (Button(i)->isEnabled() && Button(i)->isChecked()) chosen |= 1u << i;
  // Accepting with no button pressed counts as a cancel, and selection keeps the caller's value.
  if (chosen == 0) return false;
  selection = chosen;
  return true;
}

void TExpSel::Highlight(int i) {
  if (highlighted_ != 0) Button(highlighted_)->setPalette(QPalette());
  highlighted_ = i;
  QPalette red = Button(i)->palette();
  red.setColor(QPalette::ButtonText, Qt::red);
  Button(i)->setPalette(red);
  if (goToLine_) goToLine_(i);
}

void TExpSel::ButtonClick(int i) {
  if (i != highlighted_) {
    // The click toggled the button; only the highlight moves.
    Button(i)->setChecked(!Button(i)->isChecked());
    Highlight(i);
  }
}

// The last of the kLines probes is i itself, so a lone enabled button finds itself. From 24 a step
// of +1 gives 25, which wraps to 1.
int TExpSel::NextEnabled(int i, int step) const {
  int k = i;
  // One round at most: with no other enabled button the highlight stays.
  for (int n = 0; n < kLines; ++n) {
    k += step;
    if (k < 1) k = kLines;
    if (k > kLines) k = 1;
    if (Button(k)->isEnabled()) return k;
  }
  return i;
}

void TExpSel::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  PlaySound(Sound::Question);
}

void TExpSel::keyPressEvent(QKeyEvent* event) {
  const int h = highlighted_ == 0 ? 1 : highlighted_;
  switch (event->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
      accept();
      return;
    case Qt::Key_Escape:
      reject();
      return;
    case Qt::Key_Space:
      if (highlighted_ != 0 && Button(highlighted_)->isEnabled())
        Button(highlighted_)->setChecked(!Button(highlighted_)->isChecked());
      return;
    case Qt::Key_Left:
    case Qt::Key_Right: {
      const int k = NextEnabled(h, event->key() == Qt::Key_Left ? -1 : 1);
      // NextEnabled can hand back its start even when that button is disabled, hence the second
      // test.
      if (k != highlighted_ && Button(k)->isEnabled()) Highlight(k);
      return;
    }
    case Qt::Key_Up:
      if (h > kPerRow && Button(h - kPerRow)->isEnabled()) Highlight(h - kPerRow);
      return;
    case Qt::Key_Down:
      if (h <= kPerRow && Button(h + kPerRow)->isEnabled()) Highlight(h + kPerRow);
      return;
    default:
      break;
  }
  QDialog::keyPressEvent(event);
}

}  // namespace pentro
