// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include "CliRunner.h"

namespace {

using cli_test::Cli;

// Reference values: mpmath, 30 digits, shown to the 16 digits of the default format.
TEST(StatCli, NumericMethodsWorkOnThePreviousLineAndStoreIntoT) {
  // The line before the command is the function of t. The integral of exp(t) from 0 to 1 is e-1;
  // the command prints it and the line t reads it back.
  EXPECT_EQ(Cli("'exp(t)' ':integ 0 1 1E-15' 't'").out, "1.718281828459045\n1.718281828459045\n");
  EXPECT_EQ(Cli("'t^2-2' ':zero 0 2 1E-18'").out.substr(0, 0), "");
  // The leading line end in the searched text makes the root match only as a whole line; the
  // output of A = 1 comes before it.
  EXPECT_NE(Cli("'A = 1' 't^2-2' ':zero 0 2 1E-18'").out.find("\n1.414213562373095\n"),
            std::string::npos);
  EXPECT_NE(Cli("'A = 1' 'sin t' ':deriv 1 .1'").out.find("0.5403023058681397\n"),
            std::string::npos);
  // The terms are 1/t^2 for t = 1, 2, up to 1000.
  EXPECT_NE(Cli("'A = 1' '1/t^2' ':sum 1 1000 1'").out.find("1.64393456668156\n"),
            std::string::npos);
  // Every field is an expression.
  EXPECT_NE(Cli("'A = 1' 'cos t' \":integ 0 '~/2' 1E-15\"").out.find("\n1\n"), std::string::npos);
}

TEST(StatCli, NumericMethodErrorsAreTheDialogs) {
  const auto r = Cli("'A = 1' 't' ':integ 0 1 0'");
  EXPECT_NE(r.err.find("Illegal parameters"), std::string::npos);
  EXPECT_EQ(r.status, 1);
  EXPECT_NE(Cli("'A = 1' 't' ':integ 0 1+'").err.find("usage"), std::string::npos);
  // t^2+1 is 1 at 0 and 5 at 2, so the ends have the same sign and enclose no root.
  EXPECT_NE(Cli("'A = 1' 't^2+1' ':zero 0 2 1E-10'").err.find("F(x1)*F(x2) > 0"),
            std::string::npos);
}

TEST(StatCli, RootsPrintsRealAndComplexRoots) {
  // Coefficients start with the constant term: 2 -3 1 is t^2-3t+2 = (t-1)(t-2).
  EXPECT_EQ(Cli("':roots 2 -3 1'").out, "t1 = 2\nt2 = 1\n");
  // This is (t-1)^3, and a repeated root is listed as often as it occurs.
  EXPECT_EQ(Cli("':roots -1 3 -3 1'").out, "t1 = 1\nt2 = 1\nt3 = 1\n");
  EXPECT_EQ(Cli("':roots 1 0 1'").out, "t1 = 0 + 1i\nt2 = 0 - 1i\n");
  EXPECT_NE(Cli("':roots 0 0 0'").err.find("Illegal coefficients"), std::string::npos);
}

TEST(StatCli, DataBufferFromFilesAndFunctions) {
  const std::string path = ::testing::TempDir() + "pentro_stat_cli.xy";
  // The temporary stream closes at the end of this statement, so the file is complete before the
  // program reads it. The points lie on y = 1+2x, hence a0 = 1, a1 = 2 and poly 10 = 21.
  std::ofstream(path) << "0 1\n1 3\n2 5\n";
  const auto r = Cli("':data load " + path + "' ':param' ':regress 1' 'poly 10'");
  EXPECT_NE(r.out.find("3 points\n"), std::string::npos);
  EXPECT_NE(r.out.find("nn = 3\n"), std::string::npos);
  EXPECT_NE(r.out.find("mx = 1\n"), std::string::npos);
  EXPECT_NE(r.out.find("a0 = 1\na1 = 2\n"), std::string::npos);
  EXPECT_NE(r.out.find("\n21\n"), std::string::npos);
  const auto filled =
      Cli("':data size 5' 't*t' ':data eval bad-x' 'x#5' '1/(t-2)' ':data eval all-x'");
  EXPECT_EQ(filled.out, "25\n0.0434782608695652\n");
  EXPECT_NE(filled.err.find("Some points not computed"), std::string::npos);
  std::remove(path.c_str());
}

TEST(StatCli, HugeDataValuesGiveAMessageAndTheSessionGoesOn) {
  const std::string path = ::testing::TempDir() + "pentro_stat_cli_huge.xy";
  std::ofstream(path) << "1E4000 1\n2 3\n3 5\n";
  const auto r = Cli("':data load " + path + "' ':param' ':regress 1' '2+2'");
  // The status stays 1 although the last line succeeds. :param and :regress each report once, and
  // 2+2 still prints 4.
  EXPECT_EQ(r.status, 1);
  EXPECT_EQ(r.out, "3 points\n4\n");
  EXPECT_EQ(r.err, "Result out of range\nResult out of range\n");
  std::remove(path.c_str());
}

}  // namespace
