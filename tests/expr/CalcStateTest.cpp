// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <string>

#include "../support/ErrorCodeOf.h"
#include "base/Exceptions.h"
#include "expr/CalcStateImage.h"
#include "expr/Calculator.h"
#include "expr/Lexer.h"
#include "expr/Parser.h"

namespace pentro {
namespace {

// Exercises the calculator's state through its variables, current line and user functions, and
// then through its byte image. Some tests act on a bare CalcState, while others go through a
// Calculator, where a text is compiled into the current line and its result is read back from t.
// Function bodies travel through the edit buffer before they are defined. The image tests write
// the state to bytes, check fixed offsets or change single bytes, and read it back. Refusals are
// compared by error code or message.
constexpr int kA = 144;
constexpr int kF1 = tok::kFirstUser;
constexpr int kF2 = tok::kFirstUser + 1;

// The text is left in the current line and its result in t, so both are overwritten by each call.
// Errors pass through to the caller.
Real80 Compute(Calculator& calc, const std::string& text) {
  EditText edit{text, static_cast<int>(text.size())};
  calc.ComputeIntoVariable(tok::kT, edit);
  return calc.State().Value(tok::kT);
}

// Names user function c, defines it from text and returns the calculator's state.
void Define(Calculator& calc, int c, const std::string& name, const std::string& text) {
  calc.State().SetUserFunctionName(c, name);
  // DefineUserFunction takes only the function's code, so the body has to be in the edit buffer
  // before it is called.
  calc.StoreEdit({text, static_cast<int>(text.size())});
  calc.State().DefineUserFunction(c);
}

TEST(CalcState, StoringAndKillingFollowTheLastStoredVariable) {
  CalcState s;
  s.StoreResult(kA, 5);
  // StoreResult sets t as well as the named variable.
  EXPECT_EQ(s.Value(tok::kT), 5);
  EXPECT_EQ(s.lastStored, kA);
  // Undefining the last stored variable takes t with it; undefining t, further down, leaves A
  // defined. Either way lastStored goes back to 0.
  s.Undefine(kA);
  EXPECT_FALSE(s.IsDefined(kA));
  EXPECT_FALSE(s.IsDefined(tok::kT));
  EXPECT_EQ(s.lastStored, 0);
  s.StoreResult(kA, 5);
  s.Undefine(tok::kT);
  EXPECT_TRUE(s.IsDefined(kA));
  EXPECT_EQ(s.lastStored, 0);
}

// Lines are numbered 1 to 24: 0 becomes 24 and 25 becomes 1.
TEST(CalcState, CurrentLineWrapsAround) {
  CalcState s;
  s.SetCurrentLine(0);
  EXPECT_EQ(s.currentLine, 24);
  s.SetCurrentLine(25);
  EXPECT_EQ(s.currentLine, 1);
  s.SetCurrentLine(7);
  EXPECT_EQ(s.currentLine, 7);
}

TEST(CalcState, UserFunctionNamesMustBeLegalAndUnused) {
  CalcState s;
  struct NameCase {
    const char* name;
    // 0 means accepted, 25 a name of illegal form, 27 a name already taken.
    int code;
  } cases[] = {{"sin2", 0}, {"Sin", 25}, {"s", 25},  {"sinus1", 25},
               {"2ab", 25}, {"sin", 27}, {"mx", 27}, {"a_b", 25}};
  for (const NameCase& c : cases)
    EXPECT_EQ(ErrorCodeOf([&] { s.SetUserFunctionName(kF2, c.name); }), c.code) << c.name;
  s.SetUserFunctionName(kF1, "fx");
  EXPECT_EQ(ErrorCodeOf([&] { s.SetUserFunctionName(kF2, "fx"); }), 27);
  EXPECT_EQ(ErrorCodeOf([&] { s.SetUserFunctionName(kF1, "fx"); }), 0);  // its own name again
}

TEST(CalcState, UserFunctionsAreDefinedShownAndCalled) {
  Calculator calc;
  Define(calc, kF1, "sq2", "t^2+1");
  EXPECT_EQ(Compute(calc, "sq2(3)"), 10);
  // Without parentheses a call takes only the next operand: (4+1) + (1+1) = 7, where sq2(2+sq2(1))
  // would give 17.
  EXPECT_EQ(Compute(calc, "sq2 2+sq2 1"), 7);
  calc.State().ShowUserFunction(kF1);
  EXPECT_EQ(calc.LoadEdit().text, "t^2+1");
  // A failing definition keeps the previous body.
  calc.StoreEdit({"t+", 2});
  // The sum lacks its right operand, so the definition fails; the old body still gives 3^2+1 = 10.
  EXPECT_EQ(ErrorCodeOf([&] { calc.State().DefineUserFunction(kF1); }), 10);
  EXPECT_EQ(Compute(calc, "sq2(3)"), 10);
}

TEST(CalcState, KillingAFunctionThatAnotherCallsIsRefused) {
  Calculator calc;
  Define(calc, kF1, "fa", "t+1");
  Define(calc, kF2, "ga", "fa(t)*2");
  EXPECT_EQ(Compute(calc, "ga 1"), 4);
  try {
    calc.State().KillUserFunction(kF1);
    FAIL();
  } catch (const Error& e) {
    EXPECT_EQ(e.Message(), "Cannot kill: function used in \"ga\"");
  }
  // Renaming is refused like killing while "ga" calls the function.
  EXPECT_EQ(ErrorCodeOf([&] { calc.State().SetUserFunctionName(kF1, "fb"); }), 30);
  // The caller has to go first; after that nothing uses the first function and it can be killed.
  calc.State().KillUserFunction(kF2);
  calc.State().KillUserFunction(kF1);
  EXPECT_EQ(calc.State().Function(kF1).name, "");
}

TEST(CalcState, LinesCallingAKilledFunctionAreReadAgain) {
  Calculator calc;
  Define(calc, kF1, "fx", "t*3");
  calc.State().SetCurrentLine(2);
  EXPECT_EQ(Compute(calc, "fx(2)"), 6);
  calc.State().KillUserFunction(kF1);
  EXPECT_EQ(calc.State().lines[1].state, LineState::Text);
  EXPECT_EQ(LineText(calc.State().lines[1]).text, "fx(2)");
  calc.State().SetVariable(148, 5);       // F
  calc.State().SetVariable(164, 7);       // X
  // With the name gone the same text is lexed as separate letters: 5 * 7 * 2 = 70.
  EXPECT_EQ(Compute(calc, "fx(2)"), 70);  // now F times X times 2
}

TEST(CalcState, CallsThatLeadBackToTheirFunctionFail) {
  Calculator calc;
  Define(calc, kF1, "fa", "t+1");
  Define(calc, kF2, "ga", "fa(t)");
  // Defining "fa" again under its own name is allowed although "ga" calls it. This closes the
  // circle fa, ga, fa, which is reported only when a call is computed.
  Define(calc, kF1, "fa", "ga(t)");
  try {
    Compute(calc, "fa 1");
    FAIL();
  } catch (const Error& e) {
    EXPECT_EQ(e.Code(), 29);
  }
  Define(calc, kF2, "ga", "ga(t)");
  EXPECT_EQ(ErrorCodeOf([&] { Compute(calc, "ga 1"); }), 29);
}

TEST(CalcState, ClearAllForgetsDefinitionsButKeepsValues) {
  Calculator calc;
  Compute(calc, "2");
  calc.State().StoreResult(kA, 9);
  Define(calc, kF1, "fa", "t+1");
  calc.State().angleMode = 1;
  calc.State().ResetState();
  EXPECT_FALSE(calc.State().IsDefined(kA));
  // Only the mark that A is defined is cleared; the number stays in its place, yet computing "A"
  // below fails with code 3.
  EXPECT_EQ(calc.State().Value(kA), 9);
  EXPECT_EQ(calc.State().angleMode, 1);
  EXPECT_EQ(calc.State().lastStored, 0);
  EXPECT_EQ(calc.State().Function(kF1).name, "");
  EXPECT_EQ(ErrorCodeOf([&] { Compute(calc, "A"); }), 3);
}

TEST(CalcStateImage, HasTheFixedLayout) {
  Calculator calc;
  Define(calc, kF2, "gb", "t*2");
  calc.State().SetCurrentLine(3);
  Compute(calc, "2+3");
  // This also replaces the 5 that "2+3" left in t, which is why t is expected to hold 1.5 below.
  calc.State().StoreResult(kA, 1.5L);
  calc.State().seed = 4711;
  ByteWriter out;
  WriteCalcState(out, calc.State());
  const auto& b = out.Bytes();
  ASSERT_EQ(b.size(), kCalcStateBytes);
  EXPECT_EQ(b[0], 3);   // current line
  EXPECT_EQ(b[2], 24);  // number of lines
  // The seed is stored low byte first: 103 + 18 * 256 = 4711.
  EXPECT_EQ(b[4] | (b[5] << 8), 4711);
  EXPECT_EQ(b[9], kA);  // last stored variable
  // One bit per variable code, starting at byte 10: code 144 is bit 0 of byte 28.
  EXPECT_EQ(b[10 + kA / 8] >> (kA % 8) & 1, 1);
  // Values take 10 bytes each, starting with code 140, so A lies at 58 + 40 = 98.
  EXPECT_EQ(ReadReal80(&b[58 + 10 * (kA - 140)]), 1.5L);
  EXPECT_EQ(ReadReal80(&b[58 + 10 * (tok::kT - 140)]), 1.5L);
  const std::size_t line3 = 548 + 1693 * 2;
  EXPECT_EQ(b[line3], 3);                                 // token count of "2+3"
  EXPECT_EQ(b[line3 + 28 + 19 * 2 + 6], tok::kPlus);      // code of token 2
  EXPECT_EQ(b[line3 + 28 + 19 * 3 + 7], 2);               // text position of token 3
  EXPECT_EQ(b[line3 + 28 + 19 * 2 + 1], 1);               // first operand of "+": token 1
  EXPECT_EQ(b[line3 + 28 + 19 * 3 + 0], 2);               // parent of token 3: "+"
  EXPECT_EQ(ReadReal80(&b[line3 + 28 + 19 * 3 + 9]), 3);  // the number of token 3
  EXPECT_EQ(b[line3 + 1436], 3);                          // linked
  EXPECT_EQ(b[line3 + 1437], 3);                          // canonical length
  EXPECT_EQ(b[line3 + 1438], '2');
  const std::size_t f2 = 41180 + 1445 * 1;
  EXPECT_EQ(b[f2], 2);
  EXPECT_EQ(b[f2 + 1], 'g');
  EXPECT_EQ(b[f2 + 9], kF2);
  EXPECT_EQ(b[f2 + 10], 1);
  EXPECT_EQ(b[f2 + 11], 3);  // body token count of "t*2"
  // In a compiled body t has the code of the argument, not that of the variable t.
  EXPECT_EQ(b[f2 + 11 + 28 + 19 + 6], tok::kArgument);
}

TEST(CalcStateImage, RoundTripsToTheSameBytesAndBehaviour) {
  Calculator calc;
  Define(calc, kF1, "sq2", "t^2+1");
  Compute(calc, "sq2(3)");
  calc.State().angleMode = 1;
  ByteWriter out;
  WriteCalcState(out, calc.State());
  Calculator loaded;
  ByteReader in(out.Bytes());
  ReadCalcState(in, loaded.State());
  ByteWriter again;
  WriteCalcState(again, loaded.State());
  // Equal bytes show that nothing in the image is lost on reading; the call below shows that the
  // loaded body also computes, 4^2+1 = 17.
  EXPECT_EQ(again.Bytes(), out.Bytes());
  EXPECT_EQ(Compute(loaded, "sq2(4)"), 17);
  EXPECT_EQ(loaded.State().angleMode, 1);
}

TEST(CalcStateImage, DamagedBlocksAreRefusedAndChangeNothing) {
  Calculator calc;
  Define(calc, kF1, "sq2", "t^2+1");
  ByteWriter out;
  WriteCalcState(out, calc.State());
  const std::vector<std::uint8_t> good = out.Bytes();
  struct Damage {
    const char* what;
    std::size_t offset;
    std::uint8_t byte;
  } damages[] = {
      {"current line 0", 0, 0},
      {"current line 25", 0, 25},
      {"angle mode 2", 8, 2},
      {"last stored 200", 9, 200},
      {"line token count 73", 548, 73},
      {"canonical text length 200", 548 + 1437, 200},
      {"function name length 9", 41180, 9},
      {"function name Sin", 41180 + 1, 'S'},
      {"function code", 41180 + 9, 90},
      {"body parent link outside", 41180 + 11 + 28 + 19, 60},
      {"body link cycle", 41180 + 11 + 28 + 19 * 2 + 1, 4},
      {"body token code 200", 41180 + 11 + 28 + 19 + 6, 200},
      // The start record of a body unknown, or linked: a walk would descend into it for ever.
      {"body start record unknown", 41180 + 11 + 28 + 8, 0},
      {"body start record linked", 41180 + 11 + 28 + 1, 2},
  };
  for (const Damage& d : damages) {
    // A fresh copy for each case, so that exactly one byte is wrong at a time.
    std::vector<std::uint8_t> bytes = good;
    bytes[d.offset] = d.byte;
    CalcState target;
    // A known value in the target shows whether a refused read has altered it.
    target.SetVariable(kA, 42);
    ByteReader in(bytes);
    EXPECT_EQ(ErrorCodeOf([&] { ReadCalcState(in, target); }), 58) << d.what;
    EXPECT_EQ(target.Value(kA), 42) << d.what;
  }
  CalcState target;
  // 1000 bytes end inside the first line's block, which runs from 548 to 2241.
  std::vector<std::uint8_t> shortBlock(good.begin(), good.begin() + 1000);
  ByteReader in(shortBlock);
  EXPECT_EQ(ErrorCodeOf([&] { ReadCalcState(in, target); }), 58);
}

// A line's start record unknown (one byte of a saved file), in each state that is computed
// without lexing the text anew: refused, not walked for ever.
TEST(CalcStateImage, LinesWithAnUnknownStartRecordAreRefused) {
  // The first text compiles completely; the second fails, leaving its line in an earlier state of
  // compilation.
  for (const char* text : {"2+3", "2+"}) {
    Calculator calc;
    calc.State().SetCurrentLine(3);
    try {
      // The error of "2+" is expected and dropped; only the state it leaves in the line matters
      // here.
      Compute(calc, text);
    } catch (const BaseException&) {
    }
    ByteWriter out;
    WriteCalcState(out, calc.State());
    std::vector<std::uint8_t> bytes = out.Bytes();
    const std::size_t line3 = 548 + 1693 * 2;
    ASSERT_NE(bytes[line3 + 1436], 0) << text;  // compiled, at least lexed
    ASSERT_EQ(bytes[line3 + 28 + 8], 1) << text;
    // Byte 8 of a record says whether its value is known; here it is cleared in the start record.
    bytes[line3 + 28 + 8] = 0;
    CalcState target;
    ByteReader in(bytes);
    EXPECT_EQ(ErrorCodeOf([&] { ReadCalcState(in, target); }), 58) << text;
  }
}

// A half-compiled line whose records link into no tree (a damaged file in a state the loader
// cannot judge) fails when it is computed, and a walk that would not end stops.
TEST(CalcStateImage, RecordsThatAreNoTreeAreNeverWalkedForEver) {
  Calculator calc;
  Line& line = calc.State().CurrentLine();
  calc.StoreEdit({"2+3", 3});
  Compile(line, calc.State());
  // Set back by hand after compiling, so that the evaluation goes on from the altered records
  // instead of the text.
  line.state = LineState::Checked;
  line.seq.records[2].code = tok::kOpen;  // "2(3": checked once, no longer a tree
  EXPECT_EQ(ErrorCodeOf([&] { calc.Eval().EvaluateLine(line); }), 4);

  // Built by hand, without the lexer or parser: both records name themselves as an operand, so
  // following the links never reaches a value.
  TokenSequence loop;
  loop.Clear();
  loop.count = 1;
  loop.records[1] = TokenRecord::Make(tok::kUnaryMinus);
  loop.records[2] = TokenRecord::Make(tok::kEnd);
  loop.records[2].operand[0] = 2;  // the end is its own operand
  loop.records[1].operand[1] = 1;
  EXPECT_EQ(ErrorCodeOf([&] { calc.Eval().Evaluate(loop); }),
            ErrorCodeOf([] { throw Error(ErrorCode::IllegalSequence); }));
}

TEST(CalcStateImage, SeedIsNormalisedIntoTheGeneratorRange) {
  // The range has 714025 values from 0: 714026 - 714025 = 1, and -1 + 714025 = 714024.
  EXPECT_EQ(NormalisedSeed(714026), 1);
  EXPECT_EQ(NormalisedSeed(-1), 714024);
  EXPECT_EQ(NormalisedSeed(5), 5);
}

}  // namespace
}  // namespace pentro
