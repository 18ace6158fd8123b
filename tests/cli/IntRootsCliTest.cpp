// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include "CliRunner.h"
#include "intmath/HexState.h"
#include "session/Session.h"
#include "session/StatusHost.h"

namespace {

using cli_test::Cli;
using cli_test::CliRun;

// Checks the integer commands by their exact output, and the root finder by what it leaves in a
// status file. A row of the table is one run: the commands in its arguments share one stack, word
// size, base and sign mode, so their order matters, while nothing carries over to the next row.
// The last test goes further: the program writes a status file, and a session inside the test
// loads it to read the stored records directly.
struct Case {
  const char* args;
  const char* out;
  const char* err;
  int status;
};

// Each run starts with the state of HexInit: hexadecimal, 32 bits, unsigned.
TEST(IntCli, CommandsWorkTheIntegerEngine) {
  // Entering numbers prints the new top of the stack, and show prints the whole stack from the top
  // down. After entering 5 and 0 the failed division leaves both, so show gives 0 and then 5.
  // Changing the bits, base or sign prints nothing, nor does storing to a register. A failing
  // command does not stop the ones after it, but the exit status is then 1.
  const Case cases[] = {
      // 255 + 1 wraps in 8 bits.
      {"':int bits 8' ':int enter FF 1' ':int add'", "01\n00\n", "", 0},
      // 5 - 7 in 8 bits is FE; in signed decimal the same pattern reads -2.
      {"':int bits 8' ':int enter 5 7' ':int sub' ':int signed' ':int base dec'",
       "07\nFE\nFE\n-2\n", "", 0},
      {"':int base dec' ':int signed' ':int enter 1234567'", "+1 234 567\n", "", 0},
      {"':int bits 8' ':int base bin' ':int enter 1010' ':int shl 2' ':int show hex'",
       "00001010\n00101000\n28\n", "", 0},
      {"':int bits 16' ':int enter 1234' ':int rol 4'", "1234\n2341\n", "", 0},
      {"':int enter 7' ':int sto 3' ':int pop' ':int rcl 3' ':int'",
       "0000 0007\n0000 0007\nhexadecimal 32 bits unsigned, depth 1\n", "", 0},
      {"':int enter 1 2' ':int swap' ':int show'", "0000 0002\n0000 0001\n0000 0001\n0000 0002\n",
       "", 0},
      {"':int' ':int bits 16' ':int signed' ':int base oct' ':int'",
       "hexadecimal 32 bits unsigned, depth 0\noctal 16 bits signed, depth 0\n", "", 0},
      // Failures: the catalogue's messages, the stack as it was.
      {"':int add'", "", "Not enough arguments on stack\n", 1},
      {"':int enter 5 0' ':int div' ':int show'", "0000 0000\n0000 0000\n0000 0005\n",
       "Division by zero\n", 1},
      {"':int bits 8' ':int enter 100'", "", "Value out of range\n", 1},
      // A refused number among several pushes none of them.
      {"':int bits 8' ':int enter 7 100' ':int'", "hexadecimal 8 bits unsigned, depth 0\n",
       "Value out of range\n", 1},
      {"':int base bin' ':int enter 12'", "", "Wrong number format\n", 1},
      {"':int bits 8' ':int enter 1' ':int shl 8'", "01\n", "Value out of range\n", 1},
      {"':int rcl 4'", "", "Register 4 holds nothing yet\n", 1},
  };
  for (const Case& c : cases) {
    const CliRun run = Cli(c.args);
    EXPECT_EQ(run.out, c.out) << c.args;
    EXPECT_EQ(run.err, c.err) << c.args;
    EXPECT_EQ(run.status, c.status) << c.args;
  }
}

// These are faults of form, found in the words themselves: a width or base not on offer, a
// register number too high, an argument too many or missing. A shift by 8 in 8 bits has the right
// form and gets the engine's own message in the table above.
TEST(IntCli, UnknownWordsShowTheUsage) {
  for (const char* args : {"':int frobnicate'", "':int bits 12'", "':int base 7'", "':int sto 10'",
                           "':int add 1'", "':int shl'"}) {
    const CliRun run = Cli(args);
    EXPECT_NE(run.err.find("usage: :int"), std::string::npos) << args;
    EXPECT_EQ(run.status, 1) << args;
  }
}

TEST(RootsCli, RootsGoIntoTheStatusFileWithTheComputerMathStack) {
  const std::string path =
      ::testing::TempDir() + "pentro_rootscli_" + std::to_string(::getpid()) + ".pnv";
  // A file left by an earlier run would be loaded and bring its old stack along, and the depth of
  // 1 checked below would not hold.
  std::filesystem::remove(path);
  // Coefficients go from the constant upwards: 2 - 3t + t^2 = (t - 1)(t - 2), with roots 2 and 1.
  const CliRun run = Cli("--status " + path + " ':roots 2 -3 1' ':int bits 16' ':int enter ABCD'");
  ASSERT_EQ(run.status, 0) << run.err;
  EXPECT_EQ(run.out, "t1 = 2\nt2 = 1\nABCD\n");

  pentro::Session session;
  pentro::StatusHost host;
  ASSERT_TRUE(session.Load(path, host).Ok());
  const pentro::TRootsRecord& roots = session.Records().roots;
  EXPECT_EQ(roots.Degree, 2);
  EXPECT_EQ(roots.RootRows, 2);
  EXPECT_EQ(roots.RealCount, 2);
  // Small whole numbers are exact in a long double, so plain equality is enough.
  EXPECT_EQ(roots.Coefficients[0], 2.0L);
  EXPECT_EQ(roots.Coefficients[1], -3.0L);
  EXPECT_EQ(roots.Coefficients[2], 1.0L);
  EXPECT_EQ(roots.Roots[0], 2.0L);
  EXPECT_EQ(roots.Roots[1], 1.0L);
  const pentro::THexState& hex = session.Records().hex;
  EXPECT_EQ(hex.Bits(), 16);
  // Stops the test if the stack is not one deep, since the next line reads its first entry.
  ASSERT_EQ(hex.Depth(), 1);
  EXPECT_EQ(hex.Entry(1), 0xABCDu);

  // A failed solve keeps the roots of the last one; the coefficients are the new ones.
  const CliRun failed = Cli("--status " + path + " ':roots 5 0'");
  EXPECT_EQ(failed.err, "Illegal coefficients\n");
  // A fresh session, so that the values below can come only from the file the failed run wrote.
  pentro::Session after;
  ASSERT_TRUE(after.Load(path, host).Ok());
  EXPECT_EQ(after.Records().roots.RootRows, 2);
  EXPECT_EQ(after.Records().roots.Roots[0], 2.0L);
  EXPECT_EQ(after.Records().roots.Coefficients[0], 5.0L);
  // The coefficient of t is 0, which leaves the constant 5 and degree 0. Degree and coefficients
  // thus belong to the last attempt and the two roots to the last success, so the degree does not
  // tell how many roots are held.
  EXPECT_EQ(after.Records().roots.Degree, 0);
  std::filesystem::remove(path);
}

}  // namespace
