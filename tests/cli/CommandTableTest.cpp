// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <algorithm>
#include <regex>
#include <set>
#include <string>
#include <vector>

#include "CliRunner.h"
#include "cli/CommandTable.h"

// The command table is what the program runs and what ":help", the man page and the completion
// list; the manual is written by hand and checked against it here.
namespace {

using pentro::CliCommand;
using pentro::CommandTable;
using pentro::FindCommand;

// The synopses that the command table of docs/CLI.md documents: each code span of a row's first
// cell ("`:int add`, `sub`" documents ":int add" and ":int sub").
std::vector<std::string> DocumentedSynopses(const std::string& manual) {
  std::vector<std::string> synopses;
  std::size_t at = 0;
  while ((at = manual.find("\n| `:", at)) != std::string::npos) {
    const std::size_t begin = at + 2;
    // The first cell ends at the first "|" that the table does not escape as "\|".
    std::size_t end = begin;
    while (end < manual.size() && manual[end] != '\n' &&
           !(manual[end] == '|' && manual[end - 1] != '\\'))
      ++end;
    const std::string cell = manual.substr(begin, end - begin);
    std::string word;
    for (std::size_t open = cell.find('`'); open != std::string::npos;
         open = cell.find('`', open)) {
      const std::size_t close = cell.find('`', open + 1);
      std::string span =
          std::regex_replace(cell.substr(open + 1, close - open - 1), std::regex(R"(\\\|)"), "|");
      if (span[0] == ':')
        word = span.substr(0, span.find(' '));
      else
        span = word + ' ' + span;
      synopses.push_back(span);
      open = close + 1;
    }
    at = end;
  }
  return synopses;
}

TEST(CommandTable, TheManualDocumentsEveryCommandWithItsSynopsisAndNoOther) {
  const std::vector<std::string> documented =
      DocumentedSynopses(cli_test::ReadFile(PENTRO_SOURCE_DIR "/docs/CLI.md"));
  ASSERT_FALSE(documented.empty()) << "no command table in docs/CLI.md";
  std::set<std::string> table;
  for (const CliCommand& command : CommandTable())
    if (!command.synopsis.empty()) table.insert(std::string(command.synopsis));
  for (const std::string& synopsis : table)
    EXPECT_EQ(std::count(documented.begin(), documented.end(), synopsis), 1)
        << synopsis << " documented once in docs/CLI.md";
  for (const std::string& synopsis : documented)
    EXPECT_TRUE(table.contains(synopsis)) << synopsis << " of docs/CLI.md is no command";
}

TEST(CommandTable, EachCommandIsSelectedByItsWordsAndWrittenWithThem) {
  for (const CliCommand& command : CommandTable()) {
    // Two rows of one name would leave the second unreachable.
    EXPECT_EQ(FindCommand(std::string(command.name) + " 1").command, &command) << command.name;
    if (!command.synopsis.empty()) {
      EXPECT_TRUE(command.synopsis.starts_with(":" + std::string(command.name) + " ") ||
                  command.synopsis == ":" + std::string(command.name))
          << command.synopsis;
    }
  }
}

TEST(CommandTable, EveryCommandThatHelpMentionsExists) {
  const std::string help = cli_test::Cli("':help'").out;
  ASSERT_EQ(help, pentro::HelpText());
  const std::regex mention(R"(:([a-z?]+))");
  int mentions = 0;
  for (auto m = std::sregex_iterator(help.begin(), help.end(), mention);
       m != std::sregex_iterator(); ++m, ++mentions)
    EXPECT_NE(FindCommand((*m)[1].str()).command, nullptr) << (*m)[0];
  EXPECT_GT(mentions, 0);
}

}  // namespace
