/*
 * Lists the candidates of an ambiguous name in the lookup's order; a lookup with a single
 * candidate prints nothing and gives false.
 */
#include "cli/NameChoices.h"

namespace pentro {

bool PrintNameChoices(std::ostream& err, std::string_view given, const NameLookup& lookup,
                      const std::function<std::string_view(int)>& nameOf) {
  if (lookup.choices.size() < 2) return false;
  err << "\"" << given << "\" is ambiguous; it may stand for:\n";
  for (const int choice : lookup.choices)
    err << "  " << nameOf(choice) << '\n';
  return true;
}

}  // namespace pentro
