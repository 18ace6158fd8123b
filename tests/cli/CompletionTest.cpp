// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "CliRunner.h"

// The bash completion that the build makes for the installed program, run by bash as it would
// run it on Tab.
namespace {

class Completion : public ::testing::Test {
 protected:
  void SetUp() override {
    dir_ = ::testing::TempDir() + "pentro_completion_" + std::to_string(getpid()) + "/";
    std::filesystem::create_directories(dir_);
    std::ofstream(dir_ + "work.pnvc") << "1\n";
    std::ofstream(dir_ + "wide.txt") << "1\n";
  }
  void TearDown() override { std::filesystem::remove_all(dir_); }

  // What Tab offers after the words (the last one being completed), one a line, sorted.
  std::string Offered(const std::string& words) {
    const std::string script = dir_ + "complete.sh";
    std::ofstream(script) << "source '" << kCompletion << "'\n"
                          << "COMP_WORDS=(pentrovane-cli " << words << ")\n"
                          << "COMP_CWORD=$((${#COMP_WORDS[@]} - 1))\n"
                          << "COMP_LINE=\"${COMP_WORDS[*]}\"\nCOMP_POINT=${#COMP_LINE}\n"
                          << "_pentrovane_cli\nprintf '%s\\n' \"${COMPREPLY[@]}\" | sort\n";
    const std::string out = dir_ + "offered";
    const std::string command = "cd '" + dir_ + "' && bash '" + script + "' >'" + out + "' 2>&1";
    EXPECT_EQ(std::system(command.c_str()), 0) << words;
    return cli_test::ReadFile(out);
  }

  const std::string kCompletion =
      std::filesystem::path(PENTRO_CLI_PATH).parent_path().string() + "/share/pentrovane-cli.bash";
  std::string dir_;
};

TEST_F(Completion, OffersFileNamesAfterTheOptionsThatTakeThem) {
  ASSERT_TRUE(std::filesystem::exists(kCompletion)) << kCompletion;
  EXPECT_EQ(Offered("-f w"), "wide.txt\nwork.pnvc\n");
  EXPECT_EQ(Offered("--deg -f wo"), "work.pnvc\n");
  EXPECT_EQ(Offered("-f work.pnvc -f wi"), "wide.txt\n");
  EXPECT_EQ(Offered("--status wo"), "work.pnvc\n");
  // After -f and its file the options go on.
  EXPECT_EQ(Offered("-f work.pnvc --q"), "--quiet\n");
  EXPECT_EQ(Offered("--no"), "--no-history\n");
  // A LINE ends the options: a word after it is no option, nor a file name.
  EXPECT_EQ(Offered("1+1 w"), "\n");
}

}  // namespace
