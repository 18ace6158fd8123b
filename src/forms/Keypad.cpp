#include "forms/Keypad.h"

#include <QtGlobal>

namespace pentro {

namespace {

struct CaptionHint {
  std::string_view caption;
  std::string_view hint;
};

// The buttons of the Stand, Stat and Miscel pages.
constexpr std::array<CaptionHint, 53> kBookHints = {{
    {"log", "Decimal Logarithm (Base 10)"},
    {"lgb", "Binary Logarithm (Base 2)"},
    {"ln", "Natural Logarithm (Base e)"},
    {"exp", "Exponential (e to Power)"},
    {"two", "Two to Power"},
    {"ten", "Ten to Power"},
    {"sqr", "Square Root"},
    {"cur", "Cubic Root"},
    {"sq", "Square"},
    {"cu", "Cube"},
    {"sin", "Sine"},
    {"tan", "Tangent"},
    {"cos", "Cosine"},
    {"cot", "Cotangent"},
    {"arc", "Inverse trig/hyperbolic"},
    {"hyp", "Hyperbolic"},
    {"int", "Integer Part"},
    {"fra", "Fractional Part"},
    {"abs", "Absolute Value"},
    {"sgn", "Sign (0, -1 or +1)"},
    {"rou", "Round a to b"},
    {"mod", "Modulo (Remainder)"},
    {"rcp", "Reciprocal, or 1/x"},
    {"ang", "Polar Angle of (x,y)"},
    {"rad", "Polar Radius of (x,y)"},
    {"ran", "Uniform Random Value"},
    {"rgau", "Gaussian Random Value"},
    {"rpoi", "Poisson Random Value"},
    {"gam", "Euler's Gamma Function"},
    {"lgm", "Ln Gamma Function"},
    {"bet", "Euler's Beta Function"},
    {"com", "Combinations"},
    {"min", "Minimum of a and b"},
    {"max", "Maximum of a and b"},
    {"ifn", "If Negative"},
    {"ifz", "If Zero"},
    {"ifp", "If Positive"},
    {"mxa", "Argument with greater abs value of a and b"},
    {"avg", "Arithmetic Average of a and b"},
    {"gav", "Geometric Average of a and b"},
    {"hav", "Harmonic Average of a and b"},
    {"ft", "Feet & Inches to Feet"},
    {"lb", "Pounds & Ounces to Pounds"},
    {"hrs", "Hours, Min & Sec to Hours"},
    {"x#", "Fetch x from Buffer"},
    {"y#", "Fetch y from Buffer"},
    {"poly", "Polynomial"},
    {"a#", "Matrix Element"},
    {"b#", "Matrix Element"},
    {"c#", "Matrix Element"},
    {"u#", "Vector Element"},
    {"v#", "Vector Element"},
    {"w#", "Vector Element"},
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

std::string_view BookButtonHint(std::string_view caption) {
  for (const CaptionHint& entry : kBookHints)
    if (entry.caption == caption) return entry.hint;
  return {};
}

std::string_view SpokenName(std::string_view text) {
  for (const CaptionHint& entry : kSpokenNames)
    if (entry.caption == text) return entry.hint;
  return text;
}

}  // namespace pentro
