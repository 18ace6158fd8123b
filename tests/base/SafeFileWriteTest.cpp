// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <csignal>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "../support/TempDirFixture.h"
#include "base/SafeFileWrite.h"

namespace pentro {
namespace {

namespace fs = std::filesystem;

// Checks SafeFileWrite on real files: a write that works puts the whole new text in place and
// keeps the old permissions, and one that fails returns false and leaves the previous file as it
// was. Each test ends by counting the folder's entries, because a temporary left behind would be
// one too many.
class SafeFileWriteTest : public TempDirFixture {
 protected:
  SafeFileWriteTest() : TempDirFixture("pentro-write-") {}
};

TEST_F(SafeFileWriteTest, WritesANewFileAndReplacesAnOldOneKeepingItsPermissions) {
  const fs::path file = dir_ / "f.txt";
  ASSERT_TRUE(SafeFileWrite(file, "first\n"));
  EXPECT_EQ(Contents(file), "first\n");
  ::chmod(file.c_str(), 0640);
  ASSERT_TRUE(SafeFileWrite(file, std::string(100000, 'x')));
  EXPECT_EQ(Contents(file), std::string(100000, 'x'));
  struct stat st;
  ASSERT_EQ(::stat(file.c_str(), &st), 0);
  EXPECT_EQ(st.st_mode & 0777, 0640u);
  EXPECT_EQ(EntriesInDir(), 1);
}

TEST_F(SafeFileWriteTest, AFailingWriteKeepsThePreviousFileAndLeavesNoTemporary) {
  const fs::path file = dir_ / "f.txt";
  { std::ofstream(file) << "previous"; }
  // Writes beyond a file-size limit fail (the signal that would end the process is ignored).
  const auto previousHandler = std::signal(SIGXFSZ, SIG_IGN);
  rlimit limit{};
  ::getrlimit(RLIMIT_FSIZE, &limit);
  // Only the soft limit is lowered. An unprivileged process could not raise a lowered hard limit
  // again.
  const rlimit small{100, limit.rlim_max};
  ::setrlimit(RLIMIT_FSIZE, &small);
  // The result is kept and checked later, so that the limit and the signal handler are restored
  // first; the 100-byte limit holds for the whole process, not just this call.
  const bool written = SafeFileWrite(file, std::string(1000, 'x'));
  ::setrlimit(RLIMIT_FSIZE, &limit);
  std::signal(SIGXFSZ, previousHandler);
  EXPECT_FALSE(written);
  EXPECT_EQ(Contents(file), "previous");
  EXPECT_EQ(EntriesInDir(), 1);
}

TEST_F(SafeFileWriteTest, APathInAMissingFolderOrAFolderFails) {
  EXPECT_FALSE(SafeFileWrite(dir_ / "missing" / "f.txt", "x"));
  // A folder as the target must be refused, not replaced by a file.
  EXPECT_FALSE(SafeFileWrite(dir_, "x"));
  EXPECT_TRUE(fs::is_directory(dir_));
  EXPECT_EQ(EntriesInDir(), 0);
}

}  // namespace
}  // namespace pentro
