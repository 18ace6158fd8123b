// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <Qt>

// The keyboard rules of every field where expressions are typed: which characters may be typed,
// and the Ctrl keys that type the symbol characters.
namespace pentro {

// The character itself when it may be typed into an expression, '\0' when it is dropped.
// Backspace, space and the characters of the expression language are kept; control characters,
// codes from 127 on and $ % & : ; < > @ [ ] _ | are dropped.
char FilterKey(char c);

// The symbol character that a key types with Ctrl held: E the grave accent (e), P the tilde (pi),
// D the backslash (degrees), 2 the left brace (square), 3 the right brace (cube); '\0' for every
// other key, and without Ctrl or with Alt.
char GlyphKey(int key, Qt::KeyboardModifiers modifiers);

// Sends the symbol character of a glyph key as a typed character to the focused widget; false
// when the key is none.
bool SendGlyphKey(int key, Qt::KeyboardModifiers modifiers);

}  // namespace pentro
