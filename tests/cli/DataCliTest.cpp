// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdio>
#include <fstream>
#include <string>

#include "CliRunner.h"

namespace {

using cli_test::Cli;

// Drives the ":data" commands through Cli() and compares what ":data show" prints or which message
// a wrong command gives. The buffer is empty at the start of each run, so every case lists all the
// commands it needs, in order. The load test also writes two small files for the program to read
// and removes them at the end.
TEST(DataCli, EditingCommandsChangeThePointsAsTheEditorDoes) {
  struct Case {
    const char* commands;
    const char* shown;
  };
  // A bad value is shown as "?" and sorts last, taking its partner along: (3, 1), (?, 2), (1, 3)
  // become (1, 3), (3, 1), (?, 2).
  const Case cases[] = {
      // The program's buffer starts in X-Y mode; set appends at count + 1, Y bad unless given.
      {"':data set 1 2*3' ':data set 2 1/4 5' ':data show'", "1: 6 ?\n2: .25 5\n"},
      {"':data insert 1 3 ?' ':data insert 1 1 10' ':data insert 3 2' ':data show'",
       "1: 1 10\n2: 3 ?\n3: 2 ?\n"},
      // Values are expressions: a, b and c are 1, 2 and 3.
      {"':data set 1 3 a' ':data set 2 ? b' ':data set 3 1 c' ':data sort' ':data show'",
       "1: 1 3\n2: 3 1\n3: ? 2\n"},
      {"':data set 1 3 1' ':data set 2 2 2' ':data sort y' ':data swap' ':data show 2 2'",
       "2: 2 2\n"},
      {"':data set 1 1 1' ':data set 2 ? 2' ':data set 3 3 3' ':data delete 1' ':data show'",
       "1: ? 2\n2: 3 3\n"},
      {"':data mode x' ':data set 1 1/3' ':data show'", "1: .33333333333333333334\n"},
  };
  for (const Case& c : cases) {
    const auto r = Cli(std::string("'a = 1' 'b = 2' 'c = 3' ") + c.commands);
    EXPECT_EQ(r.err, "") << c.commands;
    // Skips what the three assignments print. "C = 3\n" has 6 characters, so the comparison starts
    // right after it.
    EXPECT_EQ(r.out.substr(r.out.find("C = 3\n") + 6), c.shown) << c.commands;
  }
}

TEST(DataCli, PurgeAndModeTellWhatTheyDropped) {
  const auto purged = Cli("':data size 3' ':data set 2 5 6' ':data purge' ':data show'");
  // Size 3 makes three bad points and set fills the second, so points 1 and 3 go and the one that
  // is left becomes number 1.
  EXPECT_EQ(purged.out, "2 bad points purged, 1 point\n1: 5 6\n");
  const auto switched =
      Cli("':data mode x' ':data size 5000' ':data mode xy' ':data mode x' ':data show 3200 3200'");
  // X-Y mode holds 3200 points, so 5000 - 3200 = 1800 are dropped. Going back to X mode does not
  // bring them back, and point 3200 is now the last.
  EXPECT_EQ(switched.out, "1800 points beyond the capacity dropped\n3200: ?\n");
  EXPECT_EQ(Cli("':data size 3' ':data clear' ':data show'").out, "");
}

// Loading replaces the points, as the data editor's "Yes" to clearing the buffer first does, or
// adds them with "append", its "No"; both tell how many points there are now.
TEST(DataCli, LoadReplacesOrAppendsThePointsAndTellsHowManyThereAre) {
  // The process id keeps test processes that run at the same time from sharing files.
  const std::string base = ::testing::TempDir() + "pentro_load_" + std::to_string(getpid());
  const std::string xy = base + ".xy";
  const std::string x = base + ".x";
  // The unnamed stream is closed at the end of the statement, so the file is complete before the
  // program opens it.
  std::ofstream(xy) << "1 2\n3 4\n";
  std::ofstream(x) << "7\n";
  struct Case {
    std::string commands;
    std::string out;
  };
  // Loading the same file twice leaves 2 points, not 4, while "append" puts its 2 behind the one
  // already there and tells the total, 3.
  const Case cases[] = {
      {"':data load " + xy + "' ':data load " + xy + "' ':data show'",
       "2 points\n2 points\n1: 1 2\n2: 3 4\n"},
      {"':data set 1 9 9' ':data load " + xy + " append' ':data show'",
       "3 points\n1: 9 9\n2: 1 2\n3: 3 4\n"},
      {"':data load " + x + "' ':data show'", "1 point\n1: 7\n"},
      // The mode follows the file; a file that cannot be opened changes nothing.
      {"':data load " + xy + "' ':data load " + base + "-missing.x' ':data show'",
       "2 points\n1: 1 2\n2: 3 4\n"},
  };
  for (const Case& c : cases)
    EXPECT_EQ(Cli(c.commands).out, c.out) << c.commands;
  // A word other than "append" after the file brings up the usage text.
  EXPECT_NE(Cli("':data load " + xy + " add'").err.find("usage: :data load FILE [append]"),
            std::string::npos);
  std::remove(xy.c_str());
  std::remove(x.c_str());
}

TEST(DataCli, ErrorsAreTheCataloguesMessages) {
  struct Case {
    const char* commands;
    const char* message;
  };
  // With an empty buffer, set accepts only index 1, so 2 is refused, and there is nothing to
  // delete or show. X mode has no Y to set or swap, and 3200 points fill the buffer in X-Y mode.
  const Case cases[] = {
      {"':data set 2 1'", "Illegal index"},
      {"':data delete 1'", "Illegal index"},
      {"':data set 1.5 1'", "Illegal index"},
      {"':data show 1 2'", "Illegal index"},
      {"':data mode x' ':data set 1 1 2'", "Wrong statistical mode"},
      {"':data mode x' ':data swap'", "Wrong statistical mode"},
      {"':data size 3200' ':data insert 1 1'", "Data buffer full"},
      {"':data set 1 1+'", "Incomplete expression"},
      {"':data mode z'", "usage: :data"},
  };
  for (const Case& c : cases) {
    const auto r = Cli(c.commands);
    // The message is searched for, since a failing expression also shows its line and a caret.
    EXPECT_NE(r.err.find(c.message), std::string::npos) << c.commands << "\n" << r.err;
    // A wrong command gives 1 even when the answer is a usage text; 2 is for the program's own
    // options.
    EXPECT_EQ(r.status, 1) << c.commands;
  }
}

}  // namespace
