// SPDX-License-Identifier: GPL-3.0-or-later
#include "base/ErrorCatalogue.h"

#include <array>

namespace pentro {

namespace {

// Message n of the catalogue is entry n; "@" stands for the name of the item concerned.
constexpr std::array<std::string_view, kLastErrorCode + 1> kCatalogue = {
    "",
    "Arithmetic error in \"@\"",
    "Result out of range",
    "Undefined variable \"@\"",
    "Illegal sequence",
    "Missing parenthesis",
    "Expression too long",
    "Not a variable",
    "Wrong number format",
    "Illegal symbol",
    "Incomplete expression",
    "Empty expression line",
    "Too few function arguments",
    "Unexpected \",\"",
    "Value too large to convert",
    "Illegal argument in \"@\"",
    "Expression line too long",
    "Illegal value in \"@\"",
    "Unexpected parenthesis",
    "Value out of range",
    "Illegal angular constant syntax",
    "Singular matrix",
    "Illegal accuracy value",
    "F(x1)*F(x2) > 0",
    "Function does not compute",
    "Illegal user function name",
    "Illegal format",
    "This name is already used",
    "Undefined user function \"@\"",
    "Illegal user function nesting",
    "Cannot kill: function used in \"@\"",
    "Illegal plot limits",
    "Illegal value on input",
    "No plot in buffer",
    "Not enough data in buffer",
    "Wrong statistical mode",
    "Bad points in buffer",
    "Some points not computed",
    "No data in histogram",
    "Wrong bin parameters",
    "Missing value on input",
    "Non-positive limits in log scale",
    "Illegal parameters",
    "Illegal coefficients",
    "Problems in quartic roots",
    "Plot limits too narrow",
    "Not enough arguments on stack",
    "",
    "Error writing .PNV file",
    "Error reading .BMP file",
    "Call QVR: this should not happen",
    "Operation not implemented",
    "Unexpected end of file",
    "Wrong data format",
    "Error opening file",
    "Data buffer too small",
    "Data buffer full",
    "Write error, file not saved",
    "Incompatible .PNV file",
    "Corrupted program file",
    "Undefined polynomial coefficients",
    "Singular matrix",
    "Matrix/vector size mismatch",
    "Size not 3 in cross-product",
    "Illegal index value",
    "Matrix/vector type mismatch",
};

}  // namespace

// Looks the text up by position, so the order of the table is what ties a message to its ErrorCode
// value: an entry inserted or dropped in the middle shifts every later message. The array size
// catches only surplus entries at compile time; missing ones at the end would become empty texts.
// The returned view points at a string literal and stays valid for the whole run, with any "@"
// still in it.
std::string_view MessageOfCode(int code) {
  // Callers may pass any int: the constructor of Error asks for the text before the code has been
  // normalised. Codes such as -1, 0 and 66 get a default view, whose data() is null, so use its
  // size rather than treat it as a C string.
  if (code < 1 || code > kLastErrorCode) return {};
  // Code 58 gives "Incompatible .PNV file". Code 47 is within the bounds too, but its entry is
  // empty.
  return kCatalogue[static_cast<std::size_t>(code)];
}

}  // namespace pentro
