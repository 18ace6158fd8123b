// SPDX-License-Identifier: GPL-3.0-or-later
#include "forms/ExpressionEdit.h"

#include "expr/Glyphs.h"
#include "forms/KeyFilter.h"

#include <QApplication>
#include <QClipboard>
#include <QFocusEvent>
#include <QKeyEvent>

#include <algorithm>

namespace pentro {

namespace {

// The implicit multiplication, which pasted text may carry as "·".
constexpr char kImplicitTimes = '\x7F';

// Text passes character by character; backspace, a control character, is not text.
QString Filtered(const QString& text) {
  QString kept;
  for (QChar c : text) {
    const char16_t code = c.unicode();
    if (code > 0x7E) continue;
    const char ascii = static_cast<char>(code);
    if (ascii != '\b' && FilterKey(ascii) != '\0') kept += c;
  }
  return kept;
}

constexpr Qt::KeyboardModifiers kCommandKeys =
    Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier;

// True when the key carries a printable text.
bool HasText(const QKeyEvent* event) {
  const QString text = event->text();
  return !text.isEmpty() && text.at(0).isPrint();
}

// True when the key would type its text into the line.
bool TypesText(const QKeyEvent* event) {
  return HasText(event) && (event->modifiers() & kCommandKeys) == 0;
}

// The line edit's own bindings that a command key may carry (selecting, copying, undoing ...).
bool IsEditingShortcut(const QKeyEvent* event) {
  static constexpr QKeySequence::StandardKey kBindings[] = {
      QKeySequence::SelectAll,
      QKeySequence::Copy,
      QKeySequence::Cut,
      QKeySequence::Undo,
      QKeySequence::Redo,
      QKeySequence::Delete,
      QKeySequence::MoveToNextWord,
      QKeySequence::MoveToPreviousWord,
      QKeySequence::SelectNextWord,
      QKeySequence::SelectPreviousWord,
      QKeySequence::DeleteStartOfWord,
      QKeySequence::DeleteEndOfWord,
  };
  for (QKeySequence::StandardKey binding : kBindings)
    if (event->matches(binding)) return true;
  return false;
}

}  // namespace

ExpressionEdit::ExpressionEdit(QWidget* parent) : FilteredLineEdit(EditMenu::Full, parent) {}

QString ExpressionEdit::WithinLimit(const QString& added) const {
  const qsizetype keptLength = text().length() - selectedText().length();
  const qsizetype room = std::max<qsizetype>(0, typingLimit_ - keptLength);
  return added.left(room);
}

QString ExpressionEdit::Admissible(const QString& typed) const {
  return WithinLimit(Filtered(typed));
}

void ExpressionEdit::InsertPasted(const QString& pasted) {
  if (isReadOnly()) return;
  const QByteArray utf8 = pasted.toUtf8();
  // What follows the pasted text in the line decides how a dot at its end reads.
  const qsizetype end = hasSelectedText() ? selectionEnd() : cursorPosition();
  const char following = end < text().length() ? text().at(end).toLatin1() : '\0';
  const std::string language =
      PastedToLanguage(std::string_view(utf8.data(), utf8.size()), following);
  QString kept;
  for (char c : language) {
    // A symbol with no character in the language would change the expression if it were left
    // out (3·4 is not 34): the paste is refused. The ASCII characters pass the filter of typing.
    if (static_cast<unsigned char>(c) >= 0x80) {
      emit pasteRefused();
      return;
    }
    if (c == kImplicitTimes || (c != '\b' && FilterKey(c) != '\0')) kept += QLatin1Char(c);
  }
  const QString admissible = WithinLimit(kept);
  if (!admissible.isEmpty()) insert(admissible);
}

void ExpressionEdit::CopyGlyphs() {
  if (!hasSelectedText() || echoMode() != QLineEdit::Normal) return;
  const QByteArray latin1 = selectedText().toLatin1();
  const std::string shown = LanguageToGlyphs(std::string_view(latin1.data(), latin1.size()));
  QApplication::clipboard()->setText(
      QString::fromUtf8(shown.data(), static_cast<qsizetype>(shown.size())));
}

void ExpressionEdit::InsertTyped(const QString& text) {
  const QString admissible = Admissible(text);
  if (!admissible.isEmpty()) insert(admissible);
}

bool ExpressionEdit::OwnsShortcut(const QKeyEvent* key) const {
  // The glyph keys and copying as a person reads it belong to the line.
  return GlyphKey(key->key(), key->modifiers()) != '\0' || key->matches(QKeySequence::Copy) ||
         key->matches(QKeySequence::Cut);
}

void ExpressionEdit::CutSelection() {
  CopyGlyphs();
  del();
}

bool ExpressionEdit::EditKey(QKeyEvent* event) {
  if (const char glyph = GlyphKey(event->key(), event->modifiers()); glyph != '\0') {
    if (!isReadOnly()) InsertTyped(QString(QLatin1Char(glyph)));
    event->accept();
    return true;
  }
  if (event->matches(QKeySequence::Copy) || event->matches(QKeySequence::Cut)) {
    CopyGlyphs();
    if (event->matches(QKeySequence::Cut) && !isReadOnly()) del();
    event->accept();
    return true;
  }
  if (TypesText(event) && !isReadOnly()) {
    InsertTyped(event->text());
    event->accept();
    return true;
  }
  // A command key that nothing took is no typing: the line edit would insert the text of Alt
  // with a letter or digit.
  if (HasText(event) && (event->modifiers() & kCommandKeys) != 0 && !IsEditingShortcut(event)) {
    event->ignore();
    return true;
  }
  return false;
}

void ExpressionEdit::focusInEvent(QFocusEvent* event) {
  const int caret = cursorPosition();
  FilteredLineEdit::focusInEvent(event);
  const Qt::FocusReason reason = event->reason();
  if (keepCaretOnTab_ && (reason == Qt::TabFocusReason || reason == Qt::BacktabFocusReason))
    setCursorPosition(caret);
}

}  // namespace pentro
