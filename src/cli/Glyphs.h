#pragma once

#include <string>
#include <string_view>

namespace pentro {

// Reads the UTF-8 symbols a terminal user may type as the characters that stand for them in the
// expression language: "π" "²" "³" "°" "′" "″" "·" become ~ { } \ ' " and code 127.
std::string GlyphsToLanguage(std::string_view utf8);

// Shows the implicit multiplication (code 127) as "·" for the terminal.
std::string LanguageToTerminal(std::string_view text);

}  // namespace pentro
