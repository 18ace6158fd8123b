#include <gtest/gtest.h>

#include <string>

#include "CliRunner.h"

// Every way a line can fail ends in the same report on standard error: the message alone, or,
// for a failure at a place in a text, that text and a caret under the place first. The lines
// after it still run, and the exit status tells that one failed.
namespace {

using cli_test::Cli;

TEST(ErrorReport, EveryFailureIsReportedOnceAndTheNextLineRuns) {
  struct Case {
    const char* lines;
    const char* err;
  };
  const Case cases[] = {
      // A usage, an unknown word, a command given words it does not take: the message alone.
      {":integ 0 1", "usage: :integ LOWER UPPER ACCURACY (each field an expression)\n"},
      {":roots 1 2 3 4 5 6", "usage: :roots C0 C1 [C2 [C3 [C4]]] (coefficients of t^0 .. t^4)\n"},
      {":load", "usage: :load FILE\n"},
      {":bogus", "unknown command :bogus (:help lists the commands)\n"},
      {":deg now", "unknown command :deg (:help lists the commands)\n"},
      {":int sto 1 2",
       "usage: :int [enter N ... | add | sub | mul | div | mod | and | or | xor | not | neg |\n"
       "            shr N | shl N | ror N | rol N | on N | off N | pop | swap | clear |\n"
       "            sto R | rcl R | show [bin|oct|dec|hex] | base bin|oct|dec|hex |\n"
       "            bits 8|16|32 | signed | unsigned]\n"},
      // A catalogue error, or a fault of the integer engine, of a command: the message alone.
      {":mat size 1", "Matrix/vector size mismatch\n"},
      {":mat size 2\n:mat a + b = c d", "Illegal sequence\n"},
      {":int enter 5 0\n:int div", "Division by zero\n"},
      {"sin t\n:plot p.svg 1 0", "sin t\n     ^\nUndefined variable \"t\"\nIllegal plot limits\n"},
      // A message of several lines.
      {"1\n:convert length mil km",
       "\"mil\" is ambiguous; it may stand for:\n  miles\n  miles (naut)\n  millimeters\n"},
      // An error at a place: in the line, in a field of a command, in a body, in the previous
      // line taken as f(t).
      {"1 = 2", "1 = 2\n  ^\nIllegal symbol\n"},
      {":integ 0 1+ 1", "1+\n  ^\nIncomplete expression\n"},
      {":data insert 1 ? 2/0", "2/0\n   ^\nArithmetic error in \"/\"\n"},
      {":def fa t+", "t+\n  ^\nIncomplete expression\n"},
      {"1+\n:zero 0 1 1E-9", "1+\n  ^\nIncomplete expression\n1+\n  ^\nIncomplete expression\n"},
      {"1/\n:data eval all-x", "1/\n  ^\nIncomplete expression\n1/\n  ^\nIncomplete expression\n"},
  };
  for (const Case& c : cases) {
    const auto r = Cli("", std::string(c.lines) + "\n1+1\n");
    EXPECT_EQ(r.err, c.err) << c.lines;
    ASSERT_GE(r.out.size(), 2u) << c.lines;
    EXPECT_EQ(r.out.substr(r.out.size() - 2), "2\n") << c.lines;
    EXPECT_EQ(r.status, 1) << c.lines;
  }
}

// A word that is a form of a command may be quoted, as its arguments may.
TEST(ErrorReport, AQuotedFormWordSelectsItsForm) {
  EXPECT_EQ(Cli("':int \"enter\" 7' ':int show'").out, "0000 0007\n0000 0007\n");
  const auto r = Cli("':data \"bogus\"'");
  EXPECT_EQ(r.err.substr(0, 12), "usage: :data");
  EXPECT_EQ(r.status, 1);
}

}  // namespace
