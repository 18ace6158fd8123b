// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <regex>
#include <string>

#include "CliRunner.h"

// Files of lines run with -f, in the order of the command line, and comments, which every kind
// of input skips.
namespace {

using cli_test::Cli;

class ScriptCli : public ::testing::Test {
 protected:
  void SetUp() override {
    dir_ = ::testing::TempDir() + "pentro_script_" + std::to_string(getpid()) + "/";
    std::filesystem::create_directories(dir_);
  }
  void TearDown() override { std::filesystem::remove_all(dir_); }

  // Writes a file of lines into the test's folder and gives its path.
  std::string File(const std::string& name, const std::string& text) {
    std::ofstream(dir_ + name, std::ios::binary) << text;
    return dir_ + name;
  }

  std::string dir_;
};

TEST_F(ScriptCli, FilesRunInTheOrderOfTheCommandLineWithTheOtherLines) {
  const std::string setup = File("setup.pnvc", "A = 2\r\n:def pw t*t\r\n");
  const std::string main = File("main.pnvc", "pw(A)\nB = A+1");  // no line end at the end
  struct Case {
    std::string args;
    std::string input;
    std::string out;
  };
  const Case cases[] = {
      {"-f " + setup + " -f " + main, "", "A = 2\n4\nB = 3\n"},
      {"-f " + setup + " -e 'A = 5' -f " + main + " 'B*2'", "", "A = 2\nA = 5\n25\nB = 6\n12\n"},
      // "-f -" is standard input, where it stands.
      {"-f " + setup + " -f - -e B", "B = A*10\n", "A = 2\nB = 20\n20\n"},
      // A file name is a LINE unless -f comes before it.
      {"-f " + setup + " -e 'A = 3' -f " + main + " 'A'", "", "A = 2\nA = 3\n9\nB = 4\n3\n"},
      // :quit in a file ends the whole session.
      {"-f " + File("quit.pnvc", "1\n:quit\n2\n") + " 3", "", "1\n"},
  };
  for (const Case& c : cases) {
    const auto r = Cli(c.args, c.input);
    EXPECT_EQ(r.out, c.out) << c.args;
    EXPECT_EQ(r.err, "") << c.args;
    EXPECT_EQ(r.status, 0) << c.args;
  }
  EXPECT_EQ(Cli("-f").status, 2);
  EXPECT_EQ(Cli("-f ''").status, 2);
}

TEST_F(ScriptCli, ALineWhoseFirstCharacterIsAHashIsACommentEverywhere) {
  const std::string script = File("s.pnvc",
                                  "#!/usr/bin/env -S pentrovane-cli -f\n"
                                  "# the area of a circle\n"
                                  "  \t# r in metres\n"
                                  "r = 2\n"
                                  "~*r^2\n");
  EXPECT_EQ(Cli("-f " + script).out, "R = 2\n12.56637061435917\n");  // mpmath: 4 pi
  EXPECT_EQ(Cli("", "# nothing\n1+1\n   #\n").out, "2\n");
  EXPECT_EQ(Cli("'# a LINE' '3' '  #:quit' '4'").out, "3\n4\n");
  // A comment prints nothing under --echo either, and is no expression line for f(t).
  EXPECT_EQ(Cli("--echo 't^2' '# between' ':deriv 3 0.1'").out.substr(0, 4), "t^2\n");
  const auto after = Cli("'t^2' '# between' ':deriv 3 0.1'");
  EXPECT_EQ(after.out, "6\n");
  // "#" elsewhere in a line is no comment.
  EXPECT_NE(Cli("'1 # 2'").status, 0);
}

TEST_F(ScriptCli, AScriptRunsByItsFirstLine) {
  const std::string script = File("run.pnvc", "#!/usr/bin/env -S pentrovane-cli -f\n6*7\n");
  std::filesystem::permissions(script, std::filesystem::perms::owner_all);
  const std::string bin = std::filesystem::path(PENTRO_CLI_PATH).parent_path().string();
  const std::string command = "PATH=" + bin + ":\"$PATH\" " + script + " >" + dir_ + "out 2>&1";
  EXPECT_EQ(std::system(command.c_str()), 0);
  EXPECT_EQ(cli_test::ReadFile(dir_ + "out"), "42\n");
}

TEST_F(ScriptCli, QuietPrintsTheValuesOfResultsAlone) {
  struct Case {
    std::string args;
    std::string out;
  };
  const Case cases[] = {
      {"'A = -2' 'B = 3' '1/4'", "-2\n3\n0.25\n"},
      {"--precise 'A = -2' '1/4'", "-2.00000000000000000000E+00\n2.50000000000000000000E-01\n"},
      {"--format fixed:2 'Q = 1/3'", "0.33\n"},
      {"':roots 2 -3 1' ':roots 1 0 1'", "2\n1\n0 + 1i\n0 - 1i\n"},
      {"':mat size 2' ':mat set a 1 2 3 4' ':mat inv a = b' ':mat det a = D'",
       "-2  1\n1.5  -0.5\n-2\n"},
      // Notes of commands are left out; what was asked for is listed.
      {"'2' ':plot " + dir_ + "q.svg 0 1' ':data set 1 4 5' ':data show'", "2\n1: 4 5\n"},
  };
  for (const Case& c : cases) {
    const auto r = Cli("--quiet " + c.args);
    EXPECT_EQ(r.out, c.out) << c.args;
  }
  // A listing of results is the same without the names.
  const std::string param = "':data set 1 1 2' ':data set 2 3 5' ':param'";
  const std::string named = Cli(param).out;
  ASSERT_NE(named.find("nn = 2\n"), std::string::npos);
  EXPECT_EQ(Cli("--quiet " + param).out,
            std::regex_replace(named, std::regex("(^|\n)[a-z0-9]+ = "), "$1"));
  const auto failed = Cli("--quiet '1/0'");
  EXPECT_EQ(failed.err, "1/0\n   ^\nArithmetic error in \"/\"\n");
}

}  // namespace
