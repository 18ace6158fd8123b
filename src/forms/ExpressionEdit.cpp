#include "forms/ExpressionEdit.h"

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

QString ExpressionEdit::Admissible(const QString& typed) const {
  const QString kept = Filtered(typed);
  const qsizetype keptLength = text().length() - selectedText().length();
  const qsizetype room = std::max<qsizetype>(0, typingLimit_ - keptLength);
  return kept.left(room);
}

void ExpressionEdit::InsertTyped(const QString& text) {
  const QString admissible = Admissible(text);
  if (!admissible.isEmpty()) insert(admissible);
}

void ExpressionEdit::PasteFiltered() {
  if (isReadOnly()) return;
  InsertTyped(QApplication::clipboard()->text(QClipboard::Clipboard));
}

bool ExpressionEdit::event(QEvent* event) {
  // The glyph keys belong to the line, not to shortcuts of the window.
  if (event->type() == QEvent::ShortcutOverride) {
    const auto* key = static_cast<QKeyEvent*>(event);
    if (GlyphKey(key->key(), key->modifiers()) != '\0' || key->matches(QKeySequence::Paste)) {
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
    InsertTyped(clipboard->text(QClipboard::Selection));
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
  add(tr("Cu&t"), QKeySequence::Cut, editable && selected, "edit-cut", [this] { cut(); });
  add(tr("&Copy"), QKeySequence::Copy, selected, "edit-copy", [this] { copy(); });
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
