// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>
#include <string_view>

// The characters of the expression language as a person reads them. The program's fonts draw
// the language's stand-ins ~ ` { } \ ' " and code 127 as pi, e, the exponents two and three,
// degrees, minutes, seconds and a middle dot; outside the program (a terminal, the clipboard)
// the Unicode symbols take their place.
namespace pentro {

// Reads UTF-8 text as the language's characters: "π" "²" "³" "°" "′" "″" become ~ { } \ ' ",
// "·" the implicit multiplication (code 127) before a name, a letter, a constant or "(" and "*"
// elsewhere (2·3 is 6), and "×" "÷" "−" become * / -; everything else passes unchanged.
std::string GlyphsToLanguage(std::string_view utf8);

// The language's text as a person reads it, in UTF-8: ~ ` { } \ ' " and code 127 become "π" "e"
// "²" "³" "°" "′" "″" "·".
std::string LanguageToGlyphs(std::string_view text);

// Shows the implicit multiplication (code 127) as "·" for the terminal.
std::string LanguageToTerminal(std::string_view text);

// Reads pasted UTF-8 text as GlyphsToLanguage does, and an "e" that stands alone (no letter,
// digit or point beside it) as Euler's number, the way LanguageToGlyphs shows it; following is
// the line's character after the pasted text ('\0' for none), which decides how a "·" at the
// end of the pasted text reads.
std::string PastedToLanguage(std::string_view utf8, char following = '\0');

}  // namespace pentro
