/*
 * Narrows the text that reaches a line edit outside its plain key presses: clipboard and selection
 * pastes, the context menu and input-method commits. The paste routes meet in PasteText, which
 * filters the text, checks it against the maximum length and inserts it whole or calls the
 * overflow handler. An input-method commit is filtered too, but then goes on to QLineEdit in a
 * rebuilt event. Keys other than the paste shortcut pass to the base class as they are.
 */
#include "forms/hexer/HexDisplay.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QMenu>
#include <QMouseEvent>

namespace pentro {

HexDisplay::HexDisplay(QWidget* parent) : QLineEdit(parent) {
  // Dropped text would bypass the filter.
  setAcceptDrops(false);
}

// An insertion replaces the selection, so the text begins at the start of the selection even when
// the caret stands at its end.
int HexDisplay::InsertionPoint() const {
  return hasSelectedText() ? selectionStart() : cursorPosition();
}

QString HexDisplay::Filtered(const QString& text) const {
  QString kept;
  for (qsizetype i = 0; i < text.size(); ++i) {
    const char16_t code = text.at(i).unicode();
    // Dropped before the narrowing to char, which could turn a wide character into an unrelated
    // one that the filter accepts.
    if (code > 0x7E) continue;
    const char c = static_cast<char>(code);
    // A pasted negative number keeps its sign; entering reads it or refuses it.
    if ((c == '-' || c == '+') && kept.isEmpty() && InsertionPoint() == 0 &&
        text.left(i).trimmed().isEmpty()) {
      // Only the first kept character can be such a sign: in "--5" the second minus goes through
      // the filter, and so does the minus in "x-5".
      kept += QLatin1Char(c);
      continue;
    }
    const char typed = filter_ ? filter_(c) : c;
    if (typed != '\0' && typed != '\b') kept += QLatin1Char(typed);
  }
  return kept;
}

bool HexDisplay::InsertTyped(const QString& text) {
  if (isReadOnly()) return false;
  const QString kept = Filtered(text);
  if (kept.isEmpty()) return true;
  // The selected characters make room because insert replaces them: with 10 characters shown and 4
  // selected, 6 remain to be counted.
  const qsizetype remaining = this->text().size() - selectedText().size();
  // Checked beforehand, since QLineEdit would cut the text at its maximum length.
  if (remaining + kept.size() > maxLength()) return false;
  insert(kept);
  return true;
}

void HexDisplay::PasteText(const QString& text) {
  // A paste of which nothing passes changes nothing: what is shown stays what it was.
  if (isReadOnly() || Filtered(text).isEmpty()) return;
  // Read-only and empty text are ruled out above, so false here means that the text is too long.
  if (!InsertTyped(text)) {
    if (refused_) refused_();
    return;
  }
  emit pasted();
}

void HexDisplay::PasteFiltered() {
  PasteText(QApplication::clipboard()->text(QClipboard::Clipboard));
}

bool HexDisplay::event(QEvent* event) {
  // Accepting the override makes Qt deliver the keys to this widget as a key press instead of
  // triggering a shortcut, so that keyPressEvent gets them.
  if (event->type() == QEvent::ShortcutOverride) {
    const auto* key = static_cast<QKeyEvent*>(event);
    if (key->matches(QKeySequence::Paste)) {
      event->accept();
      return true;
    }
  }
  return QLineEdit::event(event);
}

void HexDisplay::keyPressEvent(QKeyEvent* event) {
  if (event->matches(QKeySequence::Paste)) {
    PasteFiltered();
    event->accept();
    return;
  }
  QLineEdit::keyPressEvent(event);
}

void HexDisplay::inputMethodEvent(QInputMethodEvent* event) {
  if (event->commitString().isEmpty()) {
    QLineEdit::inputMethodEvent(event);
    return;
  }
  // A commit of which nothing passes is still forwarded with an empty string, so the line edit
  // learns the new preedit state.
  QInputMethodEvent filtered(event->preeditString(), event->attributes());
  filtered.setCommitString(Filtered(event->commitString()), event->replacementStart(),
                           event->replacementLength());
  QLineEdit::inputMethodEvent(&filtered);
}

void HexDisplay::mousePressEvent(QMouseEvent* event) {
  if (event->button() == Qt::MiddleButton) {
    event->accept();
    return;
  }
  QLineEdit::mousePressEvent(event);
}

void HexDisplay::mouseReleaseEvent(QMouseEvent* event) {
  if (event->button() != Qt::MiddleButton) {
    QLineEdit::mouseReleaseEvent(event);
    return;
  }
  // The window system's selection, pasted with the middle button.
  QClipboard* clipboard = QApplication::clipboard();
  if (!isReadOnly() && clipboard->supportsSelection() &&
      rect().contains(event->position().toPoint())) {
    // The text goes in at the click and does not replace the selection.
    deselect();
    setCursorPosition(cursorPositionAt(event->position().toPoint()));
    PasteText(clipboard->text(QClipboard::Selection));
  }
  event->accept();
}

void HexDisplay::contextMenuEvent(QContextMenuEvent* event) {
  // The menu outlives this call, because popup returns at once; it deletes itself on closing.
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
  add(tr("Cu&t"), QKeySequence::Cut, editable && selected, "edit-cut", [this] {
    cut();
    emit textEdited(text());
  });
  add(tr("&Copy"), QKeySequence::Copy, selected, "edit-copy", [this] { copy(); });
  add(tr("&Paste"), QKeySequence::Paste,
      editable && !QApplication::clipboard()->text(QClipboard::Clipboard).isEmpty(), "edit-paste",
      [this] { PasteFiltered(); });
  menu->addSeparator();
  add(tr("Select All"), QKeySequence::SelectAll, !text().isEmpty(), "select-all",
      [this] { selectAll(); });
  menu->popup(event->globalPos());
  event->accept();
}

}  // namespace pentro
