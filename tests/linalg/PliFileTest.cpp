// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <limits>
#include <locale>
#include <sstream>
#include <string>

#include "../support/SameBits.h"
#include "../support/TempDirFixture.h"
#include "base/Exceptions.h"
#include "linalg/PliFile.h"

namespace pentro {
namespace {

namespace fs = std::filesystem;

// Checks the text form of the six objects and the files that hold it. Objects go through PliText
// or WritePliFile and come back through ReadPliText or ReadPliFile; hand-made texts supply the
// input that writing does not produce. After a round trip values are compared to 18 digits, which
// is all the text holds, but after a refused read they must match bit for bit, because a failed
// read may change nothing. The file tests work in a temporary directory and also count what is
// left in it.
constexpr LinObject kVectors[] = {LinObject::U, LinObject::V, LinObject::W};
constexpr LinObject kMatrices[] = {LinObject::A, LinObject::B, LinObject::C};

// Objects whose every value is different and needs all 18 digits: vector k element i is
// (100 k + i) / 3, matrix k element (i, j) is -(1000 k + 10 i + j) / 7 * 10^(j - 1).
LinearAlgebra Filled(int n) {
  LinearAlgebra la;
  // Must come before the values: resizing clears them, and Set refuses an index above the current
  // size.
  la.SetAllSizes(n);
  for (int k = 0; k < 3; ++k) {
    for (int i = 1; i <= n; ++i)
      la.Vector(kVectors[k]).Set(i, (100.0L * k + i) / 3.0L);
    // The power of ten spreads the magnitudes and also keeps the elements distinct. From order 11
    // on, 10 i + j repeats: (1, 11) and (2, 1) both give 21, but their factors are 1E10 and 1.
    for (int i = 1; i <= n; ++i)
      for (int j = 1; j <= n; ++j)
        la.Matrix(kMatrices[k])
            .Set(i, j, -(1000.0L * k + 10 * i + j) / 7.0L * std::pow(10.0L, j - 1));
  }
  return la;
}

// Compares bits, not values, so that 0 and -0 count as different and a NaN, which never equals
// itself under ==, can still match.
void ExpectSameObjects(const LinearAlgebra& x, const LinearAlgebra& y) {
  ASSERT_EQ(x.CommonSize(), y.CommonSize());
  const int n = x.CommonSize();
  for (LinObject o : kVectors)
    for (int i = 1; i <= n; ++i)
      EXPECT_TRUE(test::SameBits(x.Vector(o).Get(i), y.Vector(o).Get(i)));
  for (LinObject o : kMatrices)
    for (int i = 1; i <= n; ++i)
      for (int j = 1; j <= n; ++j)
        EXPECT_TRUE(test::SameBits(x.Matrix(o).Get(i, j), y.Matrix(o).Get(i, j)));
}

// Both within 18 significant digits of each other.
void ExpectEighteenDigits(const LinearAlgebra& x, const LinearAlgebra& y) {
  ASSERT_EQ(x.CommonSize(), y.CommonSize());
  const int n = x.CommonSize();
  // Rounding to 18 digits moves a value by at most 5 parts in 1E18; the bound of 6 leaves room for
  // the rounding to 80 bits on reading. The second argument sets the scale, and a 0 there demands
  // an exact 0.
  auto close = [](Real80 p, Real80 q) { return std::fabs(p - q) <= 6E-18L * std::fabs(q); };
  for (LinObject o : kVectors)
    for (int i = 1; i <= n; ++i)
      EXPECT_TRUE(close(x.Vector(o).Get(i), y.Vector(o).Get(i)));
  for (LinObject o : kMatrices)
    for (int i = 1; i <= n; ++i)
      for (int j = 1; j <= n; ++j)
        EXPECT_TRUE(close(x.Matrix(o).Get(i, j), y.Matrix(o).Get(i, j)));
}

// Gives the code of the error that the read throws, or -1 when it succeeds. The caller keeps the
// objects, so it can check that they are unchanged.
int ReadError(std::string_view text, LinearAlgebra& la) {
  try {
    ReadPliText(text, la);
  } catch (const Error& e) {
    return e.Code();
  }
  return -1;
}

// A file text of size n whose objects all have the given size and values 1, 2, 3, ...
std::string TextOfSize(int common, int size, const char* lineEnd = "\n") {
  std::string t = std::to_string(common) + lineEnd;
  // Runs on through all the objects. For size 2, u is 1 2, v is 3 4, w is 5 6, a is 7 to 10, b is
  // 11 to 14 and c is 15 to 18; the tests below rely on these positions.
  int value = 0;
  for (int k = 0; k < 3; ++k) {
    t += std::to_string(size) + lineEnd;
    for (int i = 0; i < size; ++i)
      t += " " + std::to_string(++value);
    // A vector takes one line, whereas a matrix below takes one line for each row.
    t += lineEnd;
  }
  for (int k = 0; k < 3; ++k) {
    t += std::to_string(size) + lineEnd;
    for (int i = 0; i < size; ++i) {
      for (int j = 0; j < size; ++j)
        t += " " + std::to_string(++value);
      t += lineEnd;
    }
  }
  return t;
}

TEST(PliText, IsTheSizeThenEachObjectsSizeAndValuesInCompactForm) {
  LinearAlgebra la;
  la.SetAllSizes(2);
  la.Vector(LinObject::U).Set(1, 1);
  la.Vector(LinObject::U).Set(2, 0.5L);
  la.Vector(LinObject::V).Set(1, -0.25L);
  la.Vector(LinObject::W).Set(1, 12345);
  la.Vector(LinObject::W).Set(2, BadValue());
  la.Matrix(LinObject::A).Set(1, 2, 2.5L);
  la.Matrix(LinObject::A).Set(2, 1, -3E100L);
  la.Matrix(LinObject::C).Set(2, 2, 1.5E-7L);
  // Zeros before the decimal point are dropped, 12345 takes an exponent although its plain form is
  // shorter, and a missing value is a question mark. Elements that were never set appear as 0, and
  // lines end with carriage return and line feed.
  EXPECT_EQ(PliText(la),
            "2\r\n"
            "2\r\n 1 .5\r\n"
            "2\r\n -.25 0\r\n"
            "2\r\n 1.2345E4 ?\r\n"
            "2\r\n 0 2.5\r\n -3E100 0\r\n"
            "2\r\n 0 0\r\n 0 0\r\n"
            "2\r\n 0 0\r\n 0 1.5E-7\r\n");
}

TEST(PliText, ReadingWhatWasWrittenRestoresTheObjectsToEighteenDigits) {
  // 2 and 16 are the ends of the allowed range. The target starts at size 3, so for these two the
  // size must come from the text.
  for (int n : {2, 3, 16}) {
    const LinearAlgebra written = Filled(n);
    LinearAlgebra read;
    ReadPliText(PliText(written), read);
    ExpectEighteenDigits(read, written);
  }
}

TEST(PliText, ValuesOfEveryMagnitudeAndTheMissingValueComeBack) {
  // 1E2000 and -1E-4000 lie outside the range of double, so a conversion that passed through
  // double on either side would lose them.
  const Real80 values[] = {0.0L,      -1.0L,    1E-300L, -2.5E100L, 1E2000L,
                           -1E-4000L, 12345.0L, 0.001L,  BadValue()};
  LinearAlgebra la;
  // One place for each of the nine values, both in v and in the last row of b.
  la.SetAllSizes(9);
  for (int i = 1; i <= 9; ++i) {
    la.Vector(LinObject::V).Set(i, values[i - 1]);
    la.Matrix(LinObject::B).Set(9, i, values[i - 1]);
  }
  LinearAlgebra read;
  ReadPliText(PliText(la), read);
  ASSERT_EQ(read.CommonSize(), 9);
  for (int i = 1; i <= 9; ++i) {
    const Real80 x = values[i - 1];
    for (Real80 y : {read.Vector(LinObject::V).Get(i), read.Matrix(LinObject::B).Get(9, i)}) {
      // A difference from a value that is not finite cannot pass the relative bound, so the
      // missing value is compared by its bits.
      if (IsNotFinite(x))
        EXPECT_TRUE(test::SameBits(y, BadValue()));
      else
        EXPECT_LE(std::fabs(y - x), 6E-18L * std::fabs(x)) << static_cast<double>(x);
    }
  }
}

// Write, read, write gives the same text: every value's text is chosen from the value it reads
// back as. The first row is an input the .pli fuzz target kept (its twice-equals-once check
// trapped): 9999.999999999999999 rounds to 10000 at 18 digits and was written "10000", which
// reads back as 10000 and was then written "1E4".
TEST(PliText, WhatWasWrittenReadsBackToTheSameText) {
  struct Case {
    const char* value;  // the value of u's first element, as a file holds it
    const char* text;   // how it is written
  } cases[] = {
      {"9999.999999999999999", "1E4"},
      {"-9999.9999999999999999", "-1E4"},
      {"9999.99999999999999", "9999.99999999999999"},
      {"10000", "1E4"},
      {".00009999999999999999999", ".0001"},
      {".00009999999999999999", "9.999999999999999E-5"},
      {"99999999999999999999", "1E20"},
      // The largest extended value: its 18 digits round beyond the range.
      {"1.18973149535723176502E4932", "1.18973149535723176E4932"},
      {"-1.18973149535723176502E4932", "-1.18973149535723176E4932"},
      {"1.18973149535723176E4932", "1.18973149535723176E4932"},
      // The smallest.
      {"3.6451995318824746E-4951", "3.6451995318824746E-4951"},
  };
  for (const Case& c : cases) {
    // A complete file of size 2 in which only the first element of u varies; everything else is 0.
    const std::string input = "2\n2\n " + std::string(c.value) +
                              " 0\n2\n 0 0\n2\n 0 0\n2\n 0 0\n 0 0\n2\n 0 0\n 0 0\n2\n 0 0\n 0 0\n";
    LinearAlgebra once;
    ReadPliText(input, once);
    // The first pass may change the text, as from 9999.999999999999999 to 1E4. What it writes must
    // then stay fixed.
    const std::string written = PliText(once);
    // After "2\r\n2\r\n ".
    EXPECT_EQ(written.substr(7, written.find(' ', 7) - 7), c.text) << c.value;
    LinearAlgebra twice;
    ReadPliText(written, twice);
    EXPECT_EQ(PliText(twice), written) << c.value;
    // Equal texts alone would not show a drift in the value, so the numbers are compared too.
    ExpectEighteenDigits(twice, once);
  }
}

TEST(PliText, LinesMayEndWithCarriageReturnAndLineFeed) {
  LinearAlgebra la;
  // The carriage return ends both size lines and value lines here, so it must not become part of a
  // number.
  ReadPliText(TextOfSize(2, 2, "\r\n"), la);
  EXPECT_EQ(la.CommonSize(), 2);
  EXPECT_EQ(la.Vector(LinObject::U).Get(2), 2.0L);
  EXPECT_EQ(la.Matrix(LinObject::C).Get(2, 2), 18.0L);  // 6 vector values, then 12
}

TEST(PliText, TheCommonSizeIsBroughtIntoTwoToSixteen) {
  LinearAlgebra la;
  // A first line of 1 gives size 2, which the objects must then have.
  std::string text = TextOfSize(1, 2);
  // Only the first line is brought into range; the sizes of the objects must then match the
  // result, here 2 and not the 1 in the file.
  ReadPliText(text, la);
  EXPECT_EQ(la.CommonSize(), 2);
  ReadPliText(TextOfSize(40, 16), la);
  EXPECT_EQ(la.CommonSize(), 16);
  // The last value counts all the values before it: 3 * 16 + 3 * 256 = 816.
  EXPECT_EQ(la.Matrix(LinObject::C).Get(16, 16), 16.0L * 3 + 16 * 16 * 3);
  ReadPliText(TextOfSize(-5, 2), la);
  EXPECT_EQ(la.CommonSize(), 2);
}

TEST(PliText, ValuesAreFreeFormatAndTheRestOfASizeLineIsSkipped) {
  // The numbers still run from 1 to 18, as in TextOfSize, so each check below knows its value by
  // position. Blank lines, tabs, a plus sign, a matrix on a single line and an exponent must not
  // disturb that count. Words are skipped only after a size, on the same line.
  const std::string text =
      "2 objects\n"
      "2 u\n 1\n\n 2\n"
      "2\n 3  4\n"
      "2\n\t5 +6\n"
      "2\n 7 8 9 10\n"
      "2\n 11 12\n 13\n 14\n"
      "2\n 15 16\n 17 1.8E1\n";
  LinearAlgebra la;
  ReadPliText(text, la);
  EXPECT_EQ(la.Vector(LinObject::U).Get(2), 2.0L);
  EXPECT_EQ(la.Vector(LinObject::W).Get(2), 6.0L);
  EXPECT_EQ(la.Matrix(LinObject::A).Get(2, 1), 9.0L);
  EXPECT_EQ(la.Matrix(LinObject::B).Get(2, 2), 14.0L);
  EXPECT_EQ(la.Matrix(LinObject::C).Get(2, 2), 18.0L);
}

TEST(PliText, AnObjectOfAnotherSizeIsASizeMismatchAndNothingChanges) {
  const LinearAlgebra before = Filled(3);
  // The last text has equal sizes throughout, but its first line is brought down to 16, which the
  // objects of size 20 then do not match.
  for (const std::string& text :
       {TextOfSize(3, 20), TextOfSize(3, 2), TextOfSize(3, 4), TextOfSize(20, 20)}) {
    LinearAlgebra la = before;
    EXPECT_EQ(ReadError(text, la), 62);
    ExpectSameObjects(la, before);
  }
  // The last object only: everything before it was read, and still nothing changes.
  std::string text = TextOfSize(2, 2);
  // Values follow a space, so a line holding only 2 is a size line, and the last such line belongs
  // to c.
  text.replace(text.rfind("\n2\n"), 3, "\n3\n");
  LinearAlgebra la = before;
  EXPECT_EQ(ReadError(text, la), 62);
  ExpectSameObjects(la, before);
}

TEST(PliText, SizeWordsBeyondThirtyTwoBitsNeverWrapIntoASize) {
  // The numbers are 2^32 + 3, 3 - 2^32, 2^33 + 3 and 2^64 + 3. The last one does not fit 64 bits
  // either, so a wider integer alone would not be enough.
  const LinearAlgebra before = Filled(3);
  // Each reads as 3 when cut to 32 bits.
  for (const char* size : {"4294967299", "-4294967293", "8589934595", "18446744073709551619"}) {
    std::string text = TextOfSize(3, 3);
    // The first line has no line feed before it, so this replaces the size of u and leaves the
    // common size at 3.
    text.replace(text.find("\n3\n"), 3, std::string("\n") + size + "\n");
    LinearAlgebra la = before;
    EXPECT_EQ(ReadError(text, la), 62) << size;
    ExpectSameObjects(la, before);
  }
}

TEST(PliText, ATextThatEndsTooSoonIsRefusedAndNothingChanges) {
  const LinearAlgebra before = Filled(4);
  const std::string full = TextOfSize(2, 2);
  // Nothing at all, the common size alone, a cut halfway, and a cut of the last four characters, a
  // space, 18 and the line feed, which removes just the final value.
  for (std::size_t length : {std::size_t{0}, std::size_t{2}, full.size() / 2, full.size() - 4}) {
    LinearAlgebra la = before;
    EXPECT_EQ(ReadError(full.substr(0, length), la), 52) << length;
    ExpectSameObjects(la, before);
  }
}

TEST(PliText, AWordThatIsNotANumberIsRefusedAndNothingChanges) {
  const LinearAlgebra before = Filled(2);
  // Library conversions such as strtold accept inf, nan and 0x10, and stop quietly after the 1.5
  // of 1.5abc, so the reader must be stricter than they are. 1E99999 is well formed but out of
  // range.
  const char* words[] = {"abc",  "1.5abc", "inf", "nan", "-inf", "0x10", "1E99999",
                         "1..2", "--1",    "+",   "E5",  "1,5",  "\x01"};
  for (const char* word : words) {
    std::string text = TextOfSize(2, 2);
    text.replace(text.find(" 5"), 2, std::string(" ") + word);  // the first value of w
    LinearAlgebra la = before;
    EXPECT_EQ(ReadError(text, la), 53) << word;
    ExpectSameObjects(la, before);
  }
  LinearAlgebra la = before;
  EXPECT_EQ(ReadError("two\n", la), 53);
  // The question mark stands for a missing value only; as a size it is refused.
  EXPECT_EQ(ReadError("2\n?\n", la), 53);
  ExpectSameObjects(la, before);
}

TEST(PliText, IsWrittenWithDecimalPointsWhateverTheLocale) {
  struct Comma : std::numpunct<char> {
    char do_decimal_point() const override { return ','; }
  };
  // The locale takes ownership of the facet, so nothing deletes it here. Streams created from now
  // on would write 2,5 unless they are given another locale.
  const std::locale previous = std::locale::global(std::locale(std::locale::classic(), new Comma));
  LinearAlgebra la;
  la.Vector(LinObject::U).Set(1, 2.5L);
  const std::string text = PliText(la);
  LinearAlgebra read;
  ReadPliText(text, read);
  // Put back before the checks, so that a failed check cannot leave the comma in force for later
  // tests.
  std::locale::global(previous);
  EXPECT_NE(text.find(" 2.5 "), std::string::npos);
  EXPECT_EQ(read.Vector(LinObject::U).Get(1), 2.5L);
}

// Fixture for the tests that use the disk. The exact entry counts they expect hold only if each
// test starts with an empty directory.
class PliFile : public TempDirFixture {
 protected:
  PliFile() : TempDirFixture("pentro-pli-") {}
};

TEST_F(PliFile, SavingAndLoadingRestoresTheSixObjects) {
  const fs::path file = dir_ / "objects.pli";
  const LinearAlgebra written = Filled(5);
  WritePliFile(file, written);
  // The file holds the text and nothing more, with its line ends unchanged.
  EXPECT_EQ(Contents(file), PliText(written));
  LinearAlgebra read;
  ReadPliFile(file, read);
  ExpectEighteenDigits(read, written);
  // Saving again replaces the file and leaves nothing else behind.
  WritePliFile(file, Filled(2));
  // The second text is shorter than the first, so any remainder of the old file would show here.
  EXPECT_EQ(Contents(file), PliText(Filled(2)));
  // A temporary file left by saving would raise the count.
  EXPECT_EQ(EntriesInDir(), 1);
}

TEST_F(PliFile, AFileThatCannotBeCreatedIsAWriteError) {
  // The first path lies in a folder that does not exist, the second is itself a folder.
  for (const fs::path& target : {dir_ / "missing" / "objects.pli", dir_}) {
    try {
      WritePliFile(target, LinearAlgebra());
      FAIL() << "no error";
    } catch (const Error& e) {
      EXPECT_EQ(e.Code(), 57);
      EXPECT_STREQ(e.what(), "Write error, file not saved");
    }
  }
  // Neither the missing folder nor a partly written file may appear.
  EXPECT_EQ(EntriesInDir(), 0);
}

TEST_F(PliFile, AFileThatCannotBeReadOrIsFarTooLargeIsRefused) {
  LinearAlgebra la = Filled(3);
  auto codeOf = [&](const fs::path& p) {
    try {
      ReadPliFile(p, la);
    } catch (const Error& e) {
      // Both returns must have the same type, because the lambda's return type is deduced from
      // them.
      return static_cast<int>(e.Code());
    }
    return -1;
  };
  EXPECT_EQ(codeOf(dir_ / "absent.pli"), 54);
  EXPECT_EQ(codeOf(dir_), 54);
  const fs::path huge = dir_ / "huge.pli";
  {
    // The inner block closes the stream, so the whole file is on disk before it is read.
    std::ofstream out(huge, std::ios::binary);
    // The text at the start is valid and only blanks follow, 2 MiB of them, so the size alone
    // causes the refusal.
    out << TextOfSize(2, 2) << std::string(2 << 20, ' ');
  }
  EXPECT_EQ(codeOf(huge), 53);
  // A pipe is never waited on, a device never read without end.
  ASSERT_EQ(::mkfifo((dir_ / "pipe.pli").c_str(), 0600), 0);
  // Reading this device gives zero bytes without end. The link shows that the check must apply to
  // what the path leads to.
  fs::create_symlink("/dev/zero", dir_ / "zero.pli");
  EXPECT_EQ(codeOf(dir_ / "pipe.pli"), 54);
  EXPECT_EQ(codeOf(dir_ / "zero.pli"), 54);
  // The same objects went through all five refused reads.
  ExpectSameObjects(la, Filled(3));
}

// Through a symbolic link the file at its end is written, made when it does not exist; a link
// that loops or leads into a missing folder is a write error and nothing changes.
TEST_F(PliFile, SavingThroughALinkWritesItsTargetAndABrokenChainChangesNothing) {
  // The target is relative, so it is resolved from the folder of the link and not from the working
  // directory.
  fs::create_symlink("target.pli", dir_ / "link.pli");
  WritePliFile(dir_ / "link.pli", Filled(2));
  // Replacing the file by a rename onto this path would turn the link itself into a plain file and
  // never create the target.
  EXPECT_TRUE(fs::is_symlink(dir_ / "link.pli"));
  EXPECT_EQ(Contents(dir_ / "target.pli"), PliText(Filled(2)));
  // The link names itself, so following it never reaches a file.
  fs::create_symlink("loop.pli", dir_ / "loop.pli");
  fs::create_symlink("missing/objects.pli", dir_ / "astray.pli");
  for (const char* name : {"loop.pli", "astray.pli"}) {
    try {
      WritePliFile(dir_ / name, Filled(2));
      FAIL() << name;
    } catch (const Error& e) {
      EXPECT_EQ(e.Code(), 57) << name;
    }
    EXPECT_TRUE(fs::is_symlink(dir_ / name)) << name;
  }
  // The three links and target.pli; the two refused saves added nothing.
  EXPECT_EQ(EntriesInDir(), 4);
}

}  // namespace
}  // namespace pentro
