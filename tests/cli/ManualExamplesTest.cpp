// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <regex>
#include <filesystem>
#include <string>
#include <vector>

#include "CliRunner.h"

// The examples of docs/CLI.md are run as they are written, and show what the program prints.
namespace {

// One "$ COMMAND" of an example block and the lines that follow it: what it prints on standard
// output and standard error together.
struct Example {
  std::string command;
  std::string shown;
};

// The examples of the manual's code blocks, block after block; a block whose first line is no
// "$ " command (a synopsis) is none. A command whose line ends in "\" goes on in the next.
std::vector<std::vector<Example>> ManualExamples(const std::string& manual) {
  std::vector<std::vector<Example>> blocks;
  std::vector<Example>* block = nullptr;
  bool inside = false;
  bool continued = false;
  std::size_t begin = 0;
  while (begin < manual.size()) {
    const std::size_t end = std::min(manual.find('\n', begin), manual.size());
    const std::string line = manual.substr(begin, end - begin);
    begin = end + 1;
    if (line.starts_with("```")) {
      inside = !inside;
      block = nullptr;
      continue;
    }
    if (!inside) continue;
    if (continued) {
      block->back().command += "\n" + line;
    } else if (line.starts_with("$ ")) {
      if (block == nullptr) block = &blocks.emplace_back();
      block->push_back({line.substr(2), ""});
    } else if (block != nullptr) {
      block->back().shown += line + "\n";
    }
    continued = block != nullptr && line.ends_with("\\");
  }
  return blocks;
}

TEST(ManualExamples, EveryExampleOfTheManualPrintsWhatItShows) {
  const std::vector<std::vector<Example>> blocks =
      ManualExamples(cli_test::ReadFile(PENTRO_SOURCE_DIR "/docs/CLI.md"));
  ASSERT_GE(blocks.size(), 4u);
  const std::string bin = std::filesystem::path(PENTRO_CLI_PATH).parent_path().string();
  for (std::size_t b = 0; b < blocks.size(); ++b) {
    // Each block runs in a folder of its own that holds the example scripts, as the folder of
    // the installed manual does, with the program on the PATH and no history of the user's.
    const std::filesystem::path dir = ::testing::TempDir() + "pentro_manual_" +
                                      std::to_string(getpid()) + "_" + std::to_string(b);
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    std::filesystem::copy(PENTRO_SOURCE_DIR "/docs/examples", dir / "examples");
    for (const Example& example : blocks[b]) {
      const std::string out = (dir / ".shown").string();
      const std::string command = "cd '" + dir.string() + "' && PATH='" + bin +
                                  "':\"$PATH\" XDG_STATE_HOME='" + dir.string() + "' sh -c '" +
                                  std::regex_replace(example.command, std::regex("'"), "'\\''") +
                                  "' >'" + out + "' 2>&1 </dev/null";
      const int status = std::system(command.c_str());
      EXPECT_TRUE(WIFEXITED(status)) << example.command;
      EXPECT_EQ(cli_test::ReadFile(out), example.shown) << example.command;
    }
    std::filesystem::remove_all(dir);
  }
}

}  // namespace
