// SPDX-License-Identifier: GPL-3.0-or-later
#include "expr/Glyphs.h"

#include <array>

namespace pentro {

namespace {

struct Glyph {
  std::string_view utf8;
  char language;
};

// Read both ways.
constexpr std::array<Glyph, 7> kGlyphs = {{
    {"\u03C0", '~'},
    {"\u00B2", '{'},
    {"\u00B3", '}'},
    {"\u00B0", '\\'},
    {"\u2032", '\''},
    {"\u2033", '"'},
    {"\u00B7", '\x7F'},
}};

// Read only: the operators as other programs write them.
constexpr std::array<Glyph, 3> kOperators = {{
    {"\u00D7", '*'},
    {"\u00F7", '/'},
    {"\u2212", '-'},
}};

constexpr char kEuler = '`';
constexpr std::string_view kEulerGlyph = "e";
constexpr char kImplicitTimes = '\x7F';

bool IsLetter(char c) {
  return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

bool IsWordCharacter(char c) {
  return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '.' ||
         c == '_';
}

// Appends the language's character of the table's symbol at utf8[i] and steps over it; false
// when none of the table's symbols is there.
template <std::size_t N>
bool ReadGlyph(std::string_view utf8, std::size_t& i, const std::array<Glyph, N>& table,
               std::string& out) {
  for (const Glyph& g : table) {
    // substr stops at the end of the text, so a symbol cut off there does not match and its bytes
    // pass through.
    if (utf8.substr(i, g.utf8.size()) == g.utf8) {
      out.push_back(g.language);
      i += g.utf8.size();
      return true;
    }
  }
  return false;
}

// The implicit multiplication stands only before an operand that is not a number: a name, a
// letter variable, a constant or "(". Before a number, an operator or the end, a dot that a person
// wrote (2·3) is a plain multiplication; before a name it keeps the binding of the implicit one,
// so that 1/2·x, as the program shows 1/2x, reads back as the same product.
void ReadDots(std::string& text, char following) {
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text[i] != kImplicitTimes) continue;
    std::size_t j = i + 1;
    while (j < text.size() && text[j] == ' ')
      ++j;
    const char next = j < text.size() ? text[j] : following;
    const bool implicit = IsLetter(next) || next == '(' || next == '~' || next == kEuler;
    if (!implicit) text[i] = '*';
  }
}

std::string ReadSymbols(std::string_view utf8) {
  std::string out;
  out.reserve(utf8.size());
  for (std::size_t i = 0; i < utf8.size();) {
    if (!ReadGlyph(utf8, i, kGlyphs, out) && !ReadGlyph(utf8, i, kOperators, out))
      out.push_back(utf8[i++]);
  }
  return out;
}

}  // namespace

std::string GlyphsToLanguage(std::string_view utf8) {
  std::string out = ReadSymbols(utf8);
  ReadDots(out, '\0');
  return out;
}

std::string LanguageToGlyphs(std::string_view text) {
  std::string out;
  out.reserve(text.size() * 2);
  for (char c : text) {
    if (c == kEuler) {
      out += kEulerGlyph;
      continue;
    }
    bool matched = false;
    for (const Glyph& g : kGlyphs) {
      if (g.language == c) {
        out += g.utf8;
        matched = true;
        break;
      }
    }
    if (!matched) out.push_back(c);
  }
  return out;
}

std::string LanguageToTerminal(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  for (char c : text) {
    // Index 6 is the dot's row in kGlyphs, so that row must keep its place.
    if (c == kImplicitTimes)
      out += kGlyphs[6].utf8;
    else
      out.push_back(c);
  }
  return out;
}

std::string PastedToLanguage(std::string_view utf8, char following) {
  std::string out = ReadSymbols(utf8);
  for (std::size_t i = 0; i < out.size(); ++i) {
    if (out[i] != 'e') continue;
    const bool alone = (i == 0 || !IsWordCharacter(out[i - 1])) &&
                       (i + 1 == out.size() || !IsWordCharacter(out[i + 1]));
    if (alone) out[i] = kEuler;
  }
  ReadDots(out, following);
  return out;
}

}  // namespace pentro
