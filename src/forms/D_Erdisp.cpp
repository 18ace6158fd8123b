// SPDX-License-Identifier: GPL-3.0-or-later
#include "forms/D_Erdisp.h"

#include "base/ErrorCatalogue.h"
#include "base/Exceptions.h"
#include "forms/Placement.h"
#include "forms/kit/Translations.h"
#include "platform/Fonts.h"
#include "platform/Sound.h"

#include <QApplication>
#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QStyle>

#include <optional>

namespace pentro {

namespace {

// Design geometry of the box.
constexpr int kDesignWidth = 244;
constexpr int kHeight = 57;
constexpr int kTextLeft = 61;
constexpr int kTextTop = 17;
constexpr int kTextRightMargin = 18;
constexpr int kIconLeft = 16;
constexpr int kIconTop = 12;
constexpr int kIconSize = 32;
constexpr int kTextHeight = 16;
constexpr int kMaxTextLength = 255;

// Override cursors form a stack, and an exception can skip the calls that would have taken them
// off, so all of them are removed, not just the top one.
void RestoreArrowCursor() {
  while (QApplication::overrideCursor() != nullptr)
    QApplication::restoreOverrideCursor();
}

}  // namespace

std::optional<QString> ErrorText(const std::exception& error) {
  // Tested first, so that an abort gives no text whatever other error types it may derive from.
  if (dynamic_cast<const SilentAbort*>(&error) != nullptr) return std::nullopt;
  // A floating-point failure that no evaluation named: the arithmetic message as it stands.
  if (dynamic_cast<const ArithmeticFault*>(&error) != nullptr)
    return CatalogueText(static_cast<int>(ErrorCode::Arithmetic));
  // An Error carries a code by which its message can be translated; any other exception shows its
  // what() text, read as Latin-1.
  if (const auto* catalogued = dynamic_cast<const Error*>(&error))
    return TranslatedErrorMessage(catalogued->Code(), QString::fromLatin1(error.what()));
  return QString::fromLatin1(error.what());
}

std::optional<QString> ErrorText(std::exception_ptr error) {
  // Rethrowing a null exception_ptr is undefined behaviour, so it is sorted out before the try.
  if (!error) return std::nullopt;
  try {
    // An exception_ptr gives no direct access to its object; it has to be thrown again. Catching
    // by reference keeps the dynamic type that the casts in the other ErrorText depend on.
    std::rethrow_exception(error);
  } catch (const std::exception& e) {
    return ErrorText(e);
  } catch (...) {
    return std::nullopt;
  }
}

TErrBox::TErrBox(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint),
      xBevel(new QFrame(this)),
      Txt(new QLabel(tr("Error Message"), this)),
      xIcon(new QLabel(this)) {
  setObjectName(QStringLiteral("ErrBox"));
  setModal(true);
  setAutoFillBackground(true);
  QPalette black = palette();
  black.setColor(QPalette::Window, Qt::black);
  setPalette(black);
  resize(kDesignWidth, kHeight);

  xBevel->setObjectName(QStringLiteral("xBevel"));
  xBevel->setFrameStyle(QFrame::Panel | QFrame::Sunken);
  xBevel->setLineWidth(1);
  xBevel->setGeometry(rect());
  // Presses on the panel, the label and the icon reach the box itself.
  xBevel->setAttribute(Qt::WA_TransparentForMouseEvents);

  Txt->setObjectName(QStringLiteral("Txt"));
  QFont font = FaceFont(Face::Prop, kTextHeight);
  font.setBold(true);
  Txt->setFont(font);
  QPalette red = Txt->palette();
  red.setColor(QPalette::WindowText, Qt::red);
  Txt->setPalette(red);
  Txt->setAlignment(Qt::AlignCenter);
  // Keeps a message with characters such as < from being taken for rich text.
  Txt->setTextFormat(Qt::PlainText);
  Txt->setAttribute(Qt::WA_TransparentForMouseEvents);
  Txt->move(kTextLeft, kTextTop);

  xIcon->setObjectName(QStringLiteral("xIcon"));
  xIcon->setGeometry(kIconLeft, kIconTop, kIconSize, kIconSize);
  xIcon->setAttribute(Qt::WA_TransparentForMouseEvents);
}

QString TErrBox::Text() const {
  return Txt->text();
}

void TErrBox::Show_Text(const QString& text) {
  Txt->setText(text.left(kMaxTextLength));
  // The label takes the width of its text first, because the box is sized from it: a label 120
  // wide gives 61 + 120 + 18 = 199. No layout manages the children, so the bevel is fitted by
  // hand, and centring comes last as it needs the final size.
  Txt->adjustSize();
  Txt->move(kTextLeft, kTextTop);
  // A message is always one line; the box grows to the right.
  setFixedSize(kTextLeft + Txt->width() + kTextRightMargin, kHeight);
  xBevel->setGeometry(rect());
  CenterForm(this);
  // Runs once the box is ready but before exec, which does not return until the box is closed.
  if (beforeShow_) beforeShow_();
  exec();
}

void TErrBox::Display(const std::exception& error) {
  // The cursor is restored for a SilentAbort too, although no box follows.
  RestoreArrowCursor();
  if (const auto text = ErrorText(error)) Show_Text(*text);
}

void TErrBox::Display(std::exception_ptr error) {
  RestoreArrowCursor();
  if (const auto text = ErrorText(error)) Show_Text(*text);
}

void TErrBox::Number(int code) {
  // Goes straight to the box, so unlike Display it leaves override cursors in place.
  Show_Text(CatalogueText(code));
}

void TErrBox::showEvent(QShowEvent* event) {
  // The style's icon at the first showing: the first icon asked of the style reads the icon
  // theme, which the start of the program need not wait for.
  if (xIcon->pixmap().isNull())
    xIcon->setPixmap(style()->standardIcon(QStyle::SP_MessageBoxCritical).pixmap(kIconSize));
  QDialog::showEvent(event);
  PlaySound(Sound::Error);
}

void TErrBox::keyPressEvent(QKeyEvent* event) {
  // The base class is not called, so Esc and Enter get no special treatment: each key closes the
  // box in the same way, and Show_Text ignores the result.
  event->accept();
  accept();
}

void TErrBox::mousePressEvent(QMouseEvent* event) {
  event->accept();
  accept();
}

}  // namespace pentro
