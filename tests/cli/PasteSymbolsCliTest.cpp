// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <string>

#include "CliRunner.h"

namespace {

using cli_test::Cli;
using cli_test::CliRun;

// Every symbol that the help says a line may hold, on a line of its own and between operands.
// Reference values: the products and quotients by hand; pi from mpmath, 16 digits.
TEST(PasteSymbolsCli, EverySymbolOfTheHelpIsReadAlone) {
  struct Case {
    const char* line;  // UTF-8
    const char* shown;
  };
  const Case cases[] = {
      {"2\u00b73", "6"},                          // middle dot between numbers: a product
      {"2 \u00b7 3", "6"},                        // with blanks around it
      {"(1+1)\u00b73", "6"},                      // after a parenthesis
      {"2\u00b7\u03c0", "6.283185307179586"},     // before a constant, as the program shows 2pi
      {"1/2\u00b7\u03c0", "0.1591549430918953"},  // the shown implicit product binds as one
      {"1/2\u00b73", "1.5"},                      // a written product binds as "*"
      {"2\u00d73", "6"},
      {"6\u00f73", "2"},
      {"5\u22123", "2"},
      {"\u22123", "-3"},
      {"\u03c0", "3.141592653589793"},
      {"3\u00b2", "9"},
      {"2\u00b3", "8"},
      {"180\u00b0", "3.141592653589793"},
      {"--deg 1\u00b030\u2032", "1.5"},
      {"--deg 1\u2033*3600", "1"},
  };
  for (const Case& c : cases) {
    std::string line = c.line;
    std::string options;
    if (line.rfind("--", 0) == 0) {
      options = line.substr(0, line.find(' ') + 1);
      line.erase(0, options.size());
    }
    const CliRun r = Cli(options + "'" + line + "'");
    EXPECT_EQ(r.out, std::string(c.shown) + "\n") << c.line << "\n" << r.err;
    EXPECT_EQ(r.status, 0) << c.line;
  }
}

// A dot before a name or a parenthesis reads as the implicit product that the program shows
// there, so a line copied from it gives the same value (1/2x is 1/(2x)).
TEST(PasteSymbolsCli, ADotBeforeANameKeepsTheImplicitProduct) {
  EXPECT_EQ(Cli("'X=4' '1/2X' '1/2\u00b7X' '1/2\u00b7(X)' '2\u00b7sin 0'").out,
            "X = 4\n0.125\n0.125\n0.125\n0\n");
}

}  // namespace
