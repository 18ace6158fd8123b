/*
 * Looks up the hint of a function book button by its caption in a fixed table. The table is built
 * at compile time and never changes, so a lookup needs no setup and returns a view that stays
 * valid for the whole run.
 */
#include "forms/Keypad.h"

namespace pentro {

namespace {

// The table states its length, 53, in its type: a row added without raising that number does not
// compile.
struct CaptionHint {
  // Compared whole and with case, so "sq" finds "Square" and never the row of "sqr", and "x#"
  // needs its number sign.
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

}  // namespace

std::string_view BookButtonHint(std::string_view caption) {
  // A linear scan that stops at the first match; the captions are all different, so the order of
  // the rows does not affect the result.
  for (const CaptionHint& entry : kBookHints)
    if (entry.caption == caption) return entry.hint;
  // An empty view has a null data pointer, so callers should go by its size.
  return {};
}

}  // namespace pentro
