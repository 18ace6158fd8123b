// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <vector>

#include "../support/TempDirFixture.h"
#include "base/FileLock.h"
#include "base/FileReplace.h"

// The status file's lock within one process: each take opens the lock file anew, so a second
// take meets the first as another program would (tests/cli runs two programs).
namespace pentro {
namespace {

// Checks that a status file's lock has one holder at a time, lasts as long as its owner, and is
// shared by all the tested spellings of the file's path. The tests work on paths in the fixture's
// directory and mostly hold one lock while trying for a second, so the order in which the lock
// objects are destroyed matters.
class FileLockTest : public TempDirFixture {
 protected:
  FileLockTest() : TempDirFixture("pentro-lock-") {}
  std::filesystem::path File() const { return dir_ / "work.pnv"; }
};

TEST_F(FileLockTest, OneOwnerAtATimeAndTheLockFileGoesWithTheOwner) {
  {
    std::optional<FileLock> first = FileLock::TryTake(File());
    ASSERT_TRUE(first);
    EXPECT_TRUE(std::filesystem::exists(dir_ / "work.pnv.lock"));
    EXPECT_FALSE(FileLock::TryTake(File()));
    // Moving the lock keeps it held.
    FileLock moved = std::move(*first);
    // Destroys the moved-from lock, which must neither release the lock nor delete the lock file
    // that the new owner still relies on.
    first.reset();
    EXPECT_FALSE(FileLock::TryTake(File()));
  }
  EXPECT_FALSE(std::filesystem::exists(dir_ / "work.pnv.lock"));
  EXPECT_TRUE(FileLock::TryTake(File()));
}

TEST_F(FileLockTest, TheLockSurvivesTheStatusFileBeingReplaced) {
  const std::vector<std::uint8_t> bytes{1, 2, 3};
  ASSERT_FALSE(ReplaceFileContents(File(), bytes));
  std::optional<FileLock> held = FileLock::TryTake(File());
  ASSERT_TRUE(held);
  // Replacing the contents while the lock is held must not free it, as could happen if the lock
  // were tied to the status file itself. A false result from the call is the success case here.
  ASSERT_FALSE(ReplaceFileContents(File(), bytes));
  ASSERT_FALSE(ReplaceFileContents(File(), bytes));
  EXPECT_FALSE(FileLock::TryTake(File()));
}

TEST_F(FileLockTest, AWaitEndsAtItsDeadlineOrWhenToldToGiveUp) {
  std::optional<FileLock> held = FileLock::TryTake(File());
  ASSERT_TRUE(held);
  const auto started = std::chrono::steady_clock::now();
  EXPECT_FALSE(FileLock::Take(File(), std::chrono::milliseconds(200)));
  EXPECT_GE(std::chrono::steady_clock::now() - started, std::chrono::milliseconds(200));
  int asked = 0;
  // With a deadline an hour away, only the callback can end this wait: it answers false twice and
  // true the third time, so the count also shows that it is not asked again.
  EXPECT_FALSE(FileLock::Take(File(), std::chrono::hours(1), [&asked] { return ++asked == 3; }));
  EXPECT_EQ(asked, 3);
  held.reset();
  EXPECT_TRUE(FileLock::Take(File(), std::chrono::hours(1)));
}

TEST_F(FileLockTest, NamesOfOneFileShareItsLock) {
  std::filesystem::create_directories(dir_ / "sub");
  // The file work.pnv is never created in this test, so both links dangle, and the names must
  // still resolve to one lock file. The chain goes from chain.pnv through link.pnv to work.pnv.
  std::filesystem::create_symlink("work.pnv", dir_ / "link.pnv");
  std::filesystem::create_symlink("link.pnv", dir_ / "chain.pnv");
  std::filesystem::create_directory_symlink(".", dir_ / "here");
  for (const std::filesystem::path& name :
       {dir_ / "link.pnv", dir_ / "chain.pnv", dir_ / "sub" / ".." / "work.pnv",
        dir_ / "here" / "work.pnv"}) {
    SCOPED_TRACE(name.string());
    EXPECT_EQ(FileLock::LockFileOf(name), FileLock::LockFileOf(File()));
  }
  std::optional<FileLock> held = FileLock::TryTake(dir_ / "chain.pnv");
  ASSERT_TRUE(held);
  EXPECT_FALSE(FileLock::TryTake(File()));
  // Guards against a lock name that ignores the file, which would satisfy all the equalities
  // above.
  EXPECT_NE(FileLock::LockFileOf(dir_ / "other.pnv"), FileLock::LockFileOf(File()));
}

// A lock is still handed out when its folder does not exist, and the attempt must not create that
// folder.
TEST_F(FileLockTest, AFolderWhereNoLockFileCanBeMadeHindersNothing) {
  // The save there fails on its own, with its message.
  EXPECT_TRUE(FileLock::TryTake(dir_ / "missing" / "work.pnv"));
  EXPECT_FALSE(std::filesystem::exists(dir_ / "missing"));
}

}  // namespace
}  // namespace pentro
