// SPDX-License-Identifier: GPL-3.0-or-later
#include "forms/hexer/HexDisplay.h"

namespace pentro {

HexDisplay::HexDisplay(QWidget* parent) : FilteredLineEdit(EditMenu::Short, parent) {}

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

void HexDisplay::CutSelection() {
  cut();
  // A cut from the menu is the user's change, as one by the keys is.
  emit textEdited(text());
}

}  // namespace pentro
