// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <regex>
#include <string>

#include "CliRunner.h"

// The command line of pentrovane-cli as other Unix tools read theirs.
namespace {

using cli_test::Cli;
using cli_test::CliRun;

TEST(CliOptions, OptionsEndAtTheFirstLineOrAtTheDoubleDash) {
  struct Case {
    const char* args;
    const char* out;
    int status;
  };
  const Case cases[] = {
      {"--deg 'sin 30' --rad 'sin 30'", "0.5\n0.5\n", 1},  // "--rad" is a line, and fails
      {"2 --2", "2\n", 1},                                 // "--2" is computed, and fails
      {"-- --deg", "", 1},
      {"--deg -- 'asin 1'", "90\n", 0},
      {"-e 1+1 --deg -e 'asin 1'", "2\n90\n", 0},  // -e does not end the options
      {"-e 2 3", "2\n3\n", 0},
      {"'-2+3'", "1\n", 0},  // a minus sign is no option
      {"1 --bogus", "1\n", 1},
      {"--format=fixed:2 --status= 1", "", 2},
      {"-e", "", 2},
      {"--status", "", 2},
      {"--format", "", 2},
      {"--bogus 1", "", 2},
  };
  for (const Case& c : cases) {
    const CliRun r = Cli(c.args);
    EXPECT_EQ(r.out, c.out) << c.args;
    EXPECT_EQ(r.status, c.status) << c.args;
  }
  EXPECT_NE(Cli("2 --2").err.find("--2\n ^\nIllegal sequence"), std::string::npos);
  EXPECT_EQ(Cli("--format=fixed:2 1/3").out, "0.33\n");
}

TEST(CliOptions, HelpAndVersionPrintAndEndWithoutComputing) {
  const CliRun help = Cli("--help 1/0");
  EXPECT_EQ(help.status, 0);
  EXPECT_EQ(help.err, "");
  for (const char* option : {"--deg", "--rad", "--format", "--precise", "--echo", "--status",
                             "-e EXPR", "--version", "--"})
    EXPECT_NE(help.out.find(option), std::string::npos) << option;
  const CliRun version = Cli("--version");
  EXPECT_EQ(version.out, "pentrovane-cli 1.42\n");
  EXPECT_EQ(version.status, 0);
  // After a LINE, --help is a line.
  EXPECT_EQ(Cli("1 --help").status, 1);
}

TEST(CliOptions, EveryOptionOfTheHelpIsInTheManualAndTheManPage) {
  const std::string manual = cli_test::ReadFile(PENTRO_SOURCE_DIR "/docs/CLI.md");
  const std::string page = cli_test::ReadFile(PENTRO_SOURCE_DIR "/docs/man/pentrovane-cli.1.scd");
  const std::string help = Cli("--help").out;
  // The options are the words that begin the lines of the help's option list.
  const std::regex option(R"(\n  (-[-a-z]*))");
  int count = 0;
  for (auto m = std::sregex_iterator(help.begin(), help.end(), option); m != std::sregex_iterator();
       ++m, ++count) {
    const std::string name = (*m)[1];
    EXPECT_NE(manual.find("`" + name), std::string::npos) << name << " in docs/CLI.md";
    EXPECT_NE(page.find("*" + name), std::string::npos) << name << " in the man page";
  }
  EXPECT_GE(count, 9);
}

TEST(CliOptions, StandardInputIsReadWhenNoLineIsGiven) {
  EXPECT_EQ(Cli("--deg", "sin 30\n--2\n").out, "0.5\n");
  EXPECT_EQ(Cli("--deg", "sin 30\n--2\n").status, 1);
  EXPECT_EQ(Cli("-e 5", "6\n").out, "5\n");  // lines given: standard input is not read
}

TEST(CliOptions, ConstantsAndUnitsAreNamedByAnUnambiguousPrefix) {
  // CODATA 2018 and the light year of 9460730472580800 m, both exact.
  EXPECT_EQ(Cli("':const planck'").out, "6.62607015E-34\n");
  EXPECT_EQ(Cli("':const \"speed of light\"'").out, "2.99792458E+08\n");
  EXPECT_EQ(Cli("'1' ':convert len \"light y\" kilom'").out, "1\n9.4607304725808E+12\n");
  EXPECT_EQ(Cli("'100' ':convert temp celsius fahr'").out, "100\n212\n");
  const CliRun constant = Cli("':const electron'");
  EXPECT_EQ(constant.status, 1);
  EXPECT_EQ(constant.err,
            "\"electron\" is ambiguous; it may stand for:\n  Electron charge [C]\n"
            "  Electron mass [kg]\n");
  const CliRun unit = Cli("'1' ':convert length mil km'");
  EXPECT_EQ(unit.out, "1\n");
  EXPECT_EQ(unit.err,
            "\"mil\" is ambiguous; it may stand for:\n  miles\n  miles (naut)\n  millimeters\n");
  EXPECT_NE(Cli("'1' ':convert p pascals bars'").err.find("  Power\n  Pressure\n"),
            std::string::npos);
}

}  // namespace
