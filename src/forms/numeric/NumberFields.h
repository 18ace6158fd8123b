// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "base/Real80.h"
#include "numlib/NumberText.h"

namespace pentro {

class ExpressionEdit;

// The most characters that a numeric field of the numeric dialogs takes.
inline constexpr int kNumericFieldLength = 60;

// Shows a value in a numeric field (NumberFieldText) from its start, the caret before the first
// character, and clears its modified mark.
void ShowFieldValue(ExpressionEdit* field, Real80 value);
// Selects the whole text of a field with the caret at its start, so that a long text shows its
// start.
void SelectFieldText(ExpressionEdit* field);

// Reads a numeric field as the numeric dialogs do: the field gets the focus; an empty text
// raises Error 40; a changed text is evaluated through reader into value and shown again, while
// an unchanged one leaves value as it was. On an error of the expression the field shows what
// was read and the unread rest, with the caret at the error, and the error passes on.
void ReadNumberField(ExpressionEdit* field, const NumberFieldReader& reader, Real80& value);

}  // namespace pentro
