// SPDX-License-Identifier: GPL-3.0-or-later
// The commands of pentrovane-cli that compute the statistics of the data buffer into the
// statistical variables.
#include <ostream>

#include "base/Exceptions.h"
#include "cli/CliSession.h"
#include "cli/CommandTable.h"
#include "cli/CommandWords.h"
#include "session/StatCommands.h"

namespace pentro {

namespace {

// The statistical variables that are defined, with their values.
void ListStatVariables(CliSession& cli) {
  const CalcState& state = cli.Calc().State();
  // Both ends of the code range are included, and undefined variables are skipped, so the list has
  // no gaps to show.
  for (int c = tok::kFirstStat; c <= tok::kLastStat; ++c)
    if (state.IsDefined(c)) cli.PrintNamed(state.TokenName(c), cli.ValueText(state.Value(c)));
}

// Anything typed after the word is refused before a variable is touched.
void Param(CliSession& cli, const CliCommand& command, std::string_view rest) {
  if (!rest.empty()) throw UnknownCommand(command.name);
  // The parameters go straight into the calculator's state, so the list has to follow to show the
  // new values.
  ApplySampleParameters(cli.Work().Engines().Data(), cli.Calc().State());
  ListStatVariables(cli);
}

void Regress(CliSession& cli, const CliCommand& command, std::string_view rest) {
  const std::vector<std::string> args = SplitArgs(rest);
  if (args.size() != 1) throw Usage(command, "(1..9)");
  const Real80 d = cli.FieldValues(args)[0];
  // Written as a negation so that a NaN, which fails every comparison, is refused too. The range
  // test precedes the cast, which therefore only sees values that fit an int: 3 passes, 2.5
  // becomes 2 and is refused, 10 never reaches the cast.
  if (!(d >= 1 && d <= 9 && d == static_cast<int>(d))) throw Error(ErrorCode::IllegalParameters);
  CoreEngines& core = cli.Work().Engines();
  ApplyRegression(core.Data(), core.Linear(), cli.Calc().State(), static_cast<int>(d));
  ListStatVariables(cli);
}

constexpr CliCommand kCommands[] = {
    {"param", ":param", Param, "sample parameters of the data buffer"},
    {"regress", ":regress DEGREE", Regress, "polynomial regression of the X-Y data (1..9)"},
};

}  // namespace

std::span<const CliCommand> SampleCommands() {
  return kCommands;
}

}  // namespace pentro
