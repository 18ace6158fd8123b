#include "units/NameMatch.h"

#include <array>

namespace pentro {

namespace {

struct StandIn {
  std::string_view symbol;
  char ascii;
};

constexpr std::array<StandIn, 4> kStandIns = {{
    {"\u00B0", '\\'},
    {"\u00B2", '{'},
    {"\u00B3", '}'},
    {"\u00B7", '\x7F'},
}};

}  // namespace

std::string FoldedName(std::string_view name) {
  std::string folded;
  folded.reserve(name.size());
  for (std::size_t i = 0; i < name.size(); ++i) {
    bool replaced = false;
    for (const StandIn& s : kStandIns) {
      if (name.substr(i, s.symbol.size()) == s.symbol) {
        folded += s.ascii;
        i += s.symbol.size() - 1;
        replaced = true;
        break;
      }
    }
    if (replaced) continue;
    const char c = name[i];
    folded += c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
  }
  return folded;
}

bool SameName(std::string_view a, std::string_view b) {
  return FoldedName(a) == FoldedName(b);
}

}  // namespace pentro
