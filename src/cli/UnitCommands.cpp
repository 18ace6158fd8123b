// SPDX-License-Identifier: GPL-3.0-or-later
// The commands of pentrovane-cli on units and physical constants, named by any prefix that
// names one alone.
#include <ostream>

#include "cli/CliSession.h"
#include "cli/CommandTable.h"
#include "cli/CommandWords.h"
#include "cli/NameChoices.h"
#include "session/ConvertCommand.h"
#include "units/PhysicalConstants.h"
#include "units/UnitConversion.h"
#include "units/UnitTable.h"

namespace pentro {

namespace {

// Works from the category down, because units are looked up within a category. All checks come
// before the conversion, so a refused command leaves the last result as it was.
void ConvertResult(CliSession& cli, const CliCommand& command, std::string_view rest) {
  const std::vector<std::string> args = SplitArgs(rest);
  // With another number of arguments nothing is looked up and no argument is indexed; the empty
  // lookups then lead to the usage message.
  const NameLookup categories = args.size() == 3 ? LookUpCategory(args[0]) : NameLookup{};
  const std::optional<int> category = categories.found;
  const NameLookup from = category ? LookUpUnit(*category, args[1]) : NameLookup{};
  const NameLookup to = category ? LookUpUnit(*category, args[2]) : NameLookup{};
  // Dereferences the category, so it may only be called when one was found.
  auto unitName = [&category](int u) { return UnitName(*category, u); };
  if (args.size() == 3) {
    // Ambiguous names are dealt with before the general usage test below, the category first, then
    // the units in the order typed.
    RefuseAmbiguousName(args[0], categories, CategoryName);
    if (!from.found) RefuseAmbiguousName(args[1], from, unitName);
    if (!to.found) RefuseAmbiguousName(args[2], to, unitName);
  }
  // A unit can only be found within a found category, so this one test also covers a missing
  // category and a wrong number of arguments. After it, all three optionals hold a value.
  if (!from.found || !to.found)
    throw Usage(command, "(:units lists the names; quote names with blanks)");
  const CalcState& state = cli.Calc().State();
  const int last = state.lastStored;
  // The code 0 means that no result is stored, as after Clear all.
  if (last == 0 || !state.IsDefined(last)) throw CliError("There is no result to convert");
  ConvertLastResult(cli.Calc(), *category, *from.found, *to.found);
  cli.PrintResult();
}

void Units(CliSession& cli, const CliCommand& command, std::string_view rest) {
  const std::vector<std::string> args = SplitArgs(rest);
  if (args.empty()) {
    // Categories and units are numbered from 1, while the constants below are indexed from 0.
    for (int c = 1; c <= kUnitCategoryCount; ++c)
      cli.Out() << CategoryName(c) << '\n';
    return;
  }
  const NameLookup lookup = args.size() == 1 ? LookUpCategory(args[0]) : NameLookup{};
  const std::optional<int> category = lookup.found;
  if (!category && args.size() == 1) RefuseAmbiguousName(args[0], lookup, CategoryName);
  // Reached with two or more arguments as well as with one that names no category.
  if (!category) throw Usage(command);
  for (int u = 1; u <= UnitCount(*category); ++u)
    cli.Out() << UnitName(*category, u) << '\n';
}

void Constant(CliSession& cli, const CliCommand& command, std::string_view rest) {
  const std::vector<std::string> args = SplitArgs(rest);
  const NameLookup lookup = args.size() == 1 ? LookUpConstant(args[0]) : NameLookup{};
  const std::optional<int> k = lookup.found;
  if (!k && args.size() == 1)
    RefuseAmbiguousName(args[0], lookup,
                        [](int i) { return kPhysicalConstants[static_cast<std::size_t>(i)].name; });
  // The usage message is built here because it appends the name of every constant, one on each
  // line.
  if (!k) {
    std::string usage = "usage: " + std::string(command.synopsis) + ", NAME one of:";
    for (const PhysicalConstant& c : kPhysicalConstants)
      usage += "\n  " + std::string(c.name);
    throw CliError(usage);
  }
  // Stored under t itself, so unlike a conversion this needs no earlier result.
  cli.Calc().StoreValueAsResult(tok::kT, kPhysicalConstants[static_cast<std::size_t>(*k)].value);
  cli.PrintResult();
}

constexpr CliCommand kCommands[] = {
    {"convert", ":convert CATEGORY FROM TO", ConvertResult,
     "converts the last result between units (quote names\n"
     "with blanks: :convert Length \"light years\" meters)"},
    {"units", ":units [CATEGORY]", Units, "lists the unit categories, or the units of one"},
    {"const", ":const NAME", Constant, "puts a physical constant into the last result"},
};

}  // namespace

std::span<const CliCommand> UnitCommands() {
  return kCommands;
}

}  // namespace pentro
