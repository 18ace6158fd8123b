// SPDX-License-Identifier: GPL-3.0-or-later
#include "forms/kit/FilteredLineEdit.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QMenu>
#include <QMouseEvent>

namespace pentro {

// Takes over each point where QLineEdit would insert foreign text by itself. The paste key, the
// menu's Paste and the middle button end in PasteText, and composed text goes through
// FilterComposed; both are supplied by the derived edit. Ordinary typed keys are offered to
// EditKey first, and what it leaves goes to QLineEdit unchanged, so a derived edit has to filter
// typing there.
FilteredLineEdit::FilteredLineEdit(EditMenu menu, QWidget* parent)
    : QLineEdit(parent), menu_(menu) {
  // Dropped text would bypass the filter.
  setAcceptDrops(false);
}

void FilteredLineEdit::PasteFiltered() {
  PasteText(QApplication::clipboard()->text(QClipboard::Clipboard));
}

bool FilteredLineEdit::event(QEvent* event) {
  // The edit's keys belong to the line, not to shortcuts of the window.
  if (event->type() == QEvent::ShortcutOverride) {
    const auto* key = static_cast<QKeyEvent*>(event);
    // Accepting the override makes Qt deliver the key as a normal key press, which keyPressEvent
    // then handles, instead of firing a window shortcut.
    if (key->matches(QKeySequence::Paste) || OwnsShortcut(key)) {
      event->accept();
      return true;
    }
  }
  return QLineEdit::event(event);
}

void FilteredLineEdit::keyPressEvent(QKeyEvent* event) {
  // Tested before EditKey, so a derived edit cannot take the paste key for something else.
  if (event->matches(QKeySequence::Paste)) {
    PasteFiltered();
    event->accept();
    return;
  }
  if (EditKey(event)) return;
  QLineEdit::keyPressEvent(event);
}

void FilteredLineEdit::inputMethodEvent(QInputMethodEvent* event) {
  // Without a commit string nothing is inserted yet; only the text still being composed changes,
  // and it needs no filter.
  if (event->commitString().isEmpty()) {
    QLineEdit::inputMethodEvent(event);
    return;
  }
  QInputMethodEvent filtered(event->preeditString(), event->attributes());
  // The replacement range is passed on unchanged, so the filtered text replaces the same
  // characters that the composed text would have.
  filtered.setCommitString(FilterComposed(event->commitString()), event->replacementStart(),
                           event->replacementLength());
  QLineEdit::inputMethodEvent(&filtered);
}

void FilteredLineEdit::mousePressEvent(QMouseEvent* event) {
  // The press is swallowed so that it does not move the caret; the paste happens on release.
  if (event->button() == Qt::MiddleButton) {
    event->accept();
    return;
  }
  QLineEdit::mousePressEvent(event);
}

void FilteredLineEdit::mouseReleaseEvent(QMouseEvent* event) {
  if (event->button() != Qt::MiddleButton) {
    QLineEdit::mouseReleaseEvent(event);
    return;
  }
  // The window system's selection, pasted with the middle button.
  QClipboard* clipboard = QApplication::clipboard();
  // Platforms without a selection clipboard, such as Windows, paste nothing here, and neither does
  // a release outside the line.
  if (!isReadOnly() && clipboard->supportsSelection() &&
      rect().contains(event->position().toPoint())) {
    // PasteText inserts at the caret, so the caret goes to the clicked place first.
    deselect();
    setCursorPosition(cursorPositionAt(event->position().toPoint()));
    PasteText(clipboard->text(QClipboard::Selection));
  }
  event->accept();
}

void FilteredLineEdit::contextMenuEvent(QContextMenuEvent* event) {
  // The line edit's own menu, with a paste that filters.
  auto* menu = new QMenu(this);
  // popup() returns at once, so the menu has to outlive this method and deletes itself when it
  // closes.
  menu->setAttribute(Qt::WA_DeleteOnClose);
  const bool editable = !isReadOnly();
  const bool selected = hasSelectedText();
  const bool full = menu_ == EditMenu::Full;
  const auto add = [menu](const QString& text, const QKeySequence& keys, bool enabled,
                          const char* name, auto slot) {
    QAction* action = menu->addAction(text, slot);
    action->setShortcut(keys);
    action->setEnabled(enabled);
    action->setObjectName(QString::fromLatin1(name));
  };
  if (full) {
    add(tr("&Undo"), QKeySequence::Undo, editable && isUndoAvailable(), "edit-undo",
        [this] { undo(); });
    add(tr("&Redo"), QKeySequence::Redo, editable && isRedoAvailable(), "edit-redo",
        [this] { redo(); });
    menu->addSeparator();
  }
  add(tr("Cu&t"), QKeySequence::Cut, editable && selected, "edit-cut", [this] { CutSelection(); });
  add(tr("&Copy"), QKeySequence::Copy, selected, "edit-copy", [this] { CopySelection(); });
  // Enabled for any clipboard text; whether the text is acceptable is decided only in PasteText.
  add(tr("&Paste"), QKeySequence::Paste,
      editable && !QApplication::clipboard()->text(QClipboard::Clipboard).isEmpty(), "edit-paste",
      [this] { PasteFiltered(); });
  if (full)
    add(tr("Delete"), QKeySequence(), editable && selected, "edit-delete", [this] { del(); });
  menu->addSeparator();
  add(tr("Select All"), QKeySequence::SelectAll, !text().isEmpty(), "select-all",
      [this] { selectAll(); });
  menu->popup(event->globalPos());
  event->accept();
}

}  // namespace pentro
