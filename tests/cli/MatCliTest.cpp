// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <string>

#include "CliRunner.h"

namespace {

using cli_test::Cli;
using cli_test::ReadFile;

// Inverse and determinant of [[1, 2], [3, 4]]: [[-2, 1], [1.5, -0.5]] and -2 (exact, checked
// with mpmath).
TEST(MatCli, ObjectsAreSetComputedAndShown) {
  // The four values fill a row by row. The determinant goes into D, which the next line reads like
  // any variable: -2+1 = -1. Nothing sets u, so it shows as zeros, two of them because the size is
  // 2.
  const auto r = Cli(
      "':mat size 2' ':mat set a 1 2 3 4' ':mat inv a = b' ':mat det a = D' 'D+1' ':mat show u'");
  EXPECT_EQ(r.out, "b =\n  -2  1\n  1.5  -0.5\nD =-2\n-1\nu =  0  0\n");
  EXPECT_EQ(r.status, 0);
  // Values are expressions; the operation needs no blanks.
  EXPECT_EQ(Cli("':mat set u 1 0 2^0-1' ':mat set v 0 \"sqr 1\" 0' ':mat uxv=w'").out,
            "w =  0  0  1\n");
}

TEST(MatCli, AScalarAloneIsAssignedToTheVariableChosenAfterTheEquals) {
  // The last line reads B outside :mat, so the second 5 shows that the value reached the ordinary
  // variable.
  EXPECT_EQ(Cli("'A = 5' ':mat A = B' 'B'").out, "A = 5\nB = 5\n5\n");
}

TEST(MatCli, EntriesThePanelWouldNotTakeAreRefused) {
  struct Case {
    const char* line;
    const char* message;
  };
  const Case cases[] = {
      {"':mat size 4' ':mat u x v = w'", "Illegal sequence"},
      {"':mat a + u = w'", "Illegal sequence"},
      {"':mat a * Q = b'", "Undefined variable \"Q\""},
      {"':mat a + b'", "Incomplete expression"},
      {"':mat a + b = u'", "Matrix/vector type mismatch"},
      {"':mat a ^ b = c'", "Illegal symbol"},
      {"':mat set a 1 2 3'", "Matrix/vector size mismatch"},
      {"':mat size 17'", "Matrix/vector size mismatch"},
      {"':mat inv a = b'", "Singular matrix"},
  };
  // Each case is a run of its own, so no object carries over: the a that :mat inv refuses is one
  // that was never set.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.line);
    const auto r = Cli(c.line);
    EXPECT_NE(r.err.find(c.message), std::string::npos) << r.err;
    EXPECT_EQ(r.status, 1);
  }
}

TEST(MatCli, PliFilesKeepEveryDigitAndABadFileChangesNothing) {
  const std::string path = ::testing::TempDir() + "pentro_mat_cli.pli";
  // The file name is the same in every run, so a file left by an earlier one must go first.
  std::remove(path.c_str());
  const auto saved =
      Cli("--precise ':mat size 2' ':mat set u 1/3 -2E-30' ':mat save " + path + "'");
  EXPECT_EQ(saved.status, 0) << saved.err;
  // The file begins with two lines that hold the size, each ended by CR LF, and the ending is part
  // of what is checked.
  EXPECT_EQ(ReadFile(path).substr(0, 6), "2\r\n2\r\n");
  // Written with 18 digits, read back as the nearest values of those texts.
  const auto loaded =
      Cli("--precise ':mat load " + path + "' 'u#1-0.333333333333333333' 'u#2+2E-30'");
  // Both differences must be exactly zero. 1/3 itself lies about 3.3E-19 above its 18-digit text,
  // which --precise would show.
  EXPECT_EQ(loaded.out, "0.00000000000000000000E+00\n0.00000000000000000000E+00\n");

  // Objects of size 20 are refused before their values are read; the objects stay as they were.
  std::ofstream(path, std::ios::trunc) << "20\n20\n";
  const auto refused = Cli("':mat set u 1 2 3' ':mat load " + path + "' ':mat show u'");
  EXPECT_NE(refused.err.find("Matrix/vector size mismatch"), std::string::npos);
  // The line after the refused load still runs, and shows the u set before it.
  EXPECT_EQ(refused.out, "u =  1  2  3\n");
  std::remove(path.c_str());

  const auto unwritable = Cli("':mat save /nonexistent-folder/x.pli'");
  EXPECT_NE(unwritable.err.find("Write error, file not saved"), std::string::npos);
}

}  // namespace
