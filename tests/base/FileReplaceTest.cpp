// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <filesystem>
#include <fstream>
#include <string>
#include <utility>
#include <vector>

#include "../support/ErrorCodeOf.h"
#include "../support/TempDirFixture.h"
#include "base/FileReplace.h"
#include "base/FileSystemError.h"

namespace pentro {
namespace {

namespace fs = std::filesystem;

// Runs ReplaceFileContents and ReadFileBytes against real pipes, devices, links and leftover
// temporaries in the fixture's folder, dir_. The result of ReplaceFileContents tests true only
// when there is a fault, so the tests assert false for a save that works and look at stage or
// error for one that must not. Names() then gives the exact set of entries left, so a stray
// temporary or a lost link fails a test just as wrong contents do.
class FileReplaceTest : public TempDirFixture {
 protected:
  FileReplaceTest() : TempDirFixture("pentro-replace-") {}

  static std::vector<std::uint8_t> Bytes(const std::string& text) {
    return std::vector<std::uint8_t>(text.begin(), text.end());
  }
  // The names in the test's folder.
  std::vector<std::string> Names() const {
    // Folder iteration has no specified order, hence the sort; the expected lists must be in
    // sorted order too. A link is listed under its own name, even when it dangles.
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(dir_))
      names.push_back(entry.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
  }
};

TEST_F(FileReplaceTest, APipeOrALinkToOneIsNeverReplaced) {
  const fs::path pipe = dir_ / "pipe";
  ASSERT_EQ(::mkfifo(pipe.c_str(), 0600), 0);
  fs::create_symlink(pipe, dir_ / "link.pnv");
  // The link must be judged by what it leads to: its own name looks like that of an ordinary file.
  for (const fs::path& path : {pipe, dir_ / "link.pnv"}) {
    const auto fault = ReplaceFileContents(path, Bytes("data"));
    // An assertion, not an expectation, because the next line dereferences the fault.
    ASSERT_TRUE(fault) << path;
    EXPECT_EQ(fault->stage, FileWriteFault::Stage::NotAFile) << path;
  }
  EXPECT_TRUE(fs::is_fifo(pipe));
  // is_symlink looks at the link itself, so a regular file put in its place would show here.
  EXPECT_TRUE(fs::is_symlink(dir_ / "link.pnv"));
  EXPECT_EQ(Names(), (std::vector<std::string>{"link.pnv", "pipe"}));
}

TEST_F(FileReplaceTest, ReadingAPipeOrADeviceFailsAtOnce) {
  const fs::path pipe = dir_ / "pipe";
  // Nothing writes to this pipe, so a plain blocking open for reading would hang the test instead
  // of failing it. A read of /dev/zero would never meet an end of file.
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
  // Each name lacks one condition for removal: "tmp1-0" names a running process, "tmpx-1" has no
  // number where the process id belongs, and "other.tmp5-1" belongs to another file than work.pnv.
  const std::vector<std::string> kept = {"work.pnv.tmp1-0", "work.pnv.tmpx-1", "other.tmp5-1"};
  for (const std::string& name : stale)
    std::ofstream(dir_ / name) << "half";
  for (const std::string& name : kept)
    std::ofstream(dir_ / name) << "theirs";
  // Saving work.pnv is the only step that could remove the stale names.
  ASSERT_FALSE(ReplaceFileContents(file, Bytes("whole")));
  std::vector<std::string> expected = kept;
  expected.push_back("work.pnv");
  // "work.pnv" was added last but sorts before its own temporaries, and Names() is sorted.
  std::sort(expected.begin(), expected.end());
  EXPECT_EQ(Names(), expected);
  EXPECT_EQ(Contents(file), "whole");
}

TEST_F(FileReplaceTest, AReplacedFileKeepsItsPermissionsAndNoTemporaryStays) {
  const fs::path file = dir_ / "work.pnv";
  ASSERT_FALSE(ReplaceFileContents(file, Bytes("first")));
  ::chmod(file.c_str(), 0604);
  // The first save made the file, this one replaces it. Mode 0604 is unlike the usual 0644 or 0600
  // of a new file, so finding it afterwards shows that it was carried over.
  ASSERT_FALSE(ReplaceFileContents(file, Bytes("second")));
  struct stat info;
  ASSERT_EQ(::stat(file.c_str(), &info), 0);
  // st_mode also holds the file type; the mask leaves the permission bits.
  EXPECT_EQ(info.st_mode & 0777, 0604u);
  EXPECT_EQ(Contents(file), "second");
  EXPECT_EQ(Names(), std::vector<std::string>{"work.pnv"});
}

// A save through a symbolic link writes the file at the end of its chain, making it when it does
// not exist yet, and leaves every link as it was.
TEST_F(FileReplaceTest, ASaveThroughLinksWritesTheFileAtTheirEndAndKeepsThem) {
  fs::create_directories(dir_ / "sub");
  struct Case {
    const char* what;
    std::vector<std::pair<std::string, std::string>> links;  // name, what it points at
    const char* written;                                     // where the bytes land
  } cases[] = {
      {"dangling, relative", {{"link.pnv", "target.pnv"}}, "target.pnv"},
      {"dangling, into a folder", {{"link.pnv", "sub/target.pnv"}}, "sub/target.pnv"},
      {"dangling, absolute", {{"link.pnv", (dir_ / "abs.pnv").string()}}, "abs.pnv"},
      {"a chain", {{"link.pnv", "sub/mid.pnv"}, {"sub/mid.pnv", "../end.pnv"}}, "end.pnv"},
      {"to an existing file", {{"link.pnv", "old.pnv"}}, "old.pnv"},
  };
  for (const Case& c : cases) {
    // Present in every case, but only the last one writes through to it, and there "old" must be
    // gone.
    std::ofstream(dir_ / "old.pnv") << "old";
    // A relative target is resolved from the folder of the link that holds it: sub/mid.pnv
    // pointing at "../end.pnv" leads to end.pnv in dir_, not to a path under the working
    // directory.
    for (const auto& [name, to] : c.links)
      fs::create_symlink(to, dir_ / name);
    ASSERT_FALSE(ReplaceFileContents(dir_ / "link.pnv", Bytes("new"))) << c.what;
    // Read by the target's own path. Reading through link.pnv alone would also give "new" if the
    // link itself had been overwritten by a file.
    EXPECT_EQ(Contents(dir_ / c.written), "new") << c.what;
    for (const auto& [name, to] : c.links) {
      EXPECT_TRUE(fs::is_symlink(dir_ / name)) << c.what << ": " << name;
      // The stored text is compared, so a relative target rewritten as an absolute one would fail.
      EXPECT_EQ(fs::read_symlink(dir_ / name), to) << c.what << ": " << name;
    }
    EXPECT_EQ(Contents(dir_ / "link.pnv"), "new") << c.what;
    // The next case makes link.pnv again, and create_symlink throws when the name exists. Removing
    // a link leaves its target, so the written file is removed separately.
    for (const auto& [name, to] : c.links)
      fs::remove(dir_ / name);
    fs::remove(dir_ / c.written);
  }
}

// A link that leads back into itself, or into a folder that does not exist, cannot be written
// through: the save is refused with the system's reason and nothing in the folder changes.
TEST_F(FileReplaceTest, ALinkLoopOrALinkIntoAMissingFolderIsRefusedAndNothingChanges) {
  struct Case {
    const char* what;
    std::vector<std::pair<std::string, std::string>> links;
    int error;
  } cases[] = {
      {"to itself", {{"link.pnv", "link.pnv"}}, ELOOP},
      {"two in a ring", {{"link.pnv", "other.pnv"}, {"other.pnv", "link.pnv"}}, ELOOP},
      {"into a missing folder", {{"link.pnv", "missing/target.pnv"}}, ENOENT},
      {"through a chain into a missing folder",
       {{"link.pnv", "mid.pnv"}, {"mid.pnv", (dir_ / "gone" / "x.pnv").string()}},
       ENOENT},
  };
  for (const Case& c : cases) {
    for (const auto& [name, to] : c.links)
      fs::create_symlink(to, dir_ / name);
    // Taken after the links are made and before the save, so any difference comes from the save.
    const std::vector<std::string> before = Names();
    const auto fault = ReplaceFileContents(dir_ / "link.pnv", Bytes("new"));
    ASSERT_TRUE(fault) << c.what;
    EXPECT_EQ(fault->error, c.error) << c.what;
    EXPECT_EQ(FileSystemError::FromErrno(fault->error).Message(),
              c.error == ELOOP ? "Too many levels of symbolic links" : "No such file or directory")
        << c.what;
    EXPECT_EQ(Names(), before) << c.what;
    for (const auto& [name, to] : c.links) {
      EXPECT_TRUE(fs::is_symlink(dir_ / name)) << c.what;
      EXPECT_EQ(fs::read_symlink(dir_ / name), to) << c.what;
      // The ring's first link is gone when its second is checked. That does no harm, as both
      // checks look at the link itself and do not follow it.
      fs::remove(dir_ / name);
    }
  }
}

}  // namespace
}  // namespace pentro
