// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/HistoryFile.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

// The history file of the prompt: where it is, and how lines are added to it.
namespace {

using pentro::AppendHistory;
using pentro::HistoryPath;
using pentro::LoadHistory;

TEST(HistoryFile, LivesUnderTheStateHomeOfTheUser) {
  struct Case {
    const char* xdgStateHome;
    const char* home;
    const char* path;  // nullptr: none
  };
  const Case cases[] = {
      {"/s", "/h", "/s/pentrovane/history"},
      {nullptr, "/h", "/h/.local/state/pentrovane/history"},
      {"", "/h", "/h/.local/state/pentrovane/history"},
      {"relative/state", "/h", "/h/.local/state/pentrovane/history"},  // only an absolute one
      {nullptr, nullptr, nullptr},
      {nullptr, "", nullptr},
  };
  for (const Case& c : cases) {
    const auto path = HistoryPath(c.xdgStateHome, c.home);
    if (c.path == nullptr)
      EXPECT_FALSE(path.has_value());
    else
      EXPECT_EQ(path, std::filesystem::path(c.path));
  }
}

TEST(HistoryFile, KeepsTheNewestThousandLinesAndMakesItsFolder) {
  const std::filesystem::path dir =
      ::testing::TempDir() + "pentro_history_" + std::to_string(getpid());
  std::filesystem::remove_all(dir);
  const std::filesystem::path file = dir / "pentrovane" / "history";
  EXPECT_TRUE(LoadHistory(file).empty());
  for (int i = 1; i <= 1003; ++i)
    ASSERT_TRUE(AppendHistory(file, "A = " + std::to_string(i))) << i;
  // Lines with what the file format must escape come back as they were.
  ASSERT_TRUE(AppendHistory(file, "\u03C0 \\ \"x\"\t1"));
  const std::vector<std::string> lines = LoadHistory(file);
  ASSERT_EQ(lines.size(), 1000u);
  EXPECT_EQ(lines.front(), "A = 5");
  EXPECT_EQ(lines[998], "A = 1003");
  EXPECT_EQ(lines.back(), "\u03C0 \\ \"x\"\t1");
  // Nothing but the file is left in its folder.
  int entries = 0;
  for ([[maybe_unused]] const auto& entry : std::filesystem::directory_iterator(dir / "pentrovane"))
    ++entries;
  EXPECT_EQ(entries, 1);
  // A temporary file an append that was killed left behind is removed by the next append; one
  // that another session is writing now (a young one) and other names stay.
  const std::filesystem::path folder = dir / "pentrovane";
  const auto old = std::filesystem::file_time_type::clock::now() - std::chrono::hours(1);
  for (const char* name : {"history.a1B2c3", "history.Zz9yX8", "history.young1", "notes.a1B2c3"}) {
    std::ofstream(folder / name) << "left\n";
    if (std::string(name) != "history.young1") std::filesystem::last_write_time(folder / name, old);
  }
  ASSERT_TRUE(AppendHistory(file, "B = 2"));
  EXPECT_FALSE(std::filesystem::exists(folder / "history.a1B2c3"));
  EXPECT_FALSE(std::filesystem::exists(folder / "history.Zz9yX8"));
  EXPECT_TRUE(std::filesystem::exists(folder / "history.young1"));
  EXPECT_TRUE(std::filesystem::exists(folder / "notes.a1B2c3"));
  EXPECT_EQ(LoadHistory(file).back(), "B = 2");
  // A folder that cannot be made fails the append, and nothing else.
  EXPECT_FALSE(AppendHistory(file / "below" / "history", "1"));
  std::filesystem::remove_all(dir);
}

}  // namespace
