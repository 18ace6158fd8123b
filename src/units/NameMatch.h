#pragma once

#include <string>
#include <string_view>

namespace pentro {

// A name folded for matching: ASCII letters in lower case, and the UTF-8 symbols that the
// program's fonts draw from ASCII stand-ins ("°", "²", "³", "·") replaced by those stand-ins,
// so that "°celsius" and "\Celsius" fold alike.
std::string FoldedName(std::string_view name);

// True when two names are equal after folding.
bool SameName(std::string_view a, std::string_view b);

}  // namespace pentro
