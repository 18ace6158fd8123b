// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "CliRunner.h"

// Every way a line can fail ends in the same report on standard error: the message alone, or,
// for a failure at a place in a text, with that text and a caret under the place. A line of a
// file or of standard input is named by its place first, as compilers name theirs; the lines
// after it still run, and the exit status tells that one failed.
namespace {

using cli_test::Cli;

TEST(ErrorReport, EveryFailureIsReportedOnceAndTheNextLineRuns) {
  struct Case {
    const char* lines;
    const char* err;
  };
  const Case cases[] = {
      // A usage, an unknown word, a command given words it does not take: the message alone.
      {":integ 0 1", "<stdin>:1: usage: :integ LOWER UPPER ACCURACY (each field an expression)\n"},
      {":roots 1 2 3 4 5 6",
       "<stdin>:1: usage: :roots C0 C1 [C2 [C3 [C4]]] (coefficients of t^0 .. t^4)\n"},
      {":load", "<stdin>:1: usage: :load FILE\n"},
      {":bogus", "<stdin>:1: unknown command :bogus (:help lists the commands)\n"},
      {":deg now", "<stdin>:1: unknown command :deg (:help lists the commands)\n"},
      {":int sto 1 2",
       "<stdin>:1: usage: :int [enter N ... | add | sub | mul | div | mod | and | or | xor | not | "
       "neg |\n"
       "            shr N | shl N | ror N | rol N | on N | off N | pop | swap | clear |\n"
       "            sto R | rcl R | show [bin|oct|dec|hex] | base bin|oct|dec|hex |\n"
       "            bits 8|16|32 | signed | unsigned]\n"},
      // A catalogue error, or a fault of the integer engine, of a command: the message alone.
      {":mat size 1", "<stdin>:1: Matrix/vector size mismatch\n"},
      {":mat size 2\n:mat a + b = c d", "<stdin>:2: Illegal sequence\n"},
      {":int enter 5 0\n:int div", "<stdin>:2: Division by zero\n"},
      {"sin t\n:plot p.svg 1 0",
       "<stdin>:1: Undefined variable \"t\"\nsin t\n     ^\n<stdin>:2: Illegal plot limits\n"},
      // A message of several lines.
      {"1\n:convert length mil km",
       "<stdin>:2: \"mil\" is ambiguous; it may stand for:\n  miles\n  miles (naut)\n  "
       "millimeters\n"},
      // An error at a place: in the line, in a field of a command, in a body, in the previous
      // line taken as f(t).
      {"1 = 2", "<stdin>:1: Illegal symbol\n1 = 2\n  ^\n"},
      {":integ 0 1+ 1", "<stdin>:1: Incomplete expression\n1+\n  ^\n"},
      {":data insert 1 ? 2/0", "<stdin>:1: Arithmetic error in \"/\"\n2/0\n   ^\n"},
      {":def fa t+", "<stdin>:1: Incomplete expression\nt+\n  ^\n"},
      {"1+\n:zero 0 1 1E-9",
       "<stdin>:1: Incomplete expression\n1+\n  ^\n<stdin>:2: Incomplete expression\n1+\n  ^\n"},
      {"1/\n:data eval all-x",
       "<stdin>:1: Incomplete expression\n1/\n  ^\n<stdin>:2: Incomplete expression\n1/\n  ^\n"},
  };
  for (const Case& c : cases) {
    const auto r = Cli("", std::string(c.lines) + "\n1+1\n");
    EXPECT_EQ(r.err, c.err) << c.lines;
    ASSERT_GE(r.out.size(), 2u) << c.lines;
    EXPECT_EQ(r.out.substr(r.out.size() - 2), "2\n") << c.lines;
    EXPECT_EQ(r.status, 1) << c.lines;
  }
}

// Only the lines of files and of standard input have a place; a LINE argument is reported as it
// is at the prompt, its text and caret above the message.
TEST(ErrorReport, TheLinesOfFilesAndOfStandardInputAreNamedByTheirPlaces) {
  const std::string dir = ::testing::TempDir() + "pentro_report_" + std::to_string(getpid());
  std::filesystem::create_directories(dir);
  const std::string file = dir + "/work.pnvc";
  std::ofstream(file) << "# two lines fail\n1+1\n\n1/0\n:bogus\n";
  struct Case {
    std::string args;
    std::string input;
    std::string out;
    std::string err;
  };
  const Case cases[] = {
      {"'1/0' ':bogus'", "", "",
       "1/0\n   ^\nArithmetic error in \"/\"\nunknown command :bogus (:help lists the commands)\n"},
      {"-f " + file, "", "2\n",
       file + ":4: Arithmetic error in \"/\"\n1/0\n   ^\n" + file +
           ":5: unknown command :bogus (:help lists the commands)\n"},
      // Standard input by "-f -", between other lines, and by itself.
      {"-e 3 -f - 4", "\n2^\n", "3\n4\n", "<stdin>:2: Incomplete expression\n2^\n  ^\n"},
      {"", "5\n2^\n", "5\n", "<stdin>:2: Incomplete expression\n2^\n  ^\n"},
      // A file that cannot be read fails, and the lines after it run.
      {"-f " + dir + "/missing -e 6", "", "6\n",
       "pentrovane-cli: " + dir + "/missing: No such file or directory\n"},
      {"-f " + dir + " -e 7", "", "7\n", "pentrovane-cli: " + dir + ": Is a directory\n"},
  };
  for (const Case& c : cases) {
    const auto r = Cli(c.args, c.input);
    EXPECT_EQ(r.out, c.out) << c.args;
    EXPECT_EQ(r.err, c.err) << c.args;
    EXPECT_EQ(r.status, 1) << c.args;
  }
  std::filesystem::remove_all(dir);
}

// A word that is a form of a command may be quoted, as its arguments may.
TEST(ErrorReport, AQuotedFormWordSelectsItsForm) {
  EXPECT_EQ(Cli("':int \"enter\" 7' ':int show'").out, "0000 0007\n0000 0007\n");
  const auto r = Cli("':data \"bogus\"'");
  EXPECT_EQ(r.err.substr(0, 12), "usage: :data");
  EXPECT_EQ(r.status, 1);
}

}  // namespace
