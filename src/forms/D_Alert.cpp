// SPDX-License-Identifier: GPL-3.0-or-later
#include "forms/D_Alert.h"

#include "forms/Placement.h"
#include "platform/AppInfo.h"
#include "platform/Fonts.h"
#include "platform/Sound.h"

#include <QLabel>
#include <QPushButton>
#include <QStyle>

#include <algorithm>

namespace pentro {

// Joins the lines of a question into one string and shows such a string in a modal box that is
// laid out afresh each time. Ask limits the button count, then lets an installed answerer reply;
// without one it splits the message, shows or hides labels and buttons, calls Arrange and runs the
// dialog. Arrange measures what is marked visible, so it must come after those steps. The buttons
// and reject close the dialog with an AlertAnswer as its result code, which Ask turns back into
// the enum.
QString AlertLines(const QString& first, const QString& second, const QString& third) {
  // The first separator is there even when second is empty, so the box then shows two lines, the
  // lower one blank; an empty third adds no line.
  QString message = first + QLatin1Char(kSecondLine) + second;
  if (!third.isEmpty()) message += QLatin1Char(kThirdLine) + third;
  return message;
}

namespace {

constexpr int kTextHeight = 14;
constexpr int kMargin = 16;
constexpr int kIconSize = 32;
constexpr int kTextLeft = kMargin + kIconSize + kMargin;
constexpr int kLineGap = 4;
constexpr int kButtonWidth = 75;
constexpr int kButtonHeight = 25;
constexpr int kButtonGap = 6;
constexpr int kButtonsTopGap = 14;
constexpr int kBottomMargin = 12;

struct MessageLines {
  std::array<QString, 3> text;
  // Starts at 1 because text before the first separator, even none, is already a line.
  std::size_t count = 1;
};

// The message split at the line separators into at most three lines; separators past the
// second leave their text on the third line.
MessageLines SplitLines(const QString& message) {
  MessageLines lines;
  for (QChar c : message) {
    if (c == QLatin1Char(kSecondLine) || c == QLatin1Char(kThirdLine)) {
      // The count stops at 3, which keeps the index count - 1 below inside the array: "a", 1, "b",
      // 2, "c", 1, "d" gives the lines "a", "b" and "cd".
      lines.count = std::min(lines.count + 1, lines.text.size());
      continue;
    }
    lines.text[lines.count - 1] += c;
  }
  return lines;
}

}  // namespace

TAlertBox::TAlertBox(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint),
      xIcon(new QLabel(this)),
      xYes(new QPushButton(tr("&Yes"), this)),
      xNo(new QPushButton(tr("&No"), this)),
      xCancel(new QPushButton(tr("&Cancel"), this)) {
  setObjectName(QStringLiteral("AlertBox"));
  setModal(true);
  setFont(FaceFont(Face::Prop, kTextHeight));
  for (std::size_t i = 0; i < xText.size(); ++i) {
    xText[i] = new QLabel(this);
    xText[i]->setObjectName(QStringLiteral("xText%1").arg(i + 1));
    xText[i]->setTextFormat(Qt::PlainText);
  }
  xIcon->setObjectName(QStringLiteral("xIcon"));
  xIcon->resize(kIconSize, kIconSize);
  xYes->setObjectName(QStringLiteral("xYes"));
  xNo->setObjectName(QStringLiteral("xNo"));
  xCancel->setObjectName(QStringLiteral("xCancel"));
  for (QPushButton* button : {xYes, xNo, xCancel})
    button->resize(kButtonWidth, kButtonHeight);
  connect(xYes, &QPushButton::clicked, this, [this] { done(static_cast<int>(AlertAnswer::Yes)); });
  connect(xNo, &QPushButton::clicked, this, [this] { done(static_cast<int>(AlertAnswer::No)); });
  connect(xCancel, &QPushButton::clicked, this,
          [this] { done(static_cast<int>(AlertAnswer::Cancel)); });
}

void TAlertBox::Arrange(int buttons) {
  // The stacked lines.
  const int pitch = fontMetrics().height() + kLineGap;
  int top = kMargin;
  int widest = 0;
  for (QLabel* line : xText) {
    // isHidden tells what Ask set for this label; isVisible would be false for every line here, as
    // the box itself is not on screen yet.
    if (line->isHidden()) continue;
    line->adjustSize();
    line->move(kTextLeft, top);
    top += pitch;
    widest = std::max(widest, line->width());
  }
  const int textBottom = top - kLineGap;
  // Centres the icon on the text but never above the margin. With a pitch of 20, three lines end
  // at 72 and the icon goes to 28; one line ends at 32, which would give 8, so 16 is used.
  xIcon->move(kMargin, std::max(kMargin, (kMargin + textBottom - kIconSize) / 2));

  // The buttons, centred under the text.
  const std::array<QPushButton*, 3> all = {xYes, xNo, xCancel};
  // Each button brings a whole gap, so the row has half a gap spare at either end; that is why
  // left starts at + kButtonGap / 2. Two buttons count as 162 for 156 visible pixels.
  const int buttonsWidth = buttons * (kButtonWidth + kButtonGap);
  const int width = std::max(kTextLeft + widest + kMargin, buttonsWidth + 2 * kMargin);
  const int buttonsTop = std::max(textBottom, kMargin + kIconSize) + kButtonsTopGap;
  int left = (width - buttonsWidth) / 2 + kButtonGap / 2;
  for (int i = 0; i < buttons; ++i) {
    all[static_cast<std::size_t>(i)]->move(left, buttonsTop);
    left += kButtonWidth + kButtonGap;
  }
  setFixedSize(width, buttonsTop + kButtonHeight + kBottomMargin);
}

AlertAnswer TAlertBox::Ask(const QString& message, int buttons) {
  // Clamped before the answerer is called, so it too gets 1 to 3, and Arrange cannot index past
  // its three buttons.
  buttons = std::clamp(buttons, 1, 3);
  if (answerer_) return answerer_(message, buttons);
  const MessageLines lines = SplitLines(message);
  for (std::size_t i = 0; i < xText.size(); ++i) {
    xText[i]->setText(lines.text[i]);
    xText[i]->setVisible(i < lines.count);
  }
  xYes->setText(buttons == 1 ? tr("&OK") : tr("&Yes"));
  xNo->setVisible(buttons >= 2);
  xCancel->setVisible(buttons == 3);
  escapeAnswer_ = buttons == 1   ? AlertAnswer::Yes
                  : buttons == 2 ? AlertAnswer::No
                                 : AlertAnswer::Cancel;
  for (QPushButton* button : {xYes, xNo, xCancel})
    button->setDefault(false);
  xYes->setDefault(true);
  setWindowTitle(QLatin1Char(' ') + QString::fromLatin1(kAppTitle));
  Arrange(buttons);
  CenterForm(this);
  return static_cast<AlertAnswer>(exec());
}

void TAlertBox::showEvent(QShowEvent* event) {
  // The style's icon at the first showing, as the error box takes its own.
  if (xIcon->pixmap().isNull())
    xIcon->setPixmap(style()->standardIcon(QStyle::SP_MessageBoxQuestion).pixmap(kIconSize));
  QDialog::showEvent(event);
  // The box is reused, so focus could still be on the button that closed the last question; each
  // showing starts at Yes.
  xYes->setFocus();
  PlaySound(Sound::Question);
}

// The base version would end with QDialog::Rejected, which is 0 and would read as AlertAnswer::Yes
// in Ask.
void TAlertBox::reject() {
  done(static_cast<int>(escapeAnswer_));
}

}  // namespace pentro
