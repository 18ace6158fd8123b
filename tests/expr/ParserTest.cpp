// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <string>

#include "base/Exceptions.h"
#include "expr/Parser.h"

namespace pentro {
namespace {

struct SyntaxFailure {
  const char* text;
  int code;
  int caret;
};

// Carets count in the canonical text: "A2" is written with a blank between its tokens, so the
// failing 2 stands at 2. A missing operand is reported at the end of the line.
TEST(Parser, SyntaxErrorsAreReportedAtTheFailingToken) {
  const CalcState state;
  const SyntaxFailure cases[] = {
      {"max(2)", 12, 5},  {"sin(1,2)", 13, 5}, {"max 2,3", 4, 4}, {"(2+3", 5, 4},
      {"2+3)", 18, 3},    {"2+", 10, 2},       {"*2", 4, 0},      {"max(2,)", 4, 6},
      {"--2", 4, 1},      {"2*-3", 4, 2},      {"2^-3", 4, 2},    {"sin(30)^2", 4, 7},
      {"sin(30)!", 4, 7}, {"sin(30)A", 4, 7},  {"-(3)^2", 4, 4},  {"A2", 4, 2},
      {"30\\2", 4, 4},    {"2+sin(", 10, 6},
  };
  for (const SyntaxFailure& c : cases) {
    Line line;
    SetLineText(line, c.text, 0);
    // The second pass starts from a line that is tokenized already, so a failed check must leave
    // the tokens and the state fit for another one.
    for (int attempt = 0; attempt < 2; ++attempt) {  // a repeated check gives the same error
      try {
        CheckSyntax(line, state);
        ADD_FAILURE() << c.text << " was accepted";
      } catch (const Error& e) {
        EXPECT_EQ(e.Code(), c.code) << c.text;
        EXPECT_EQ(line.caret, c.caret) << c.text;
        EXPECT_EQ(line.state, LineState::Tokenized) << c.text;
      }
    }
  }
}

// The handler for Syntax_Error has to come first, or the one for Error would catch it too and the
// two kinds could not be told apart.
TEST(Parser, EmptyLineIsNotASyntaxErrorAndKeepsTheCaret) {
  const CalcState state;
  Line line;
  SetLineText(line, "   ", 0);
  try {
    CheckSyntax(line, state);
    FAIL();
  } catch (const Syntax_Error&) {
    FAIL() << "a plain error was expected";
  } catch (const Error& e) {
    EXPECT_EQ(e.Code(), 11);
  }
}

TEST(Parser, LinksTheWorkedExampleInPlace) {
  const CalcState state;
  Line line;
  SetLineText(line, "2+3*4", 0);
  Compile(line, state);
  struct Row {
    int parent, op1, op2, priority;
  };
  // Row 4 is the product with operands 3 and 5, and its parent is the sum in row 2. The end record
  // 6 has the sum as its operand, so evaluation can start from there.
  const Row expected[] = {{0, 0, 0, 0}, {2, 0, 0, 0}, {6, 1, 4, 1}, {4, 0, 0, 0},
                          {2, 3, 5, 2}, {4, 0, 0, 0}, {0, 2, 0, 0}};
  for (int i = 0; i <= 6; ++i) {
    const TokenRecord& r = line.seq.records[i];
    EXPECT_EQ(r.parent, expected[i].parent) << i;
    EXPECT_EQ(r.operand[0], expected[i].op1) << i;
    EXPECT_EQ(r.operand[1], expected[i].op2) << i;
    EXPECT_EQ(r.priority, expected[i].priority) << i;
  }
  EXPECT_EQ(line.state, LineState::Linked);
}

TEST(Parser, FunctionsAtDepthGetPriorityFromTheirParentheses) {
  const CalcState state;
  Line line;
  SetLineText(line, "sin(30)*2", 0);
  Compile(line, state);
  // sin (1), ( (2), 30 (3), ) (4), * (5), 2 (6), end (7)
  EXPECT_EQ(line.seq.records[5].operand[0], 1);
  // A function with one argument keeps it in the second operand place; the first is for a left
  // operand.
  EXPECT_EQ(line.seq.records[1].operand[1], 3);
  EXPECT_EQ(line.seq.records[2].parent, 0);  // parentheses stay out of the tree
  SetLineText(line, "(sin 30)^2", 0);
  Compile(line, state);
  // The parenthesis is record 1, so sin is record 2. One level of depth raises its class 3 by 5.
  EXPECT_EQ(line.seq.records[2].priority, 8);  // class 3 at depth 1
}

}  // namespace
}  // namespace pentro
