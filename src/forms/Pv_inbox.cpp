// SPDX-License-Identifier: GPL-3.0-or-later
#include "forms/Pv_inbox.h"

#include "base/Exceptions.h"
#include "forms/D_Erdisp.h"
#include "forms/ExpressionEdit.h"
#include "forms/Placement.h"
#include "forms/kit/ShowErrors.h"
#include "platform/Fonts.h"
#include "platform/Sound.h"

#include <QCoreApplication>
#include <QFrame>
#include <QLabel>
#include <QPushButton>

#include <limits>

namespace pentro {

namespace {

// Asks the user one question at a time in a frameless modal strip and hands back the answer as a
// text, a number or an integer. Each of the three input methods calls Prepare, fills the edit,
// clears its changed mark and then waits in exec() until the box closes. The outcome travels in
// result_, which Prepare sets to false and the OK handler sets from the edit. In float mode the OK
// handler also reads the text through reader_ into value_ while the box is still open, so that a
// faulty expression can be corrected in place; an integer is read after the box has closed.
constexpr int kHeight = 46;
constexpr int kPromptLeft = 10;
constexpr int kEditGap = 18;
constexpr int kEditTop = 11;
constexpr int kEditHeight = 24;
constexpr int kEditPadding = 10;
constexpr int kButtonWidth = 75;
constexpr int kButtonHeight = 25;
constexpr int kButtonGap = 8;
// 46 + 4 = 50, so the buttons lie outside the 46 pixel high box: they are out of sight, yet still
// take Enter and their Alt keys.
constexpr int kButtonsTop = kHeight + 4;
constexpr int kSampleHeight = 16;
constexpr int kPromptHeight = 14;
constexpr int kEditTextHeight = 16;
constexpr int kFloatWidthLetters = 24;
constexpr int kFloatMaxLength = 60;
constexpr int kIntLetters = 9;

}  // namespace

// Spaces around the number and one leading sign are accepted, so " +12 " gives 12, while "", "-"
// and "1 2" are format errors.
int IntegerOfText(const QString& text) {
  const QString digits = text.trimmed();
  qsizetype i = 0;
  if (i < digits.size() && (digits[i] == QLatin1Char('-') || digits[i] == QLatin1Char('+'))) ++i;
  if (i == digits.size()) throw Error(ErrorCode::WrongNumberFormat);
  // With every character checked here, a conversion that fails further down can mean nothing but a
  // number too large, which keeps the two errors apart.
  for (qsizetype k = i; k < digits.size(); ++k)
    if (digits[k] < QLatin1Char('0') || digits[k] > QLatin1Char('9'))
      throw Error(ErrorCode::WrongNumberFormat);
  bool fits = false;
  const qlonglong value = digits.toLongLong(&fits);
  // "3000000000" converts to 64 bits but exceeds 2147483647; a number of thirty digits already
  // fails the conversion. Both end in the range error.
  if (!fits || value < std::numeric_limits<int>::min() || value > std::numeric_limits<int>::max())
    throw Error(ErrorCode::ValueOutOfRange);
  return static_cast<int>(value);
}

TInBox::TInBox(TErrBox& errBox, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::FramelessWindowHint),
      errBox_(errBox),
      bFrame(new QFrame(this)),
      bPrompt(new QLabel(this)),
      bEdit(new ExpressionEdit(this)),
      bSample(new QLabel(QStringLiteral("x"), this)),
      xOK(new QPushButton(QCoreApplication::translate("TInBox", "&OK"), this)),
      xCancel(new QPushButton(QCoreApplication::translate("TInBox", "&Cancel"), this)) {
  setObjectName(QStringLiteral("InBox"));
  setModal(true);
  bFrame->setFrameStyle(QFrame::Panel | QFrame::Raised);
  // The frame covers the whole box; mouse events pass through it to the box.
  bFrame->setAttribute(Qt::WA_TransparentForMouseEvents);
  bPrompt->setObjectName(QStringLiteral("bPrompt"));
  bPrompt->setFont(FaceFont(Face::Prop, kPromptHeight));
  bPrompt->setTextFormat(Qt::PlainText);
  bEdit->setObjectName(QStringLiteral("bEdit"));
  bEdit->setAccessibleName(QCoreApplication::translate("TInBox", "Value"));
  connect(bEdit, &ExpressionEdit::pasteRefused, this,
          [this] { errBox_.Display(Error(ErrorCode::IllegalSymbol)); });
  bEdit->setFont(FaceFont(Face::Mono, kEditTextHeight));
  // The colours are fixed here, so the edit stays black on white under a dark system palette too.
  QPalette blackOnWhite = bEdit->palette();
  blackOnWhite.setColor(QPalette::Base, Qt::white);
  blackOnWhite.setColor(QPalette::Text, Qt::black);
  bEdit->setPalette(blackOnWhite);
  bSample->setObjectName(QStringLiteral("bSample"));
  QFont courier(QStringLiteral("Courier"));
  courier.setStyleHint(QFont::TypeWriter);
  courier.setPixelSize(kSampleHeight);
  bSample->setFont(courier);
  xOK->setObjectName(QStringLiteral("xOK"));
  xOK->setDefault(true);
  xCancel->setObjectName(QStringLiteral("xCancel"));
  for (QPushButton* button : {xOK, xCancel})
    button->resize(kButtonWidth, kButtonHeight);
  connect(xOK, &QPushButton::clicked, this, [this] { xOKClick(); });
  connect(xCancel, &QPushButton::clicked, this, [this] {
    result_ = false;
    reject();
  });
}

void TInBox::Prepare(const QString& prompt, int widthLetters, int maxLength) {
  bPrompt->setText(prompt);
  // The prompt names the field for a screen reader.
  bEdit->setAccessibleName(prompt);
  bPrompt->adjustSize();
  bPrompt->move(kPromptLeft, (kHeight - bPrompt->height()) / 2);
  const int editLeft = kPromptLeft + bPrompt->width() + kEditGap;
  // The width is measured in letters of the sample's font: if an x is 10 pixels wide, 9 letters
  // give 9 * 10 + 10 = 100.
  const int editWidth =
      bSample->fontMetrics().horizontalAdvance(QString(widthLetters, QLatin1Char('x'))) +
      kEditPadding;
  bEdit->setGeometry(editLeft, kEditTop, editWidth, kEditHeight);
  bEdit->SetTypingLimit(maxLength);
  const int width = editLeft + editWidth + kPromptLeft;
  setFixedSize(width, kHeight);
  bFrame->setGeometry(rect());
  // The buttons and the sample lie below the visible strip.
  xCancel->move(editLeft + editWidth - xCancel->width(), kButtonsTop);
  xOK->move(xCancel->x() - kButtonGap - xOK->width(), kButtonsTop);
  bSample->move(kPromptLeft, kButtonsTop);
  // Esc closes a dialog through reject() without a click on Cancel, so a true left from the
  // question before would otherwise count as an answer.
  result_ = false;
  CenterForm(this);
}

bool TInBox::StrInp(std::string& text, int maxLength, bool prefill, const QString& prompt) {
  Prepare(prompt, maxLength, maxLength);
  bEdit->setText(prefill ? QString::fromLatin1(text.data(), static_cast<qsizetype>(text.size()))
                         : QString());
  bEdit->setModified(false);
  floatMode_ = false;
  exec();
  // The caller's text is replaced on success only; after Cancel or an empty answer it is as it
  // was.
  if (result_) text = bEdit->text().toLatin1().toStdString();
  return result_;
}

bool TInBox::FloatInp(Real80& value, bool prefill, const QString& prompt,
                      const NumberFieldReader& reader) {
  Prepare(prompt, kFloatWidthLetters, kFloatMaxLength);
  bEdit->setText(prefill ? QString::fromStdString(NumberFieldText(value)) : QString());
  // From here on the mark means a change by the user. While it is clear, xOKClick skips the
  // reading and value_ goes back bit for bit, not by way of its rounded text.
  bEdit->setModified(false);
  floatMode_ = true;
  value_ = value;
  // Only the address is kept. A reader made for the call, as the default argument is, lives until
  // the call ends, so the pointer is cleared again after exec().
  reader_ = &reader;
  exec();
  reader_ = nullptr;
  floatMode_ = false;
  if (result_) value = value_;
  return result_;
}

bool TInBox::IntInp(int& value, bool prefill, const QString& prompt) {
  Prepare(prompt, kIntLetters, kIntLetters);
  bEdit->setText(prefill ? QString::number(value) : QString());
  bEdit->setModified(false);
  floatMode_ = false;
  exec();
  // OK on the unchanged number counts as no answer, so callers see false and leave things alone.
  if (!result_ || !bEdit->isModified()) return false;
  return ShowingErrors(errBox_, [&] { value = IntegerOfText(bEdit->text()); });
}

void TInBox::xOKClick() {
  // An empty text still closes the box, but with the same result as Cancel.
  result_ = !bEdit->text().isEmpty();
  if (floatMode_ && result_ && bEdit->isModified()) {
    NumberField field{bEdit->text().toLatin1().toStdString(), bEdit->cursorPosition()};
    const bool read = ShowingErrors(
        errBox_, [&] { value_ = (*reader_)(field); },
        [&] {
          // The field shows what was read, then the unread rest, with the caret at the error; it
          // stays marked as changed, so that a second OK reads it again.
          bEdit->setText(
              QString::fromLatin1(field.text.data(), static_cast<qsizetype>(field.text.size())));
          bEdit->setCursorPosition(field.caret);
          bEdit->setModified(true);
          result_ = false;
        });
    if (!read) {
      bEdit->setFocus();
      return;
    }
  }
  accept();
}

void TInBox::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  bEdit->setFocus();
  // With the whole prefilled text selected, the first typed character replaces it.
  bEdit->selectAll();
  PlaySound(Sound::Input);
}

}  // namespace pentro
