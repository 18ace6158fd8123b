/*
 * Rewrites typed UTF-8 symbols to one-byte language characters and turns one of them back for
 * display, both from a single table.
 */
#include "cli/Glyphs.h"

#include <array>

namespace pentro {

namespace {

struct Glyph {
  std::string_view utf8;
  char language;
};

constexpr std::array<Glyph, 7> kGlyphs = {{
    {"\u03C0", '~'},
    {"\u00B2", '{'},
    {"\u00B3", '}'},
    {"\u00B0", '\\'},
    {"\u2032", '\''},
    {"\u2033", '"'},
    {"\u00B7", '\x7F'},
}};

}  // namespace

std::string GlyphsToLanguage(std::string_view utf8) {
  std::string out;
  out.reserve(utf8.size());
  for (std::size_t i = 0; i < utf8.size();) {
    bool matched = false;
    for (const Glyph& g : kGlyphs) {
      if (utf8.substr(i, g.utf8.size()) == g.utf8) {
        out.push_back(g.language);
        i += g.utf8.size();
        matched = true;
        break;
      }
    }
    // A byte that starts no listed symbol is copied unchanged, so other UTF-8 text passes through
    // whole.
    if (!matched) out.push_back(utf8[i++]);
  }
  return out;
}

std::string LanguageToTerminal(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  for (char c : text) {
    if (c == '\x7F') {
      // Index 6 is the entry for code 127, so that entry must keep its place.
      out += kGlyphs[6].utf8;
    } else {
      out.push_back(c);
    }
  }
  return out;
}

}  // namespace pentro
