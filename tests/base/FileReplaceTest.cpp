/*
 * Exercises ReplaceFileContents and ReadFileBytes on real files, pipes and links in the fixture's
 * folder. ReplaceFileContents reports a failure through its return value, so ASSERT_FALSE stands
 * for success, while ReadFileBytes throws. After the saves, and after the refused replacements,
 * the sorted list from Names() is compared as a whole, which also catches leftover temporaries.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "../support/ErrorCodeOf.h"
#include "../support/TempDirFixture.h"
#include "base/FileReplace.h"
#include "base/FileSystemError.h"

namespace pentro {
namespace {

namespace fs = std::filesystem;

class FileReplaceTest : public TempDirFixture {
 protected:
  FileReplaceTest() : TempDirFixture("pentro-replace-") {}

  static std::vector<std::uint8_t> Bytes(const std::string& text) {
    return std::vector<std::uint8_t>(text.begin(), text.end());
  }
  // The names in the test's folder.
  std::vector<std::string> Names() const {
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(dir_))
      names.push_back(entry.path().filename().string());
    // directory_iterator gives the entries in no fixed order, so they are sorted before being
    // compared.
    std::sort(names.begin(), names.end());
    return names;
  }
};

TEST_F(FileReplaceTest, APipeOrALinkToOneIsNeverReplaced) {
  const fs::path pipe = dir_ / "pipe";
  ASSERT_EQ(::mkfifo(pipe.c_str(), 0600), 0);
  fs::create_symlink(pipe, dir_ / "link.pnv");
  for (const fs::path& path : {pipe, dir_ / "link.pnv"}) {
    const auto fault = ReplaceFileContents(path, Bytes("data"));
    ASSERT_TRUE(fault) << path;
    EXPECT_EQ(fault->stage, FileWriteFault::Stage::NotAFile) << path;
  }
  EXPECT_TRUE(fs::is_fifo(pipe));
  // is_fifo above follows links but is_symlink does not, so this shows that the link itself was
  // left in place.
  EXPECT_TRUE(fs::is_symlink(dir_ / "link.pnv"));
  EXPECT_EQ(Names(), (std::vector<std::string>{"link.pnv", "pipe"}));
}

TEST_F(FileReplaceTest, ReadingAPipeOrADeviceFailsAtOnce) {
  const fs::path pipe = dir_ / "pipe";
  // Opening a pipe that has no writer normally blocks, and /dev/zero never ends, so a careless
  // read would hang here instead of failing.
  ASSERT_EQ(::mkfifo(pipe.c_str(), 0600), 0);
  fs::create_symlink("/dev/zero", dir_ / "zero.pnv");
  EXPECT_EQ(ErrorCodeOf([&] { ReadFileBytes(pipe, 1000); }), 54);
  EXPECT_EQ(ErrorCodeOf([&] { ReadFileBytes(dir_ / "zero.pnv", 1000); }), 54);
  EXPECT_THROW(ReadFileBytes(dir_, 1000), FileSystemError);
}

TEST_F(FileReplaceTest, TemporariesOfEndedSavesAreRemovedAndOthersKept) {
  const fs::path file = dir_ / "work.pnv";
  // A process id that no process has (beyond the kernel's limit) and one that runs (init).
  const std::vector<std::string> stale = {"work.pnv.tmp999999999-0", "work.pnv.tmp999999998-3"};
  // The second name has no process number, and the third belongs to another file's saves, whatever
  // process 5 is.
  const std::vector<std::string> kept = {"work.pnv.tmp1-0", "work.pnv.tmpx-1", "other.tmp5-1"};
  for (const std::string& name : stale)
    std::ofstream(dir_ / name) << "half";
  for (const std::string& name : kept)
    std::ofstream(dir_ / name) << "theirs";
  ASSERT_FALSE(ReplaceFileContents(file, Bytes("whole")));
  std::vector<std::string> expected = kept;
  expected.push_back("work.pnv");
  // The saved file was appended last but sorts before its temporaries, as Names() returns it.
  std::sort(expected.begin(), expected.end());
  EXPECT_EQ(Names(), expected);
  EXPECT_EQ(Contents(file), "whole");
}

TEST_F(FileReplaceTest, AReplacedFileKeepsItsPermissionsAndNoTemporaryStays) {
  const fs::path file = dir_ / "work.pnv";
  ASSERT_FALSE(ReplaceFileContents(file, Bytes("first")));
  ::chmod(file.c_str(), 0604);
  ASSERT_FALSE(ReplaceFileContents(file, Bytes("second")));
  struct stat info;
  ASSERT_EQ(::stat(file.c_str(), &info), 0);
  // The mask drops the file type bits that st_mode also holds.
  EXPECT_EQ(info.st_mode & 0777, 0604u);
  EXPECT_EQ(Contents(file), "second");
  EXPECT_EQ(Names(), std::vector<std::string>{"work.pnv"});
}

}  // namespace
}  // namespace pentro
