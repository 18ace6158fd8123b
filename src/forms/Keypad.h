// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QtGlobal>

#include <array>
#include <string_view>

// The keys of the main panel: the digit and operator keypads, the operation row, and the hints of
// the buttons of the function books.
namespace pentro {

// One keypad key: its object name, the text it inserts (also its caption, which the panel fonts
// draw as a symbol for ~ ` { } \ ' "), its hint, and its place: row 0..5 and a column in sixths
// of the keypad's width with a span in sixths.
struct KeypadKey {
  std::string_view name;
  std::string_view text;
  std::string_view hint;
  int row;
  int column;
  int span;
};

// Rows of a keypad.
inline constexpr int kKeypadRows = 6;
// Columns of a keypad, in sixths.
inline constexpr int kKeypadColumns = 6;

// The digit keypad: 1 2 3, 4 5 6, 7 8 9, 0 . E, pi and e; "&Const" below them is not an
// inserting key.
inline constexpr std::array<KeypadKey, 14> kDigitKeys = {{
    {"xd1", "1", QT_TRANSLATE_NOOP("Keypad", "Digit"), 0, 0, 2},
    {"xd2", "2", QT_TRANSLATE_NOOP("Keypad", "Digit"), 0, 2, 2},
    {"xd3", "3", QT_TRANSLATE_NOOP("Keypad", "Digit"), 0, 4, 2},
    {"xd4", "4", QT_TRANSLATE_NOOP("Keypad", "Digit"), 1, 0, 2},
    {"xd5", "5", QT_TRANSLATE_NOOP("Keypad", "Digit"), 1, 2, 2},
    {"xd6", "6", QT_TRANSLATE_NOOP("Keypad", "Digit"), 1, 4, 2},
    {"xd7", "7", QT_TRANSLATE_NOOP("Keypad", "Digit"), 2, 0, 2},
    {"xd8", "8", QT_TRANSLATE_NOOP("Keypad", "Digit"), 2, 2, 2},
    {"xd9", "9", QT_TRANSLATE_NOOP("Keypad", "Digit"), 2, 4, 2},
    {"xd0", "0", QT_TRANSLATE_NOOP("Keypad", "Digit"), 3, 0, 2},
    {"xdDot", ".", QT_TRANSLATE_NOOP("Keypad", "Decimal Point"), 3, 2, 2},
    {"xdE", "E", QT_TRANSLATE_NOOP("Keypad", "Decimal Exponent"), 3, 4, 2},
    {"xdpi", "~", QT_TRANSLATE_NOOP("Keypad", "Pi Constant"), 4, 0, 3},
    {"xdEe", "`", QT_TRANSLATE_NOOP("Keypad", "Euler's e constant"), 4, 3, 3},
}};

// The operator keypad: + -, * /, ^ !, square and cube, ( , ), degrees, minutes and seconds.
inline constexpr std::array<KeypadKey, 14> kOperatorKeys = {{
    {"xoPlus", "+", QT_TRANSLATE_NOOP("Keypad", "Plus"), 0, 0, 3},
    {"xoMinus", "-", QT_TRANSLATE_NOOP("Keypad", "Minus"), 0, 3, 3},
    {"xoTimes", "*", QT_TRANSLATE_NOOP("Keypad", "Multiplication"), 1, 0, 3},
    {"xoDivide", "/", QT_TRANSLATE_NOOP("Keypad", "Division"), 1, 3, 3},
    {"xoPower", "^", QT_TRANSLATE_NOOP("Keypad", "Power"), 2, 0, 3},
    {"xoFactorial", "!", QT_TRANSLATE_NOOP("Keypad", "Factorial"), 2, 3, 3},
    {"xoSquare", "{", QT_TRANSLATE_NOOP("Keypad", "Square"), 3, 0, 3},
    {"xoCube", "}", QT_TRANSLATE_NOOP("Keypad", "Cube"), 3, 3, 3},
    {"xoOpen", "(", QT_TRANSLATE_NOOP("Keypad", "Parenthesis"), 4, 0, 2},
    {"xoComma", ",", QT_TRANSLATE_NOOP("Keypad", "Comma"), 4, 2, 2},
    {"xoClose", ")", QT_TRANSLATE_NOOP("Keypad", "Parenthesis"), 4, 4, 2},
    {"xoDegrees", "\\", QT_TRANSLATE_NOOP("Keypad", "Degrees of Angle"), 5, 0, 2},
    {"xoMinutes", "'", QT_TRANSLATE_NOOP("Keypad", "Minutes of Angle"), 5, 2, 2},
    {"xoSeconds", "\"", QT_TRANSLATE_NOOP("Keypad", "Seconds of Angle"), 5, 4, 2},
}};

// One button of the operation row: object name and caption, in the order of their tags 1..12.
struct OperationKey {
  std::string_view name;
  std::string_view caption;
};

// Number of operation buttons.
inline constexpr int kOperationCount = 12;

// The operation row in three groups of four.
inline constexpr std::array<OperationKey, kOperationCount> kOperationKeys = {{
    {"xInteg", "Integ"},
    {"xDeriv", "Deriv"},
    {"xSum", "Sum"},
    {"xZero", "Zero"},
    {"xEdit", "Data"},
    {"xPara", "Param"},
    {"xHist", "Histog"},
    {"xEval", "Eval"},
    {"xPlot", "Graph"},
    {"xMulti", "Multi"},
    {"xShow", "Show"},
    {"xUndo", "Undo"},
}};

// The hint of a button of the Stand, Stat or Miscel page by its caption ("sin", "x#", "arc"),
// empty for a caption that has none.
std::string_view BookButtonHint(std::string_view caption);

// What a screen reader calls a key of the keypads or of the function books, by the text it
// inserts or its caption ("~" is "pi", "sqr" is "square root"), untranslated in the context
// "Keypad"; the caption itself for a key that has no such name.
std::string_view SpokenName(std::string_view text);

// The hint of the letter buttons of the Vars page.
inline constexpr std::string_view kVariableHint = "Variable";
// The hint of the user-function buttons.
inline constexpr std::string_view kUserFunctionHint = "User Function";

}  // namespace pentro
