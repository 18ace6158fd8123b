// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <string>

#include "CliRunner.h"

namespace {

using cli_test::Cli;
using cli_test::CliRun;

// Runs pentrovane-cli through Cli() and compares its output, its error text and its exit status: 0
// when the lines worked, 1 when one failed, 2 for unusable options. Lines that build on each
// other, such as an assignment and its use, are passed in one call, because each call starts the
// program anew.
TEST(Cli, PrintsEachResultAsTheResultDisplayShowsIt) {
  // Powers group from the right, so 2^3^2 is 2^9 = 512 and not 8^2 = 64. They bind tighter than
  // the minus sign, so -2^2 is -4.
  const CliRun r = Cli("'2+3*4' '2^3^2' '-2^2' '2^3^2/8'");
  EXPECT_EQ(r.out, "14\n512\n-4\n64\n");
  EXPECT_EQ(r.status, 0);
  // A minus sign takes the place of the blank after "=".
  EXPECT_EQ(Cli("'A = 2+3' 'B=-2' 'A+B'").out, "A = 5\nB =-2\n3\n");
  EXPECT_EQ(Cli("--deg 'sin 30'").out, "0.5\n");
}

TEST(Cli, AFailingLineShowsTheLineACaretAndTheMessage) {
  const CliRun r = Cli("'1/0' '7'");
  // The caret stands one place past the end of "1/0". The failure does not stop the run: 7 is
  // still computed, but the status stays 1.
  EXPECT_EQ(r.err, "1/0\n   ^\nArithmetic error in \"/\"\n");
  EXPECT_EQ(r.out, "7\n");
  EXPECT_EQ(r.status, 1);
  // The line is shown with a blank before the number that was not typed, and the caret counts in
  // the shown text: three blanks put it under the first "1".
  EXPECT_EQ(Cli("'2+1.2.3'").err, "2+ 1.2.3\n   ^\nWrong number format\n");
  EXPECT_EQ(Cli("'max 2,3'").err, "max 2,3\n    ^\nIllegal sequence\n");
}

TEST(Cli, EveryLineGivesAResultOrAFailure) {
  // A value the format cannot show is stored, but its line fails.
  const auto shown = Cli("--deg --format dms 1E9 2");
  EXPECT_EQ(shown.out, "2\\\n");
  EXPECT_EQ(shown.err, "Value too large to convert\n");
  EXPECT_EQ(shown.status, 1);
  // Blanks alone are an empty expression; an empty line is no line at all.
  const auto blank = Cli("", "1\n   \n\n\r\n2\n");
  EXPECT_EQ(blank.out, "1\n2\n");
  EXPECT_NE(blank.err.find("Empty expression line"), std::string::npos);
  EXPECT_EQ(blank.status, 1);
  EXPECT_EQ(Cli("", "1\n\n2\n").status, 0);
}

TEST(Cli, EchoShowsTheCanonicalTextWithTheImplicitMultiplication) {
  EXPECT_EQ(Cli("--echo --deg '2 sin 30'").out, "2\u00B7sin 30\n1\n");
  // Only the echo is compared, not the digits of the result that follow it.
  EXPECT_EQ(Cli("--echo '2 \u03C0'").out.substr(0, 3), "2~\n");
}

TEST(Cli, ReadsLinesFromStandardInputAndRunsCommands) {
  const CliRun r =
      Cli("", ":def sq2 t^2+1\nsq2(3)\n:show sq2\n:format fixed 2\n1/3\n:deg\nasin 1\n:quit\n5\n");
  // ":def", ":format" and ":deg" print nothing, the fixed format still holds for "asin 1", and the
  // 5 after ":quit" is not computed.
  EXPECT_EQ(r.out, "10\nt^2+1\n0.33\n90.00\n");
  EXPECT_EQ(r.status, 0);
  const CliRun kill = Cli("", "A = 4\n:kill A\nA\n:vars\n");
  EXPECT_EQ(kill.out, "A = 4\n");
  EXPECT_NE(kill.err.find("Undefined variable \"A\""), std::string::npos);
  EXPECT_EQ(kill.status, 1);
}

TEST(Cli, UnusableOptionsExitWithTwo) {
  EXPECT_EQ(Cli("--format nonsense 1").status, 2);
  EXPECT_EQ(Cli("--bogus").status, 2);
}

TEST(Cli, BadInputGetsItsCatalogueErrorAndNeverCrashes) {
  const CliRun huge = Cli("", std::string(10000, '1') + "\n1+1\n");
  EXPECT_NE(huge.err.find("Expression line too long"), std::string::npos);
  // Exactly one result: the rest of the long line must not be taken for further lines.
  EXPECT_EQ(huge.out, "2\n");
  std::string binary = "2+";
  // A newline would split the line in two, so it is left out.
  for (int c = 1; c < 256; ++c)
    if (c != '\n') binary.push_back(static_cast<char>(c));
  const CliRun bin = Cli("", binary + "\n(((((((((((((((((((((((((((((((((((1\n1E99999\n" +
                                 std::string(60, '(') + std::string(61, ')') + "\n");
  EXPECT_EQ(bin.status, 1);
  // All the bad lines share one run, so each message is looked for anywhere in the error text.
  EXPECT_NE(bin.err.find("Illegal symbol"), std::string::npos);
  EXPECT_NE(bin.err.find("Missing parenthesis"), std::string::npos);
  EXPECT_NE(bin.err.find("Value out of range"), std::string::npos);
  // Twelve user functions each calling the one before nest as deep as names allow.
  std::string nested = ":def fa t+1\n";
  const char* names[] = {"fa", "fb", "fc", "fd", "ff", "fg", "fh", "fi", "fj", "fk", "fl", "fm"};
  for (int i = 1; i < 12; ++i)
    nested += std::string(":def ") + names[i] + " " + names[i - 1] + "(t)+1\n";
  nested += "fm(0)\n";
  // fa(0) is 1 and each of the eleven functions above it adds 1, which gives 12.
  EXPECT_EQ(Cli("", nested).out, "12\n");
}

}  // namespace

namespace {

using cli_test::Cli;
using cli_test::CliRun;

using cli_test::Cli;
using cli_test::CliRun;

TEST(Cli, ConvertsTheLastResultAndStoresItWhereItCameFrom) {
  EXPECT_EQ(Cli("'100' ':convert temperature \u00B0Celsius \\Fahrenheit'").out, "100\n212\n");
  // The last result came from an assignment to A, so the converted value is stored in A again, as
  // the third line shows.
  EXPECT_EQ(Cli("'A = 1' ':convert Length miles kilometers' 'A'").out,
            "A = 1\nA = 1.609344\n1.609344\n");
  // Double quotes outside let the single quotes reach the program, where they enclose the unit
  // name.
  EXPECT_EQ(Cli("'32' \":convert Temperature '\\Fahrenheit' kelvins\"").out, "32\n273.15\n");
  EXPECT_EQ(Cli("':const \"Speed of light [m/s]\"'").out, "2.99792458E+08\n");
  // There is no earlier result to convert.
  const CliRun none = Cli("':convert Length miles kilometers'");
  EXPECT_EQ(none.status, 1);
  EXPECT_EQ(Cli("'1' ':convert Length miles parsnips'").status, 1);
  // A converted value beyond the limits of results is refused and the result stays.
  const CliRun beyond = Cli("'1E998' ':convert Length parsecs Angstroms' 't'");
  EXPECT_EQ(beyond.status, 1);
  EXPECT_EQ(beyond.err, "Result out of range\n");
  EXPECT_EQ(beyond.out, "1E+998\n1E+998\n");
  EXPECT_NE(Cli("':units Speed'").out.find("knots\n"), std::string::npos);
}

}  // namespace

namespace {

using cli_test::Cli;

TEST(Cli, SpecialFunctionsAndTheSeededGeneratorsWorkInExpressions) {
  // The factorial comes before the power: 2^3! is 2^6 = 64, not 8! = 40320.
  EXPECT_EQ(Cli("'2+3*4' '2^3^2' '-2^2' '2^3!'").out, "14\n512\n-4\n64\n");
  EXPECT_EQ(Cli("'gam 5' '4!'").out, "24\n24\n");
  // The drawn values are not fixed here, only that one seed repeats them in another run and a
  // different seed does not.
  const std::string first = Cli("':reseed 42' 'ran 1' 'rgau(0,1)' 'rpoi 3'").out;
  EXPECT_EQ(Cli("':reseed 42' 'ran 1' 'rgau(0,1)' 'rpoi 3'").out, first);
  EXPECT_NE(Cli("':reseed 43' 'ran 1' 'rgau(0,1)' 'rpoi 3'").out, first);
  // The seed is read as an expression, so x is taken for a variable.
  EXPECT_NE(Cli("':reseed x'").err.find("Undefined variable"), std::string::npos);
}

}  // namespace
