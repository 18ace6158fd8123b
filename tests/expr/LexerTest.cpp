// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "base/Exceptions.h"
#include "expr/Lexer.h"

namespace pentro {
namespace {

// Tokenizes text in a fresh state and returns the line.
Line Read(const std::string& text, const CalcState& state) {
  // Tokenize throws on a bad text, so this helper serves only texts that are accepted.
  Line line;
  SetLineText(line, text, static_cast<int>(text.size()));
  Tokenize(line, state);
  return line;
}

// Tokens are numbered from 1 to count; record 0 is not a token and is left out.
std::vector<int> Codes(const Line& line) {
  std::vector<int> codes;
  for (int i = 1; i <= line.seq.count; ++i)
    codes.push_back(line.seq.records[i].code);
  return codes;
}

struct ReadBack {
  const char* text;
  const char* canonical;
};

// The character \x7F keeps a product apart from a longer name: without it "mx A" would read back
// as the single token mxa. The literal is split after it because A is a hexadecimal digit and
// would be taken into the escape. Plain numbers lose needless zeros, while minutes and seconds
// behind a larger unit are padded to two digits.
TEST(Lexer, CanonicalTextRewritesNumbersAndSpacing) {
  const CalcState state;
  const ReadBack cases[] = {
      {"2A", "2A"},
      {"2 sin 30", "2\x7Fsin 30"},
      {"2e3", "2000"},
      {"2.50", "2.5"},
      {"0.5", ".5"},
      {"1e3", "1000"},
      {"12345", "1.2345E4"},
      {"(1)(2)", "(1)(2)"},
      {"mx A",
       "mx\x7F"
       "A"},
      {"sqrt", "sqr t"},
      {"a1", "a1"},
      {"ab", "AB"},
      {"2  +   3   ", "2+3"},
      {"x#3", "x#3"},
      {"max( 2 , 3 )", "max(2,3)"},
      {"sin cos 30", "sin cos 30"},
      {"30\\15'0\"", "30\\15'"},
      {"1\\0'5\"", "1\\00'05\""},
      {"30\\", "30\\"},
      {"15'30\\", "30\\15'"},
  };
  for (const ReadBack& c : cases) {
    // The caret goes in behind the raw text and has to follow the rewriting: for "2.50" it moves
    // from 4 to 3, the end of "2.5".
    const Line line = Read(c.text, state);
    EXPECT_EQ(line.canonical, c.canonical) << c.text;
    EXPECT_EQ(line.state, LineState::Tokenized);
    EXPECT_EQ(line.caret, line.canonical.size());
  }
}

TEST(Lexer, ImplicitMultiplicationIsInsertedOnlyBeforeOperands) {
  const CalcState state;
  EXPECT_EQ(Codes(Read("2A", state)), (std::vector<int>{tok::kNumber, tok::kImplicitMul, 144}));
  // A number after a name never gets one: A2 is A followed by 2.
  EXPECT_EQ(Codes(Read("A2", state)), (std::vector<int>{144, tok::kNumber}));
  // No product comes between a function and its argument: t belongs to sqr here.
  EXPECT_EQ(Codes(Read("sqrt", state)), (std::vector<int>{tok::kSqr, tok::kT}));
  // a1 is one name with a code of its own, unlike A2 above.
  EXPECT_EQ(Codes(Read("a1", state)), (std::vector<int>{180}));
  EXPECT_EQ(Codes(Read("mxa", state)), (std::vector<int>{tok::kMxa}));
  EXPECT_EQ(Codes(Read("x", state)), (std::vector<int>{164}));
  // A capital S rules out the function, so three variables are multiplied. Codes count up from A =
  // 144 and leave out E and O, which are no variables: S, the 19th letter, gets 144 + 18 - 2 =
  // 160.
  EXPECT_EQ(Codes(Read("Sin", state)),
            (std::vector<int>{160, tok::kImplicitMul, 151, tok::kImplicitMul, 156}));
  // An angular number is not followed by an implicit multiplication.
  EXPECT_EQ(Codes(Read("30\\A", state)), (std::vector<int>{tok::kDegrees, 144}));
}

TEST(Lexer, AngularNumbersFollowTheAngleMode) {
  CalcState state;
  state.angleMode = 1;
  EXPECT_EQ(Read("30\\", state).seq.records[1].value, 30.0L);
  state.angleMode = 0;
  // The value is converted while the text is read, according to the mode at that moment; the
  // canonical text keeps the degrees.
  const Line rad = Read("30\\", state);
  // pi/6 (mpmath), within the rounding of one conversion.
  EXPECT_LT(std::fabs(rad.seq.records[1].value - 0.523598775598298873077L), 1e-19L);
  EXPECT_EQ(rad.canonical, "30\\");
  // Degrees and minutes in any order: 30 degrees 15 minutes.
  state.angleMode = 1;
  // 15 minutes are a quarter of a degree, so the sum is exactly 30.25.
  EXPECT_EQ(Read("15'30\\", state).seq.records[1].value, 30.25L);
}

struct Failure {
  const char* text;
  int code;
  const char* shown;  // canonical text + unread rest after the error
  int caret;
};

// The caret counts in the shown text, not in the typed one: "2 $" loses its blank and fails at 1,
// and "2+1.2.3" gains one and fails at 3. A malformed number, one out of range and an unknown name
// have different codes (8, 19 and 9).
TEST(Lexer, ErrorsKeepTheWholeLineWithTheCaretAtTheFailingToken) {
  const CalcState state;
  const Failure cases[] = {
      {"2ex", 9, "2ex", 1},
      {"2E+", 9, "2E+", 1},
      {"1.2.3", 8, "1.2.3", 0},
      {"1E5.3", 8, "1E5.3", 0},
      {".", 8, ".", 0},
      {"2+e", 9, "2+e", 2},
      {"2+1.2.3", 8, "2+ 1.2.3", 3},
      {"3+E", 9, "3+E", 2},
      {"1E99999", 19, "1E99999", 0},
      {"2+3E999", 19, "2+3E999", 2},
      {"1.5\\30'", 20, "1.5\\30'", 0},
      {"O", 9, "O", 0},
      {"2 $", 9, "2$", 1},
  };
  for (const Failure& c : cases) {
    Line line;
    // The caret starts at 0, so every other position expected in the table was set by the failure.
    SetLineText(line, c.text, 0);
    try {
      Tokenize(line, state);
      ADD_FAILURE() << c.text << " was accepted";
    } catch (const Error& e) {
      EXPECT_EQ(e.Code(), c.code) << c.text;
      EXPECT_EQ(LineText(line).text, c.shown) << c.text;
      EXPECT_EQ(line.caret, c.caret) << c.text;
      EXPECT_EQ(line.state, LineState::Text) << c.text;
    }
  }
}

TEST(Lexer, SeventyTwoTokensFitAndTheSeventyThirdDoesNot) {
  const CalcState state;
  std::string ok = "1";
  for (int i = 0; i < 35; ++i)
    ok += "+1";  // 71 tokens
  // The trailing plus sign is accepted because reading tokens does not check syntax.
  ok += "+";     // 72
  EXPECT_EQ(Read(ok, state).seq.count, 72);
  Line line;
  SetLineText(line, ok + "1", 0);
  try {
    Tokenize(line, state);
    FAIL();
  } catch (const Error& e) {
    EXPECT_EQ(e.Code(), 6);
    // The text that did not fit is kept as the unread rest, so the user's line is still complete.
    EXPECT_EQ(LineText(line).text, ok + "1");
  }
  // An implicit multiplication needed at the 72nd place also overflows.
  std::string implicit = "1";
  for (int i = 0; i < 35; ++i)
    implicit += "+1";
  // The line has 71 tokens before A, which would need place 72 for the product and 73 for itself.
  SetLineText(line, implicit + "A", 0);
  EXPECT_THROW(Tokenize(line, state), Error);
}

// Each 12345+ becomes 1.2345E4+, 9 characters. Thirteen of them take 117, and the next number
// would need 125, so reading stops there.
TEST(Lexer, CanonicalTextThatWouldReach120CharactersIsRefused) {
  const CalcState state;
  std::string text;
  for (int i = 0; i < 20; ++i)
    text += "12345+";  // each number grows to 8 characters
  Line line;
  SetLineText(line, text + "1", 0);
  try {
    Tokenize(line, state);
    FAIL();
  } catch (const Error& e) {
    EXPECT_EQ(e.Code(), 16);
    EXPECT_LE(line.canonical.size(), 120u);
    // Nothing is lost: the rest of the line is still there to read.
    EXPECT_NE(LineText(line).text.find("12345+1"), std::string::npos);
  }
}

TEST(Lexer, DegMinSecAccumulatorOutsideThe32BitRangeIsRefused) {
  const CalcState state;
  Line line;
  // The count of minutes alone exceeds 2147483647, before any conversion to a smaller unit.
  SetLineText(line, "1\\99999999999'", 0);
  try {
    Tokenize(line, state);
    FAIL();
  } catch (const Error& e) {
    EXPECT_EQ(e.Code(), 14);
  }
}

// The texts are canonical already, so they must come back unchanged, including the \x7F
// characters, which have to be rebuilt from the tokens alone.
TEST(Lexer, TokensToTextRebuildsTheCanonicalForm) {
  const CalcState state;
  const char* texts[] = {"2A+sin(30)", "2\x7Fsin 30",
                         "mx\x7F"
                         "A",
                         "max(2,3)^2", "x#3+1"};
  for (const char* text : texts)
    EXPECT_EQ(TokensToText(Read(text, state).seq, state), text);
}

}  // namespace
}  // namespace pentro
