#include "forms/ExpressionEdit.h"

#include "expr/Glyphs.h"
#include "forms/KeyFilter.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QMenu>
#include <QMouseEvent>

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

ExpressionEdit::ExpressionEdit(QWidget* parent) : QLineEdit(parent) {
  // Dropped text would bypass the filter.
  setAcceptDrops(false);
}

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
  const std::string language = PastedToLanguage(std::string_view(utf8.data(), utf8.size()));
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

void ExpressionEdit::PasteFiltered() {
  InsertPasted(QApplication::clipboard()->text(QClipboard::Clipboard));
}

bool ExpressionEdit::event(QEvent* event) {
  // The glyph keys belong to the line, not to shortcuts of the window.
  if (event->type() == QEvent::ShortcutOverride) {
    const auto* key = static_cast<QKeyEvent*>(event);
    if (GlyphKey(key->key(), key->modifiers()) != '\0' || key->matches(QKeySequence::Paste) ||
        key->matches(QKeySequence::Copy) || key->matches(QKeySequence::Cut)) {
      event->accept();
      return true;
    }
  }
  return QLineEdit::event(event);
}

void ExpressionEdit::keyPressEvent(QKeyEvent* event) {
  if (const char glyph = GlyphKey(event->key(), event->modifiers()); glyph != '\0') {
    if (!isReadOnly()) InsertTyped(QString(QLatin1Char(glyph)));
    event->accept();
    return;
  }
  if (event->matches(QKeySequence::Paste)) {
    PasteFiltered();
    event->accept();
    return;
  }
  if (event->matches(QKeySequence::Copy) || event->matches(QKeySequence::Cut)) {
    CopyGlyphs();
    if (event->matches(QKeySequence::Cut) && !isReadOnly()) del();
    event->accept();
    return;
  }
  if (TypesText(event) && !isReadOnly()) {
    InsertTyped(event->text());
    event->accept();
    return;
  }
  // A command key that nothing took is no typing: the line edit would insert the text of Alt
  // with a letter or digit.
  if (HasText(event) && (event->modifiers() & kCommandKeys) != 0 && !IsEditingShortcut(event)) {
    event->ignore();
    return;
  }
  QLineEdit::keyPressEvent(event);
}

void ExpressionEdit::inputMethodEvent(QInputMethodEvent* event) {
  if (event->commitString().isEmpty()) {
    QLineEdit::inputMethodEvent(event);
    return;
  }
  QInputMethodEvent filtered(event->preeditString(), event->attributes());
  filtered.setCommitString(Admissible(event->commitString()), event->replacementStart(),
                           event->replacementLength());
  QLineEdit::inputMethodEvent(&filtered);
}

void ExpressionEdit::mousePressEvent(QMouseEvent* event) {
  if (event->button() == Qt::MiddleButton) {
    event->accept();
    return;
  }
  QLineEdit::mousePressEvent(event);
}

void ExpressionEdit::mouseReleaseEvent(QMouseEvent* event) {
  if (event->button() != Qt::MiddleButton) {
    QLineEdit::mouseReleaseEvent(event);
    return;
  }
  // The window system's selection, pasted with the middle button.
  QClipboard* clipboard = QApplication::clipboard();
  if (!isReadOnly() && clipboard->supportsSelection() &&
      rect().contains(event->position().toPoint())) {
    deselect();
    setCursorPosition(cursorPositionAt(event->position().toPoint()));
    InsertPasted(clipboard->text(QClipboard::Selection));
  }
  event->accept();
}

void ExpressionEdit::contextMenuEvent(QContextMenuEvent* event) {
  // The line edit's own menu, with a paste that filters.
  auto* menu = new QMenu(this);
  menu->setAttribute(Qt::WA_DeleteOnClose);
  const bool editable = !isReadOnly();
  const bool selected = hasSelectedText();
  const auto add = [menu](const QString& text, const QKeySequence& keys, bool enabled,
                          const char* name, auto slot) {
    QAction* action = menu->addAction(text, slot);
    action->setShortcut(keys);
    action->setEnabled(enabled);
    action->setObjectName(QString::fromLatin1(name));
  };
  add(tr("&Undo"), QKeySequence::Undo, editable && isUndoAvailable(), "edit-undo",
      [this] { undo(); });
  add(tr("&Redo"), QKeySequence::Redo, editable && isRedoAvailable(), "edit-redo",
      [this] { redo(); });
  menu->addSeparator();
  add(tr("Cu&t"), QKeySequence::Cut, editable && selected, "edit-cut", [this] {
    CopyGlyphs();
    del();
  });
  add(tr("&Copy"), QKeySequence::Copy, selected, "edit-copy", [this] { CopyGlyphs(); });
  add(tr("&Paste"), QKeySequence::Paste,
      editable && !QApplication::clipboard()->text(QClipboard::Clipboard).isEmpty(), "edit-paste",
      [this] { PasteFiltered(); });
  add(tr("Delete"), QKeySequence(), editable && selected, "edit-delete", [this] { del(); });
  menu->addSeparator();
  add(tr("Select All"), QKeySequence::SelectAll, !text().isEmpty(), "select-all",
      [this] { selectAll(); });
  menu->popup(event->globalPos());
  event->accept();
}

}  // namespace pentro
