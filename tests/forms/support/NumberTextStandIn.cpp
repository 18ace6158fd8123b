// Stand-ins for the number text routines that the input box uses, linked into the form tests
// only while the number text unit is not part of the engines. Plain decimal text in and out.
#include "expr/Exceptions.h"
#include "numlib/NumberText.h"

#include <charconv>

namespace pentro {

std::string NumberFieldText(Real80 x) {
  char text[64];
  const auto end = std::to_chars(text, text + sizeof text, x, std::chars_format::general, 12);
  return std::string(text, end.ptr);
}

Real80 ReadNumberFieldAsNumber(NumberField& field) {
  Real80 value = 0;
  const char* first = field.text.data();
  const char* last = first + field.text.size();
  const auto read = std::from_chars(first, last, value);
  if (read.ec != std::errc() || read.ptr != last) throw ArithmeticFault();
  return value;
}

}  // namespace pentro
