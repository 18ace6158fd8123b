// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <sys/resource.h>
#include <sys/stat.h>

#include <clocale>
#include <csignal>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <limits>
#include <random>
#include <sstream>

#include "../support/CommaLocale.h"
#include "../support/SameBits.h"
#include "StatsTestSupport.h"
#include "base/Bytes.h"
#include "stats/DataFiles.h"

namespace pentro {
namespace {

using test::MakeBuffer;

// Tests how points travel between a buffer and a text file. DataValueText turns a value into its
// compact text and WriteDataFile puts one point on a line; on the way back lines are split into
// words, ParseDataValue judges the words, and the points are appended to the buffer. A word that
// is no number does not stop the load: it becomes a bad value, and error 36 follows once the rest
// is read. ReadText checks the reader on a string alone, while the DataFilesOnDisk tests work in a
// directory of their own and also check what failed saves leave behind.
int ReadText(TDataBuffer& buffer, const std::string& text) {
  std::istringstream in(text);
  return ErrorCodeOf([&] { ReadDataText(buffer, in); });
}

// Reads in binary so that the CR LF line ends stay visible to the tests. A file that cannot be
// opened gives an empty string.
std::string FileText(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

// A fresh directory for the file tests, removed afterwards.
class DataFilesOnDisk : public ::testing::Test {
 protected:
  void SetUp() override {
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    // The test name makes the directory easy to recognise, and the random number keeps
    // simultaneous runs of the same test apart.
    directory_ =
        std::filesystem::temp_directory_path() / (std::string("pentro-datafiles-") + info->name() +
                                                  "-" + std::to_string(std::random_device()()));
    std::filesystem::create_directories(directory_);
  }
  void TearDown() override { std::filesystem::remove_all(directory_); }
  std::string PathOf(const std::string& name) const { return (directory_ / name).string(); }
  // Counts every direct entry, links and subdirectories included, so a temporary file left by a
  // save shows up as one too many.
  std::size_t FilesInDirectory() const {
    return static_cast<std::size_t>(std::distance(std::filesystem::directory_iterator(directory_),
                                                  std::filesystem::directory_iterator()));
  }

  std::filesystem::path directory_;
};

TEST(DataValueText, WritesTheCompactLayoutWithEveryDigitNeeded) {
  struct Case {
    Real80 value;
    const char* text;
  };
  // Plain notation covers .0001 up to just below 10000, and other magnitudes take an exponent:
  // 9999 stays, 10000 becomes 1E4, .00001 becomes 1E-5. A zero before the point is dropped, and
  // whatever is not finite is written as "?".
  const Case cases[] = {
      {0.5L, ".5"},
      {-0.25L, "-.25"},
      {2.5L, "2.5"},
      {0, "0"},
      {100, "100"},
      {9999, "9999"},
      {1234.5L, "1234.5"},
      {12345, "1.2345E4"},
      {10000, "1E4"},
      {0.0001L, ".0001"},
      {0.00001L, "1E-5"},
      {1.5E-7L, "1.5E-7"},
      {-3E100L, "-3E100"},
      {1.0L / 3, ".33333333333333333334"},  // 18 digits would read back 12 units off
      {0.1L, ".1"},
      {BadValue(), "?"},
      {std::numeric_limits<Real80>::infinity(), "?"},
  };
  for (const Case& c : cases)
    EXPECT_EQ(DataValueText(c.value), c.text);
}

TEST(ParseDataValue, ReadsDecimalNumbersOnly) {
  struct Case {
    const char* word;
    bool number;
    Real80 value;
  };
  // The whole word must be a decimal number. Infinity, NaN and hexadecimal forms are refused
  // although the C library's strtold accepts them. 1E999 is beyond a double but fits a Real80;
  // 1E5000 fits neither and counts as no number.
  const Case cases[] = {
      {"1.5", true, 1.5L},     {"-1.5", true, -1.5L},  {"+2", true, 2},
      {".5", true, 0.5L},      {"5.", true, 5},        {"2E-3", true, 2E-3L},
      {"1e3", true, 1000},     {"-.25E+2", true, -25}, {"1E998", true, 1E998L},
      {"1E999", true, 1E999L}, {"1E5000", false, 0},   {"?", false, 0},
      {"inf", false, 0},       {"-inf", false, 0},     {"nan", false, 0},
      {"NaN", false, 0},       {"0x1p3", false, 0},    {"0X10", false, 0},
      {"1,5", false, 0},       {"1.5abc", false, 0},   {"abc", false, 0},
      {"", false, 0},          {"-", false, 0},        {".", false, 0},
      {"1e", false, 0},        {"1e+", false, 0},      {"1.2.3", false, 0},
      {"--1", false, 0},
  };
  for (const Case& c : cases) {
    const std::optional<Real80> value = ParseDataValue(c.word);
    EXPECT_EQ(value.has_value(), c.number) << c.word;
    // Guards the dereference when the check above has already failed; for refused words the value
    // column means nothing.
    if (value && c.number) {
      EXPECT_EQ(*value, c.value) << c.word;
    }
  }
}

TEST(ReadDataText, PairsWithAWordThatIsNoNumberLoadAsBadAndAreReported) {
  TDataBuffer buffer = MakeBuffer(BufferMode::XY);
  EXPECT_EQ(ReadText(buffer, " 1.5 abc\n 2 3\n"), 36);
  // The error comes after the load, so the good line behind the bad word is there too.
  ASSERT_EQ(buffer.Count(), 2);
  EXPECT_EQ(buffer.X(1), 1.5L);
  EXPECT_TRUE(test::IsBadValue(buffer.Y(1)));
  EXPECT_EQ(buffer.X(2), 2);
  EXPECT_EQ(buffer.Y(2), 3);
}

TEST(ReadDataText, ReadsEachLineAsOnePoint) {
  TDataBuffer buffer = MakeBuffer(BufferMode::XY);
  // CR LF and LF line ends, tabs, extra words, blank lines and no final line end.
  EXPECT_EQ(ReadText(buffer, " 1 2\r\n\t3\t4 extra words\n\n   \r\n-5 -6e1"), 0);
  // Five lines give three points, since empty lines and lines of blanks make none. In pair mode
  // the third word and those after it are ignored.
  EXPECT_EQ(test::Series(buffer), (std::vector<Real80>{1, 3, -5}));
  EXPECT_EQ(test::Series(buffer, true), (std::vector<Real80>{2, 4, -60}));

  TDataBuffer single = MakeBuffer(BufferMode::XOnly);
  // X-only mode takes the first word of each line, so the 7 is dropped without an error; only the
  // "?" causes the 36.
  EXPECT_EQ(ReadText(single, " 1.5\n 2 7\n ?\n"), 36);
  ASSERT_EQ(single.Count(), 3);
  EXPECT_EQ(single.X(2), 2);
  EXPECT_TRUE(test::IsBadValue(single.X(3)));

  // A missing y is a value that could not be read.
  TDataBuffer missing = MakeBuffer(BufferMode::XY);
  EXPECT_EQ(ReadText(missing, "4\n"), 36);
  EXPECT_TRUE(test::IsBadValue(missing.Y(1)));
}

TEST(ReadDataText, AppendsToThePointsAlreadyThere) {
  TDataBuffer buffer = MakeBuffer(BufferMode::XOnly);
  test::Append(buffer, {9});
  // Makes the sums valid, so that the last check proves the load voids them.
  buffer.ComputeSums();
  EXPECT_EQ(ReadText(buffer, "1\n2\n"), 0);
  EXPECT_EQ(test::Series(buffer), (std::vector<Real80>{9, 1, 2}));
  EXPECT_FALSE(buffer.SumsValid());
}

TEST(ReadDataText, StopsWhenTheBufferIsFull) {
  std::string text;
  for (int i = 1; i <= 4000; ++i)
    text += " " + std::to_string(i) + " " + std::to_string(-i) + "\n";
  TDataBuffer buffer = MakeBuffer(BufferMode::XY);
  // The lines that fit are kept, and the error tells that more followed.
  EXPECT_EQ(ReadText(buffer, text), 56);
  EXPECT_EQ(buffer.Count(), 3200);
  EXPECT_EQ(buffer.Y(3200), -3200);

  // Exactly full is not an error.
  TDataBuffer exact = MakeBuffer(BufferMode::XY);
  // Cuts the text just before the line of point 3201. The blanks around the number keep the search
  // from matching -3201.
  text.resize(text.find(" 3201 "));
  // The empty lines come when the buffer is already full, and must not be taken for one more
  // point.
  EXPECT_EQ(ReadText(exact, text + "\n\n"), 0);
  EXPECT_EQ(exact.Count(), 3200);
}

TEST(ReadDataText, HugeAndBinaryLinesGiveBadValuesNotACrash) {
  TDataBuffer buffer = MakeBuffer(BufferMode::XY);
  std::string text = std::string(1000000, '7') + " 1\n";  // a word far too long
  // Neither a million blanks between two words nor a million characters in an ignored word may
  // disturb the values 2 and 3.
  text += "2 " + std::string(1000000, ' ') + "3 " + std::string(1000000, 'x') + "\n";
  // The length is given because the text starts with a zero byte, at which a plain C string would
  // end.
  text += std::string("\0\x01\xff 5\n", 6);
  EXPECT_EQ(ReadText(buffer, text), 36);
  ASSERT_EQ(buffer.Count(), 3);
  EXPECT_TRUE(test::IsBadValue(buffer.X(1)));
  EXPECT_EQ(buffer.Y(1), 1);
  EXPECT_EQ(buffer.X(2), 2);
  EXPECT_EQ(buffer.Y(2), 3);
  EXPECT_TRUE(test::IsBadValue(buffer.X(3)));
  EXPECT_EQ(buffer.Y(3), 5);
}

TEST(DataFileMode, FollowsTheExtension) {
  EXPECT_EQ(DataFileMode("points.x"), BufferMode::XOnly);
  // The extension is compared without regard to case.
  EXPECT_EQ(DataFileMode("/tmp/points.XY"), BufferMode::XY);
  EXPECT_EQ(DataFileMode("points.txt"), std::nullopt);
  // A dot in a directory name does not count as an extension.
  EXPECT_EQ(DataFileMode("dir.x/points"), std::nullopt);
  EXPECT_EQ(DataFileMode("points"), std::nullopt);
}

TEST_F(DataFilesOnDisk, EveryValueReadsBackExactly) {
  TDataBuffer source = MakeBuffer(BufferMode::XY);
  std::mt19937_64 random(42);
  std::uniform_real_distribution<double> mantissa(-1, 1);
  std::uniform_int_distribution<int> exponent(-990, 990);
  for (int i = 1; i <= 3200; ++i) {
    // Dividing by 3 as a Real80 fills the mantissa beyond a double's 53 bits, and binary exponents
    // up to 2970 either way pass a double's range. A conversion that went through double would
    // fail here.
    const Real80 x = std::ldexp(static_cast<Real80>(mantissa(random)) / 3, exponent(random) * 3);
    const Real80 y = i % 97 == 0 ? BadValue() : static_cast<Real80>(i) / 7;
    source.InsertPoint(i, x, y);
  }
  // Points 1 and 2 are overwritten with special cases: a repeating fraction, the smallest
  // denormal, negative zero and a very large value.
  source.PutPoint(1, 1.0L / 3, std::numeric_limits<Real80>::denorm_min());
  source.PutPoint(2, -0.0L, std::numeric_limits<Real80>::max() / 1E1000L);
  const std::string path = PathOf("points.xy");
  WriteDataFile(source, path);

  TDataBuffer target = MakeBuffer(BufferMode::XY);
  EXPECT_EQ(ErrorCodeOf([&] { ReadDataFile(target, path); }), 36);  // the "?" values
  ASSERT_EQ(target.Count(), 3200);
  for (int i = 1; i <= 3200; ++i) {
    // Comparing bytes tells -0 from 0 and lets bad values match, neither of which == can be relied
    // on for.
    ASSERT_EQ(Real80ToBytes(target.X(i)), Real80ToBytes(source.X(i))) << i;
    ASSERT_EQ(Real80ToBytes(target.Y(i)), Real80ToBytes(source.Y(i))) << i;
  }
  // The smallest denormal is about 3.6E-4951. One digit is enough to read it back, so the text is
  // 4E-4951.
  EXPECT_EQ(FileText(path).substr(0, 26), " .33333333333333333334 4E-");
}

TEST_F(DataFilesOnDisk, WritesOneLinePerPoint) {
  TDataBuffer buffer = MakeBuffer(BufferMode::XY);
  test::Append(buffer, {1.5L, 2, -12345}, {BadValue(), 0.25L, 1E-7L});
  WriteDataFile(buffer, PathOf("a.xy"));
  // A blank stands before each value, the first one included, and each line ends in CR LF.
  EXPECT_EQ(FileText(directory_ / "a.xy"), " 1.5 ?\r\n 2 .25\r\n -1.2345E4 1E-7\r\n");
  // Dropping the Y series leaves the X values as they were, so the second file holds just the
  // first column.
  buffer.SetBufferMode(BufferMode::XOnly);
  WriteDataFile(buffer, PathOf("a.x"));
  EXPECT_EQ(FileText(directory_ / "a.x"), " 1.5\r\n 2\r\n -1.2345E4\r\n");
  EXPECT_EQ(FilesInDirectory(), 2u);
}

TEST_F(DataFilesOnDisk, TheDecimalPointStaysAPointInAnyLocale) {
  const char* previous = std::setlocale(LC_NUMERIC, nullptr);
  // Copies the name, because a later setlocale call may overwrite the string it returned.
  const std::string saved = previous ? previous : "C";
  if (!test::SetCommaLocale(LC_NUMERIC)) GTEST_SKIP() << "no German locale here";
  TDataBuffer buffer = MakeBuffer(BufferMode::XOnly);
  test::Append(buffer, {2.5L});
  WriteDataFile(buffer, PathOf("l.x"));
  TDataBuffer back = MakeBuffer(BufferMode::XOnly);
  ReadDataFile(back, PathOf("l.x"));
  // Put back before the checks, since the locale belongs to the whole process. Both the write and
  // the read ran under the comma locale.
  std::setlocale(LC_NUMERIC, saved.c_str());
  EXPECT_EQ(FileText(directory_ / "l.x"), " 2.5\r\n");
  EXPECT_EQ(back.X(1), 2.5L);
}

TEST_F(DataFilesOnDisk, AFileThatCannotBeOpenedIsReported) {
  TDataBuffer buffer = MakeBuffer(BufferMode::XOnly);
  EXPECT_EQ(ErrorCodeOf([&] { ReadDataFile(buffer, PathOf("missing.x")); }), 54);
  // A directory exists and can even be opened for reading on Linux, so a successful open alone
  // does not make it a data file.
  EXPECT_EQ(ErrorCodeOf([&] { ReadDataFile(buffer, directory_.string()); }), 54);
  EXPECT_EQ(buffer.Count(), 0);
}

// A pipe is never waited on, a device never read without end, and a file far longer than any
// data file is refused: each ends at once with error 54 and the buffer as it was.
TEST_F(DataFilesOnDisk, OnlyRegularFilesOfADataFilesSizeAreRead) {
  const std::string fifo = PathOf("pipe.x");
  // Nothing ever writes to this pipe, so an ordinary blocking open for reading would hang the
  // test.
  ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
  const std::string zero = PathOf("zero.x");
  std::filesystem::create_symlink("/dev/zero", zero);
  const std::string huge = PathOf("huge.x");
  {
    std::ofstream out(huge, std::ios::binary);
    out << " 1\r\n";
  }
  // One byte above the limit, the smallest size that must be refused.
  std::filesystem::resize_file(huge, kMaxDataFileBytes + 1);  // sparse: no disk taken
  for (const std::string& path : {fifo, zero, huge}) {
    TDataBuffer buffer = MakeBuffer(BufferMode::XOnly);
    // A point that is already there shows that a refused file neither clears the buffer nor adds
    // to it.
    test::Append(buffer, {7});
    EXPECT_EQ(ErrorCodeOf([&] { ReadDataFile(buffer, path); }), 54) << path;
    EXPECT_EQ(buffer.Count(), 1) << path;
    // Nor is a save ever made over the pipe or through the link to the device.
    if (path != huge) {
      EXPECT_EQ(ErrorCodeOf([&] { WriteDataFile(buffer, path); }), 57) << path;
    }
  }
  // Shows that the refused saves did not put a regular file in their place. is_symlink looks at
  // the link itself, is_character_file at the device behind it.
  EXPECT_TRUE(std::filesystem::is_fifo(fifo));
  EXPECT_TRUE(std::filesystem::is_symlink(zero));
  EXPECT_TRUE(std::filesystem::is_character_file(zero));
}

TEST_F(DataFilesOnDisk, AFailedWriteKeepsThePreviousFile) {
  TDataBuffer small = MakeBuffer(BufferMode::XOnly);
  test::Append(small, {1, 2, 3});
  const std::string path = PathOf("keep.x");
  WriteDataFile(small, path);
  const std::string before = FileText(path);

  // Even the shortest line, a blank, a digit and CR LF, has 4 bytes, so 6400 points need at least
  // 25600 and run past the limit of 4096 set below.
  TDataBuffer large = MakeBuffer(BufferMode::XOnly);
  for (int i = 1; i <= 6400; ++i)
    large.InsertPoint(i, 1.0L / i, 0);
  // A file size limit makes the write fail part of the way, even for root.
  rlimit saved{};
  ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &saved), 0);
  // Writing past the limit raises SIGXFSZ, which ends the process by default. When it is ignored
  // the write call fails instead, and that is the failure wanted here.
  const auto oldHandler = std::signal(SIGXFSZ, SIG_IGN);
  rlimit limited = saved;
  // Lowers only the soft limit. The hard one stays, so that the old value can be set again without
  // privileges.
  limited.rlim_cur = 4096;
  ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &limited), 0);
  const int code = ErrorCodeOf([&] { WriteDataFile(large, path); });
  // Limit and handler apply to the whole process, so both are restored before the checks.
  setrlimit(RLIMIT_FSIZE, &saved);
  std::signal(SIGXFSZ, oldHandler);

  EXPECT_EQ(code, 57);
  // The old bytes survive only if the new text never goes straight into the existing file.
  EXPECT_EQ(FileText(path), before);
  EXPECT_EQ(FilesInDirectory(), 1u);  // no temporary left behind
}

TEST_F(DataFilesOnDisk, AFileThatCannotBeCreatedIsAWriteError) {
  TDataBuffer buffer = MakeBuffer(BufferMode::XOnly);
  test::Append(buffer, {1});
  // The missing folders are not created on the way, as the count at the end also shows.
  EXPECT_EQ(ErrorCodeOf([&] { WriteDataFile(buffer, PathOf("no/such/dir/a.x")); }), 57);
  // A directory that already has the name must be neither replaced nor removed.
  std::filesystem::create_directory(directory_ / "taken.x");
  EXPECT_EQ(ErrorCodeOf([&] { WriteDataFile(buffer, PathOf("taken.x")); }), 57);
  EXPECT_TRUE(std::filesystem::is_directory(directory_ / "taken.x"));
  EXPECT_EQ(FilesInDirectory(), 1u);
}

TEST_F(DataFilesOnDisk, ReplacingAFileKeepsItsPermissions) {
  TDataBuffer buffer = MakeBuffer(BufferMode::XOnly);
  test::Append(buffer, {1});
  const std::string path = PathOf("mode.x");
  WriteDataFile(buffer, path);
  // Sets a mode that a newly created file would not usually have, so the second save must carry it
  // over on purpose.
  std::filesystem::permissions(path, std::filesystem::perms::owner_read |
                                         std::filesystem::perms::owner_write |
                                         std::filesystem::perms::group_read);
  WriteDataFile(buffer, path);
  EXPECT_EQ(std::filesystem::status(path).permissions(), std::filesystem::perms::owner_read |
                                                             std::filesystem::perms::owner_write |
                                                             std::filesystem::perms::group_read);
}

// Write, read, write gives the same bytes, in both modes, for values at the edges of the forms
// and of the range.
TEST_F(DataFilesOnDisk, WhatWasWrittenReadsBackToTheSameText) {
  // Real80 values just below 10000 are about 8.9E-16 apart. The first literal therefore stays
  // below 10000, where the notation changes, while the second rounds to exactly -10000. The others
  // reach the ends of the range, negative zero and the bad value.
  const Real80 values[] = {9999.999999999999999L,
                           -9999.9999999999999999L,
                           10000,
                           0.0000999999999999999999999L,
                           99999999999999999999.0L,
                           std::numeric_limits<Real80>::max(),
                           -std::numeric_limits<Real80>::max(),
                           std::numeric_limits<Real80>::denorm_min(),
                           std::numeric_limits<Real80>::min(),
                           -0.0L,
                           1.0L / 3,
                           BadValue()};
  for (BufferMode mode : {BufferMode::XOnly, BufferMode::XY}) {
    TDataBuffer buffer = MakeBuffer(mode);
    for (Real80 x : values)
      buffer.InsertPoint(buffer.Count() + 1, x, -x);
    const std::string path = PathOf(mode == BufferMode::XY ? "edges.xy" : "edges.x");
    WriteDataFile(buffer, path);
    const std::string once = FileText(path);
    TDataBuffer back = MakeBuffer(mode);
    // Catching the error here keeps the test going; the points are loaded in full by then and can
    // be written again.
    EXPECT_EQ(ErrorCodeOf([&] { ReadDataFile(back, path); }), 36);  // the "?" values
    WriteDataFile(back, path);
    EXPECT_EQ(FileText(path), once);
  }
}

// Through a symbolic link the file at its end is written, made when it does not exist; a link
// that loops or leads into a missing folder is a write error and nothing changes.
TEST_F(DataFilesOnDisk, SavingThroughALinkWritesItsTargetAndABrokenChainChangesNothing) {
  TDataBuffer buffer = MakeBuffer(BufferMode::XOnly);
  test::Append(buffer, {1.5L});
  // A relative target is resolved from the link's own directory, so target.x appears next to it.
  // It does not exist until the save.
  std::filesystem::create_symlink("target.x", directory_ / "link.x");
  WriteDataFile(buffer, PathOf("link.x"));
  // The save must leave the link a link and not put a regular file over it.
  EXPECT_TRUE(std::filesystem::is_symlink(directory_ / "link.x"));
  EXPECT_EQ(FileText(directory_ / "target.x"), " 1.5\r\n");
  // A link to itself never reaches a file.
  std::filesystem::create_symlink("loop.x", directory_ / "loop.x");
  std::filesystem::create_symlink("missing/points.x", directory_ / "astray.x");
  for (const char* name : {"loop.x", "astray.x"}) {
    EXPECT_EQ(ErrorCodeOf([&] { WriteDataFile(buffer, PathOf(name)); }), 57) << name;
    EXPECT_TRUE(std::filesystem::is_symlink(directory_ / name)) << name;
  }
  // The three links and target.x: the failed saves created nothing.
  EXPECT_EQ(FilesInDirectory(), 4u);
}

}  // namespace
}  // namespace pentro
