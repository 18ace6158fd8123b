// SPDX-License-Identifier: GPL-3.0-or-later
// The computer-math panel's keyboard and its stack list.

#include "forms/hexer/HexDisplay.h"
#include "forms/hexer/Pv_Hexer.h"
#include "forms/Latin1.h"
#include "intmath/HexState.h"

#include <QApplication>
#include <QClipboard>
#include <QKeyEvent>
#include <QListWidget>
#include <QToolButton>

#include <algorithm>

namespace pentro {

namespace {

// The characters that act as operation keys.
struct OpChar {
  char c;
  HexOp op;
};

// FormKeyPress looks a character up here before it tries the digit filter, so none of these ever
// reaches the display as text.
constexpr OpChar kOpChars[] = {
    {'%', HexOp::Remainder},   {'&', HexOp::And},        {'*', HexOp::Multiply},
    {'+', HexOp::Add},         {'-', HexOp::Subtract},   {'/', HexOp::Divide},
    {'^', HexOp::Xor},         {'|', HexOp::Or},         {'~', HexOp::Not},
    {'<', HexOp::ShiftLeft},   {'>', HexOp::ShiftRight}, {'[', HexOp::RotateLeft},
    {']', HexOp::RotateRight},
};

}  // namespace

// Gives the character to type, or '\0' to refuse it. A digit's value is its position in
// kHexDigits, which must lie below the radix: with radix 8, position 7 passes and position 8 is
// refused.
char THexPan::BaseFilter(char c) const {
  if (c == '\b') return c;
  // Small letters are raised only in hexadecimal, so 'b' is looked up as 'B'.
  if (state_.Base() == static_cast<int>(HexBase::Hexadecimal) && c >= 'a' && c <= 'f')
    c = static_cast<char>(c - 'a' + 'A');
  const std::size_t digit = kHexDigits.find(c);
  return digit != std::string_view::npos && static_cast<int>(digit) < state_.Radix() ? c : '\0';
}

// The entry becomes pending only when the display took the character; a refused one leaves the
// flag as it was.
void THexPan::TypeCharacter(char c) {
  CloseStackList();
  xLine->setFocus();
  if (xLine->InsertTyped(QString(QLatin1Char(c)))) MarkPending();
}

void THexPan::CopyDisplay() {
  // Only blanks at the two ends are cut; those between digit groups are copied too.
  QApplication::clipboard()->setText(xLine->text().trimmed());
}

void THexPan::EditDisplay() {
  // Left and Right call this on each press. Once an entry is pending the caret must stay where the
  // user moved it, not jump back to the end.
  if (entryPending_) return;
  xLine->setText(xLine->text().trimmed());
  xLine->deselect();
  xLine->setCursorPosition(static_cast<int>(xLine->text().size()));
  MarkPending();
}

// False hands the key on, first to FormKeyPress and then to the focused control, so a case that
// returns true without acting still keeps the key from both.
bool THexPan::FormKeyDown(QKeyEvent* event) {
  const int key = event->key();
  const Qt::KeyboardModifiers modifiers = event->modifiers();
  if (modifiers & Qt::AltModifier) {
    switch (key) {
      case Qt::Key_Down:
        if (state_.Depth() > 0) ShowStackList();
        return true;
      case Qt::Key_Insert:
        RestoreEntry();
        return true;
      case Qt::Key_Delete:
        ClearEntry();
        return true;
      case Qt::Key_Minus:
        // The minus of the main keyboard; the keypad's is the subtraction.
        if (modifiers & Qt::KeypadModifier) return false;
        if (state_.Signed()) xOpClick(static_cast<int>(HexOp::ChangeSign));
        return true;
      default:
        return false;
    }
  }
  // FormKeyPress turns these combinations down as well, so they reach the display's own handling.
  if (modifiers & (Qt::ControlModifier | Qt::MetaModifier)) return false;
  switch (key) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
      EnterEntry();
      return true;
    case Qt::Key_Escape:
      // Escape works as a toggle: the first press empties the display, and the next one, finding
      // it empty, brings the entry back.
      if (!xLine->text().isEmpty())
        ClearEntry();
      else
        RestoreEntry();
      return true;
    case Qt::Key_Left:
    case Qt::Key_Right:
      // The shown entry becomes an entry to edit; the key then moves the caret.
      EditDisplay();
      return false;
    case Qt::Key_Up:
      if (state_.Depth() > 0) xPopClick();
      return true;
    case Qt::Key_Down:
      if (state_.Depth() > 0) ShowStackList();
      return true;
    case Qt::Key_F1:
      OpenHelp();
      return true;
    case Qt::Key_F12:
      CopyDisplay();
      return true;
    default:
      return false;
  }
}

bool THexPan::FormKeyPress(QKeyEvent* event) {
  if (event->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier)) return false;
  const QString text = event->text();
  // The limit keeps the cast to char within ASCII and leaves out DEL (0x7F).
  if (text.size() != 1 || text.at(0).unicode() > 0x7E) return false;
  const char c = static_cast<char>(text.at(0).unicode());
  // Backspace and the keys that type no character are the display's own.
  if (c == '\b' || c < ' ') return false;
  for (const OpChar& op : kOpChars) {
    if (op.c != c) continue;
    xOpClick(static_cast<int>(op.op));
    return true;
  }
  // Everything else passes the base's filter or is dropped.
  if (const char typed = BaseFilter(c); typed != '\0') TypeCharacter(typed);
  // True even for a refused character: with false, the display would insert it unfiltered.
  return true;
}

bool THexPan::eventFilter(QObject* watched, QEvent* event) {
  if (watched == xList) {
    if (event->type() == QEvent::KeyPress) return StackListKey(static_cast<QKeyEvent*>(event));
    if (event->type() == QEvent::ShortcutOverride) {
      // Every key belongs to the list while it is shown.
      event->accept();
      return true;
    }
    if (event->type() == QEvent::FocusOut && xList->isVisible()) CloseStackList();
    return false;
  }
  if (watched == xLine && event->type() == QEvent::KeyPress) {
    auto* key = static_cast<QKeyEvent*>(event);
    // The order matters: commands and editing keys are tried before characters, and the display
    // handles the key itself only when both decline.
    return FormKeyDown(key) || FormKeyPress(key);
  }
  if (watched == xLine && event->type() == QEvent::ShortcutOverride) {
    // Alt with these keys is the panel's, not a shortcut's.
    const auto* key = static_cast<QKeyEvent*>(event);
    if ((key->modifiers() & Qt::AltModifier) &&
        (key->key() == Qt::Key_Down || key->key() == Qt::Key_Insert ||
         key->key() == Qt::Key_Delete || key->key() == Qt::Key_Minus)) {
      event->accept();
      return true;
    }
  }
  return TToolPanel::eventFilter(watched, event);
}

void THexPan::keyPressEvent(QKeyEvent* event) {
  // Keys that reach the window itself (the display not focused) are the display's.
  if (FormKeyDown(event) || FormKeyPress(event)) {
    event->accept();
    return;
  }
  TToolPanel::keyPressEvent(event);
}

void THexPan::xDropClick() {
  if (xList->isVisible()) {
    CloseStackList();
    return;
  }
  ShowStackList();
}

// Row k - 1 holds stack entry k, so the top entry is row 0; StackListDelete relies on this when it
// turns a row back into an entry number.
void THexPan::ShowStackList() {
  if (xList->isVisible()) {
    CloseStackList();
    return;
  }
  const int depth = state_.Depth();
  if (depth == 0) return;
  xList->clear();
  for (int k = 1; k <= depth; ++k)
    xList->addItem(Latin1(state_.GroupedEntry(k)));
  const int rows = std::min(depth, kHexStackSize);
  const int rowHeight = xList->sizeHintForRow(0);
  // The display's geometry is relative to its parent; adding the parent's position lifts it one
  // level up, where the list is placed.
  const QRect display = xLine->geometry().translated(xLine->parentWidget()->pos());
  // As high as its rows need, but never past the panel's bottom. With rows of 16, a frame of 1, a
  // panel height of 200 and a display bottom of 60, the limit is 138: three rows take 50, while
  // ten would need 162 and get 138.
  const int height =
      std::min(rows * rowHeight + 2 * xList->frameWidth(), this->height() - display.bottom() - 2);
  xList->setGeometry(display.left(), display.bottom() + 1, display.width(), height);
  xList->show();
  xList->raise();
  xList->setCurrentRow(0);
  xList->setFocus();
}

void THexPan::CloseStackList() {
  // TypeCharacter calls this for each character, so with no list shown it must leave the focus
  // alone.
  if (!xList->isVisible()) return;
  // Hidden before the focus moves: the FocusOut branch of eventFilter closes a list that is still
  // visible and would enter this method again.
  xList->hide();
  xLine->setFocus();
}

void THexPan::StackListChosen() {
  const int row = xList->currentRow();
  // The row is -1 when no item is current.
  if (row < 0 || row >= state_.Depth()) return;
  const QString text = xList->item(row)->text();
  CloseStackList();
  // The chosen entry goes through the display as if typed, so EnterEntry pushes a copy and the
  // original keeps its place in the stack.
  xLine->setText(text);
  MarkPending();
  EnterEntry();
}

void THexPan::StackListDelete() {
  const int row = xList->currentRow();
  if (row < 0 || row >= state_.Depth()) return;
  // Stack entries count from 1 and rows from 0.
  state_.Drop(row + 1);
  // takeItem gives up the list's ownership of the item, so it has to be deleted here.
  delete xList->takeItem(row);
  if (state_.Depth() == 0) {
    CloseStackList();
    Refresh();
    return;
  }
  // The entry below moves up into the freed row and becomes current. After deleting row 3 of four,
  // three rows are left and min(3, 2) selects row 2, the new last one.
  xList->setCurrentRow(std::min(row, xList->count() - 1));
  const int rowHeight = xList->sizeHintForRow(0);
  // The list only shrinks here; one that was cut off at the panel's bottom keeps its height until
  // its rows need less.
  xList->resize(xList->width(),
                std::min(xList->height(), xList->count() * rowHeight + 2 * xList->frameWidth()));
  // Refresh would overwrite an entry still being typed with the top of the stack.
  if (!entryPending_) Refresh();
}

bool THexPan::StackListKey(QKeyEvent* event) {
  const int row = xList->currentRow();
  switch (event->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
      StackListChosen();
      break;
    case Qt::Key_Escape:
      CloseStackList();
      break;
    case Qt::Key_Up:
      if (row > 0) xList->setCurrentRow(row - 1);
      break;
    case Qt::Key_Down:
      if (row + 1 < xList->count()) xList->setCurrentRow(row + 1);
      break;
    case Qt::Key_Delete:
      StackListDelete();
      break;
    default:
      break;
  }
  // Keys without a case are swallowed too, which keeps the list widget's own search by typed
  // letters from moving the row.
  return true;
}

}  // namespace pentro
