// SPDX-License-Identifier: GPL-3.0-or-later
#include "forms/Keypad.h"

#include <QtGlobal>

namespace pentro {

namespace {

// Turns the caption of a calculator key into words, from two constant tables with rows of the same
// shape. One table holds the hints for the function book buttons, the other the names a screen
// reader speaks, which also cover operators and some operation buttons. Each lookup scans its own
// table from the top and returns a view of English text, still to be translated in the context
// "Keypad". They differ on a miss: the hint lookup gives an empty view, the name lookup gives its
// argument back. Nothing is changed at run time, so calls need no order.
struct CaptionHint {
  // The search key, compared whole and with case: "sq" and "sqr" are separate rows, and "E"
  // (decimal exponent) has nothing to do with "exp". It must be spelled exactly as the key's
  // caption or inserted text, including the "#" of "x#". Keep it unique within a table, since a
  // second row with the same caption would never be reached.
  std::string_view caption;
  // The English source text, which is also the key for finding its translation, so rewording it
  // here detaches translations made for the old wording. QT_TRANSLATE_NOOP only marks the literal
  // for the translation tools and leaves it unchanged. Rows are filled by position and both fields
  // have the same type, so a row with caption and hint swapped would still compile.
  std::string_view hint;
};

// The buttons of the Stand, Stat and Miscel pages.
constexpr std::array<CaptionHint, 53> kBookHints = {{
    {"log", QT_TRANSLATE_NOOP("Keypad", "Decimal Logarithm (Base 10)")},
    {"lgb", QT_TRANSLATE_NOOP("Keypad", "Binary Logarithm (Base 2)")},
    {"ln", QT_TRANSLATE_NOOP("Keypad", "Natural Logarithm (Base e)")},
    {"exp", QT_TRANSLATE_NOOP("Keypad", "Exponential (e to Power)")},
    {"two", QT_TRANSLATE_NOOP("Keypad", "Two to Power")},
    {"ten", QT_TRANSLATE_NOOP("Keypad", "Ten to Power")},
    {"sqr", QT_TRANSLATE_NOOP("Keypad", "Square Root")},
    {"cur", QT_TRANSLATE_NOOP("Keypad", "Cubic Root")},
    {"sq", QT_TRANSLATE_NOOP("Keypad", "Square")},
    {"cu", QT_TRANSLATE_NOOP("Keypad", "Cube")},
    {"sin", QT_TRANSLATE_NOOP("Keypad", "Sine")},
    {"tan", QT_TRANSLATE_NOOP("Keypad", "Tangent")},
    {"cos", QT_TRANSLATE_NOOP("Keypad", "Cosine")},
    {"cot", QT_TRANSLATE_NOOP("Keypad", "Cotangent")},
    {"arc", QT_TRANSLATE_NOOP("Keypad", "Inverse trig/hyperbolic")},
    {"hyp", QT_TRANSLATE_NOOP("Keypad", "Hyperbolic")},
    {"int", QT_TRANSLATE_NOOP("Keypad", "Integer Part")},
    {"fra", QT_TRANSLATE_NOOP("Keypad", "Fractional Part")},
    {"abs", QT_TRANSLATE_NOOP("Keypad", "Absolute Value")},
    {"sgn", QT_TRANSLATE_NOOP("Keypad", "Sign (0, -1 or +1)")},
    {"rou", QT_TRANSLATE_NOOP("Keypad", "Round a to b")},
    {"mod", QT_TRANSLATE_NOOP("Keypad", "Modulo (Remainder)")},
    {"rcp", QT_TRANSLATE_NOOP("Keypad", "Reciprocal, or 1/x")},
    {"ang", QT_TRANSLATE_NOOP("Keypad", "Polar Angle of (x,y)")},
    {"rad", QT_TRANSLATE_NOOP("Keypad", "Polar Radius of (x,y)")},
    {"ran", QT_TRANSLATE_NOOP("Keypad", "Uniform Random Value")},
    {"rgau", QT_TRANSLATE_NOOP("Keypad", "Gaussian Random Value")},
    {"rpoi", QT_TRANSLATE_NOOP("Keypad", "Poisson Random Value")},
    {"gam", QT_TRANSLATE_NOOP("Keypad", "Euler's Gamma Function")},
    {"lgm", QT_TRANSLATE_NOOP("Keypad", "Ln Gamma Function")},
    {"bet", QT_TRANSLATE_NOOP("Keypad", "Euler's Beta Function")},
    {"com", QT_TRANSLATE_NOOP("Keypad", "Combinations")},
    {"min", QT_TRANSLATE_NOOP("Keypad", "Minimum of a and b")},
    {"max", QT_TRANSLATE_NOOP("Keypad", "Maximum of a and b")},
    {"ifn", QT_TRANSLATE_NOOP("Keypad", "If Negative")},
    {"ifz", QT_TRANSLATE_NOOP("Keypad", "If Zero")},
    {"ifp", QT_TRANSLATE_NOOP("Keypad", "If Positive")},
    {"mxa", QT_TRANSLATE_NOOP("Keypad", "Argument with greater abs value of a and b")},
    {"avg", QT_TRANSLATE_NOOP("Keypad", "Arithmetic Average of a and b")},
    {"gav", QT_TRANSLATE_NOOP("Keypad", "Geometric Average of a and b")},
    {"hav", QT_TRANSLATE_NOOP("Keypad", "Harmonic Average of a and b")},
    {"ft", QT_TRANSLATE_NOOP("Keypad", "Feet & Inches to Feet")},
    {"lb", QT_TRANSLATE_NOOP("Keypad", "Pounds & Ounces to Pounds")},
    {"hrs", QT_TRANSLATE_NOOP("Keypad", "Hours, Min & Sec to Hours")},
    {"x#", QT_TRANSLATE_NOOP("Keypad", "Fetch x from Buffer")},
    {"y#", QT_TRANSLATE_NOOP("Keypad", "Fetch y from Buffer")},
    {"poly", QT_TRANSLATE_NOOP("Keypad", "Polynomial")},
    {"a#", QT_TRANSLATE_NOOP("Keypad", "Matrix Element")},
    {"b#", QT_TRANSLATE_NOOP("Keypad", "Matrix Element")},
    {"c#", QT_TRANSLATE_NOOP("Keypad", "Matrix Element")},
    {"u#", QT_TRANSLATE_NOOP("Keypad", "Vector Element")},
    {"v#", QT_TRANSLATE_NOOP("Keypad", "Vector Element")},
    {"w#", QT_TRANSLATE_NOOP("Keypad", "Vector Element")},
}};

// The keys in words: the glyph characters by the symbols they draw, the functions spelled out.
constexpr std::array<CaptionHint, 84> kSpokenNames = {{
    {".", QT_TRANSLATE_NOOP("Keypad", "decimal point")},
    {"E", QT_TRANSLATE_NOOP("Keypad", "decimal exponent")},
    {"~", QT_TRANSLATE_NOOP("Keypad", "pi")},
    {"`", QT_TRANSLATE_NOOP("Keypad", "Euler's number")},
    {"+", QT_TRANSLATE_NOOP("Keypad", "plus")},
    {"-", QT_TRANSLATE_NOOP("Keypad", "minus")},
    {"*", QT_TRANSLATE_NOOP("Keypad", "times")},
    {"/", QT_TRANSLATE_NOOP("Keypad", "divided by")},
    {"^", QT_TRANSLATE_NOOP("Keypad", "to the power of")},
    {"!", QT_TRANSLATE_NOOP("Keypad", "factorial")},
    {"{", QT_TRANSLATE_NOOP("Keypad", "squared")},
    {"}", QT_TRANSLATE_NOOP("Keypad", "cubed")},
    {"(", QT_TRANSLATE_NOOP("Keypad", "opening parenthesis")},
    {",", QT_TRANSLATE_NOOP("Keypad", "comma")},
    {")", QT_TRANSLATE_NOOP("Keypad", "closing parenthesis")},
    {"\\", QT_TRANSLATE_NOOP("Keypad", "degrees")},
    {"'", QT_TRANSLATE_NOOP("Keypad", "minutes")},
    {"\"", QT_TRANSLATE_NOOP("Keypad", "seconds")},
    {"log", QT_TRANSLATE_NOOP("Keypad", "decimal logarithm")},
    {"lgb", QT_TRANSLATE_NOOP("Keypad", "binary logarithm")},
    {"ln", QT_TRANSLATE_NOOP("Keypad", "natural logarithm")},
    {"exp", QT_TRANSLATE_NOOP("Keypad", "exponential")},
    {"two", QT_TRANSLATE_NOOP("Keypad", "two to the power of")},
    {"ten", QT_TRANSLATE_NOOP("Keypad", "ten to the power of")},
    {"sqr", QT_TRANSLATE_NOOP("Keypad", "square root")},
    {"cur", QT_TRANSLATE_NOOP("Keypad", "cube root")},
    {"sq", QT_TRANSLATE_NOOP("Keypad", "square")},
    {"cu", QT_TRANSLATE_NOOP("Keypad", "cube")},
    {"sin", QT_TRANSLATE_NOOP("Keypad", "sine")},
    {"tan", QT_TRANSLATE_NOOP("Keypad", "tangent")},
    {"cos", QT_TRANSLATE_NOOP("Keypad", "cosine")},
    {"cot", QT_TRANSLATE_NOOP("Keypad", "cotangent")},
    {"arc", QT_TRANSLATE_NOOP("Keypad", "inverse function")},
    {"hyp", QT_TRANSLATE_NOOP("Keypad", "hyperbolic function")},
    {"int", QT_TRANSLATE_NOOP("Keypad", "integer part")},
    {"fra", QT_TRANSLATE_NOOP("Keypad", "fractional part")},
    {"abs", QT_TRANSLATE_NOOP("Keypad", "absolute value")},
    {"sgn", QT_TRANSLATE_NOOP("Keypad", "sign")},
    {"rou", QT_TRANSLATE_NOOP("Keypad", "round")},
    {"mod", QT_TRANSLATE_NOOP("Keypad", "modulo")},
    {"rcp", QT_TRANSLATE_NOOP("Keypad", "reciprocal")},
    {"ang", QT_TRANSLATE_NOOP("Keypad", "polar angle")},
    {"rad", QT_TRANSLATE_NOOP("Keypad", "polar radius")},
    {"ran", QT_TRANSLATE_NOOP("Keypad", "uniform random value")},
    {"rgau", QT_TRANSLATE_NOOP("Keypad", "Gaussian random value")},
    {"rpoi", QT_TRANSLATE_NOOP("Keypad", "Poisson random value")},
    {"gam", QT_TRANSLATE_NOOP("Keypad", "gamma function")},
    {"lgm", QT_TRANSLATE_NOOP("Keypad", "logarithm of the gamma function")},
    {"bet", QT_TRANSLATE_NOOP("Keypad", "beta function")},
    {"com", QT_TRANSLATE_NOOP("Keypad", "combinations")},
    {"I", QT_TRANSLATE_NOOP("Keypad", "inverse distribution")},
    {"F", QT_TRANSLATE_NOOP("Keypad", "density")},
    {"P", QT_TRANSLATE_NOOP("Keypad", "left integral")},
    {"Q", QT_TRANSLATE_NOOP("Keypad", "right integral")},
    {"A", QT_TRANSLATE_NOOP("Keypad", "central integral")},
    {"min", QT_TRANSLATE_NOOP("Keypad", "minimum")},
    {"max", QT_TRANSLATE_NOOP("Keypad", "maximum")},
    {"ifn", QT_TRANSLATE_NOOP("Keypad", "if negative")},
    {"ifz", QT_TRANSLATE_NOOP("Keypad", "if zero")},
    {"ifp", QT_TRANSLATE_NOOP("Keypad", "if positive")},
    {"mxa", QT_TRANSLATE_NOOP("Keypad", "greater absolute value")},
    {"avg", QT_TRANSLATE_NOOP("Keypad", "arithmetic mean")},
    {"ft", QT_TRANSLATE_NOOP("Keypad", "feet and inches to feet")},
    {"lb", QT_TRANSLATE_NOOP("Keypad", "pounds and ounces to pounds")},
    {"hrs", QT_TRANSLATE_NOOP("Keypad", "hours, minutes and seconds to hours")},
    {"gav", QT_TRANSLATE_NOOP("Keypad", "geometric mean")},
    {"hav", QT_TRANSLATE_NOOP("Keypad", "harmonic mean")},
    {"x#", QT_TRANSLATE_NOOP("Keypad", "x value from the data buffer")},
    {"y#", QT_TRANSLATE_NOOP("Keypad", "y value from the data buffer")},
    {"poly", QT_TRANSLATE_NOOP("Keypad", "polynomial")},
    {"a#", QT_TRANSLATE_NOOP("Keypad", "element of matrix a")},
    {"b#", QT_TRANSLATE_NOOP("Keypad", "element of matrix b")},
    {"c#", QT_TRANSLATE_NOOP("Keypad", "element of matrix c")},
    {"u#", QT_TRANSLATE_NOOP("Keypad", "element of vector u")},
    {"v#", QT_TRANSLATE_NOOP("Keypad", "element of vector v")},
    {"w#", QT_TRANSLATE_NOOP("Keypad", "element of vector w")},
    {"Integ", QT_TRANSLATE_NOOP("Keypad", "Integral")},
    {"Deriv", QT_TRANSLATE_NOOP("Keypad", "Derivative")},
    {"Data", QT_TRANSLATE_NOOP("Keypad", "Data editor")},
    {"Param", QT_TRANSLATE_NOOP("Keypad", "Sample parameters")},
    {"Histog", QT_TRANSLATE_NOOP("Keypad", "Histogram")},
    {"Regres", QT_TRANSLATE_NOOP("Keypad", "Regression")},
    {"Eval", QT_TRANSLATE_NOOP("Keypad", "Evaluate")},
    {"Multi", QT_TRANSLATE_NOOP("Keypad", "Multiple graphs")},
}};

}  // namespace

// The result views a string literal, so it stays valid for the whole run whatever happens to the
// caption passed in. Captions outside the book pages have no row here, even when SpokenName knows
// them: "+" gives an empty hint here but "plus" there.
std::string_view BookButtonHint(std::string_view caption) {
  // A linear scan that stops at the first equal caption: "sqr" matches the seventh row and gives
  // "Square Root", while "w#" is found only in the last. The tables are grouped by subject and not
  // sorted, so a binary search would not work on them as they stand.
  for (const CaptionHint& entry : kBookHints)
    if (entry.caption == caption) return entry.hint;
  // The empty view tells the caller that there is no hint. Its data() is null and its size 0, so
  // use it together with its length, as Latin1 does, and not as a zero-terminated string.
  return {};
}

// Needs no check for failure by the caller, as there is something to speak for any text that is
// not empty. Its names are worded to be heard and may differ from the hint of the same key: "rou"
// is "round" here, but "Round a to b" in BookButtonHint.
std::string_view SpokenName(std::string_view text) {
  // Glyph characters are matched by the character that is inserted, not by the symbol drawn for
  // it: "{" gives "squared" and "~" gives "pi". A new key whose text does not read well aloud
  // needs a row here, and the array's size must grow with it.
  for (const CaptionHint& entry : kSpokenNames)
    if (entry.caption == text) return entry.hint;
  // Digits and captions that already are words end here: "7" stays "7" and "Sum" stays "Sum".
  // Unlike a table hit, this view points into the caller's own characters, so it is valid only as
  // long as they are, and it is zero-terminated only if they are.
  return text;
}

}  // namespace pentro
