// SPDX-License-Identifier: GPL-3.0-or-later
// The main panel's expression line, computing, the result display and the operation highlight.

#include "forms/CommonDialogs.h"
#include "forms/ExpressionEdit.h"
#include "forms/Keypad.h"
#include "forms/kit/LineBusy.h"
#include "forms/kit/ShowErrors.h"
#include "forms/panel/LineInsertion.h"
#include "forms/panel/Pv_Main.h"
#include "platform/Sound.h"

#include <QLabel>
#include <QTimer>
#include <QToolButton>

namespace pentro {

namespace {

// The longest text that one insertion takes.
constexpr std::size_t kInsertedLimit = 40;

// The two displays use opposite colours. The line is yellow and flashes green; the result is green
// and turns yellow when a value has just been stored. xTimTimer brings both back.
const QColor kLineText(Qt::yellow);
const QColor kFlashText(0, 255, 0);
const QColor kStoredResultText(Qt::yellow);
const QColor kResultText(0, 255, 0);

}  // namespace

// Commands that may throw run through here, with the panel's own error box. A return inside the
// handler leaves just the handler, not the method that called Guard.
void TCalPanel::Guard(const std::function<void()>& handler) {
  ShowingErrors(dialogs_.errBox, handler);
}

// Latin-1 gives one byte for each character, so the caret position in the widget is also an index
// into the stored text.
EditText TCalPanel::CurrentEdit() const {
  return {xLine->text().toLatin1().toStdString(), xLine->cursorPosition()};
}

void TCalPanel::ShowEdit(const EditText& edit) {
  // setText puts the cursor at the end, so the caret has to be set after it.
  xLine->setText(QString::fromLatin1(edit.text.data(), static_cast<qsizetype>(edit.text.size())));
  xLine->deselect();
  xLine->setCursorPosition(edit.caret);
}

void TCalPanel::StoreEdit() {
  calc_.StoreEdit(CurrentEdit());
}

void TCalPanel::LoadEdit() {
  ShowEdit(calc_.LoadEdit());
}

void TCalPanel::FocusLine() {
  xLine->setFocus(Qt::OtherFocusReason);
}

// The insertion works on the stored line, not on the widget. The widget's text is therefore stored
// first, or recent typing would be lost, and the changed record is loaded back at the end. Text
// beyond kInsertedLimit is cut off.
void TCalPanel::InsertText(std::string_view text) {
  StoreEdit();
  pentro::Line& line = calc_.State().CurrentLine();
  LineEdit edit{line.raw, line.caret};
  InsertWithSpacing(edit, text.substr(0, kInsertedLimit));
  SetLineText(line, edit.text, edit.caret);
  LoadEdit();
}

void TCalPanel::InsertFromButton(std::string_view text) {
  const std::string inserted(text);
  Guard([this, &inserted] { InsertText(inserted); });
}

// The text must be stored before the number changes; afterwards it would overwrite the record of
// the new line.
void TCalPanel::GoToLine(int n) {
  StoreEdit();
  calc_.State().SetCurrentLine(n);
  ShowLineNumber();
  LoadEdit();
}

// An empty line leaves the buffer alone, so clearing twice does not destroy the text kept for
// RestoreLine.
void TCalPanel::ClearLine() {
  if (xLine->text().isEmpty()) return;
  // The buffer keeps the whole text, also of a line longer than a line record holds.
  clearBuffer_ = xLine->text();
  xLine->clear();
}

// Line and buffer trade places: with "A" on the line and "B" in the buffer, the line becomes "B"
// and the buffer "A". If the line was empty, the buffer keeps its text, which can then be restored
// again, also on another line.
void TCalPanel::RestoreLine() {
  if (clearBuffer_.isEmpty()) return;
  const QString old = xLine->text();
  xLine->setText(clearBuffer_);
  if (!old.isEmpty()) clearBuffer_ = old;
  xLine->end(false);
}

void TCalPanel::Backspace() {
  // With a selection, backspace would delete all of it; dropping the selection first limits the
  // key to one character.
  xLine->deselect();
  if (xLine->cursorPosition() > 0) xLine->backspace();
}

void TCalPanel::SetLineColour(const QColor& colour) {
  QPalette palette = xLine->palette();
  palette.setColor(QPalette::Text, colour);
  xLine->setPalette(palette);
}

void TCalPanel::SetResultColour(const QColor& colour) {
  QPalette palette = xResult->palette();
  // A label draws its text in the WindowText role, while the line edit above uses Text.
  palette.setColor(QPalette::WindowText, colour);
  xResult->setPalette(palette);
}

void TCalPanel::FlashLine() {
  SetLineColour(kFlashText);
  // Both displays share this timer, and starting it again restarts the wait, so the two colours
  // return together after the last start.
  xTim->start();
}

void TCalPanel::xTimTimer() {
  SetLineColour(kLineText);
  SetResultColour(kResultText);
}

// The calculator works on a copy of the line and changes its text and caret through the reference.
// A false return leaves the display as it was; an exception first shows the changed copy and then
// goes on to Guard.
void TCalPanel::ComputeIntoVariable(int c) {
  Guard([this, c] {
    EditText edit = CurrentEdit();
    bool computed = false;
    try {
      computed = ComputeBusy([this, c, &edit] { return calc_.ComputeIntoVariable(c, edit); });
    } catch (...) {
      // What was read, the unread rest, and the caret at the error.
      ShowEdit(edit);
      throw;
    }
    if (!computed) return;
    ShowEdit(edit);
    FlashLine();
    if (c != tok::kT) emit events_.variableChanged(c);
    ShowStoredResult(true);
    if (settings_.AutoScroll) {
      // GoToLine stores the computed line and loads the next one. ClearLine then empties that line
      // on screen and moves any old text into the buffer, where RestoreLine finds it.
      GoToLine(calc_.State().currentLine + 1);
      ClearLine();
    }
  });
}

QWidget* TCalPanel::ExpressionLine() const {
  return xLine;
}

// The outcome comes back through the captured variable, so it stays false if the computation does
// not run to its end.
bool TCalPanel::ComputeBusy(const std::function<bool()>& compute) {
  bool computed = false;
  ComputeLineBusy(calc_, dialogs_.busyBee, this, [&] { computed = compute(); });
  return computed;
}

// Follows the same path as ComputeIntoVariable, including the caret at the error, but stores no
// value and leaves the result display alone.
void TCalPanel::VerifyLine() {
  Guard([this] {
    EditText edit = CurrentEdit();
    bool checked = false;
    try {
      checked = calc_.VerifyLine(edit);
    } catch (...) {
      ShowEdit(edit);
      throw;
    }
    if (!checked) return;
    ShowEdit(edit);
    FlashLine();
    PlaySound(Sound::Ok);
  });
}

void TCalPanel::StoreValueAsResult(int c, bool sound, Real80 x) {
  calc_.StoreValueAsResult(c, x);
  if (c != tok::kT) emit events_.variableChanged(c);
  ShowStoredResult(sound);
}

// Unlike StoreValueAsResult, this leaves the result display untouched.
void TCalPanel::SetVariableAndList(int c, Real80 x) {
  calc_.SetVariableAndList(c, x);
  if (c != tok::kT) emit events_.variableChanged(c);
}

void TCalPanel::ShowStoredResult(bool sound) {
  ShowResult(static_cast<int>(settings_.ResultKind), settings_.ResultDigits);
  SetResultColour(kStoredResultText);
  xTim->start();
  if (sound) PlaySound(Sound::Done);
}

void TCalPanel::ShowResult(int kind, int digits) {
  // The text is made before anything is changed. If the value cannot be shown in this format and
  // this call throws, the remembered format and the display stay as they were.
  const std::string text = calc_.ResultDisplayText(kind, digits);
  // The three basic formats are remembered; the others show this value once.
  if (calc_.State().lastStored != 0 && kind >= 0 && kind < 3) {
    settings_.ResultKind = static_cast<FormatKind>(kind);
    settings_.ResultDigits = static_cast<std::uint8_t>(digits);
  }
  xResult->setText(QString::fromLatin1(text.data(), static_cast<qsizetype>(text.size())));
  // A screen reader reads the value with its symbols, not the characters the font draws them from.
  xResult->setAccessibleDescription(ReadableResult());
  UpdateResultButtons();
}

QString TCalPanel::ResultText() const {
  return xResult->text();
}

// Formatting and conversion need a stored result and are off while the book area is visible.
// Conversion also needs its command to be set.
void TCalPanel::UpdateResultButtons() {
  const bool stored =
      calc_.State().lastStored != 0 && !(bookAreaWidget_ && bookAreaWidget_->isVisible());
  xFmtResult->setEnabled(stored);
  xConvert->setEnabled(stored && static_cast<bool>(convertCommand_));
}

void TCalPanel::SetListFormat(int kind, int digits) {
  settings_.ListKind = static_cast<ListFormat>(kind);
  settings_.ListDigits = static_cast<std::uint8_t>(digits);
  emit events_.listFormatChanged();
}

void TCalPanel::xRadiansClick() {
  CalcState& state = calc_.State();
  state.angleMode = state.angleMode == 0 ? 1 : 0;
  ShowAngleMode();
}

void TCalPanel::ShowAngleMode() {
  const bool degrees = calc_.State().Degrees();
  xRadians->setText(degrees ? tr("&Deg") : tr("Ra&d"));
  xRadians->setAccessibleName(degrees ? tr("Degree mode") : tr("Radian mode"));
}

void TCalPanel::ShowLineNumber() {
  const int line = calc_.State().currentLine;
  xLineNum->setText(QString::number(line));
  xLineNum->setAccessibleName(tr("Line number %1").arg(line));
  xLine->setAccessibleName(tr("Expression line %1").arg(line));
}

void TCalPanel::PaintOperation(int k, bool highlighted) {
  QToolButton* button = OperationButton(k);
  // A number without a button is ignored.
  if (button == nullptr) return;
  // The caption of a disabled button keeps the style's own colour.
  QPalette palette = button->palette();
  for (QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive})
    palette.setColor(group, QPalette::ButtonText,
                     highlighted ? QColor(Qt::red) : QPalette().color(group, QPalette::ButtonText));
  button->setPalette(palette);
}

// The numbers 0 to kOperationCount form a ring, with 0 for no highlight. With 2 selected and 3
// disabled, a request for 3 ends at 4 if that one is enabled. Arriving back at the current number
// changes nothing.
void TCalPanel::SelectOperation(int k) {
  const int current = settings_.Operation;
  const bool up = k > current;
  int target = k;
  while (true) {
    if (target < 0) target = kOperationCount;
    if (target > kOperationCount) target = 0;
    if (target == current) return;
    // A disabled button is passed over in the direction of travel; 0 always ends the search.
    if (target > 0 && !OperationButton(target)->isEnabled()) {
      target += up ? 1 : -1;
      continue;
    }
    break;
  }
  if (current != 0) PaintOperation(current, false);
  settings_.Operation = target;
  if (target != 0) PaintOperation(target, true);
}

void TCalPanel::RestoreOperation() {
  for (int k = 1; k <= kOperationCount; ++k)
    PaintOperation(k, false);
  const int stored = settings_.Operation;
  // Without this reset SelectOperation would find its target already current and return before
  // painting it. Starting from 0 also makes the search go upwards if the stored operation is
  // disabled.
  settings_.Operation = 0;
  SelectOperation(stored);
}

}  // namespace pentro
