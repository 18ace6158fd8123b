// SPDX-License-Identifier: GPL-3.0-or-later
#include "forms/numeric/NumberFields.h"

#include "base/Exceptions.h"
#include "forms/ExpressionEdit.h"

namespace pentro {

void ShowFieldValue(ExpressionEdit* field, Real80 value) {
  field->setText(QString::fromStdString(NumberFieldText(value)));
  // A line edit scrolls its text to keep the caret in view; at the start, a number longer than
  // the field shows its sign and first digits rather than its last.
  field->setCursorPosition(0);
  field->setModified(false);
}

void SelectFieldText(ExpressionEdit* field) {
  const int length = static_cast<int>(field->text().size());
  field->setSelection(length, -length);
}

void ReadNumberField(ExpressionEdit* field, const NumberFieldReader& reader, Real80& value) {
  field->setFocus(Qt::OtherFocusReason);
  if (field->text().isEmpty()) throw Error(ErrorCode::MissingValueOnInput);
  if (!field->isModified()) return;
  NumberField text{field->text().toLatin1().toStdString(), field->cursorPosition()};
  try {
    value = reader(text);
  } catch (const Error&) {
    // What was read, the unread rest, and the caret at the error; the text stays "changed".
    field->setText(QString::fromLatin1(text.text.data(), static_cast<qsizetype>(text.text.size())));
    field->setModified(true);
    field->setCursorPosition(text.caret);
    throw;
  }
  ShowFieldValue(field, value);
}

}  // namespace pentro
