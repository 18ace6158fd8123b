// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <string>

#include "base/Exceptions.h"
#include "intmath/HexEntry.h"
#include "intmath/HexState.h"
#include "intmath/HexTables.h"
#include "../support/ErrorCodeOf.h"

namespace pentro {
namespace {

// The expected error codes: 8 for text that is not a number in the current base, 19 for a
// well-formed number that does not fit the word.
constexpr int kWrongNumberFormat = 8;
constexpr int kValueOutOfRange = 19;

struct Mode {
  HexBase base;
  HexWordLength length;
  bool signedMode;
};

// The setters take plain ints, so the numeric values of the enumerators must stay equal to the
// indices that THexState uses.
THexState StateIn(Mode mode) {
  THexState state;
  state.SetBase(static_cast<int>(mode.base));
  state.SetWordLength(static_cast<int>(mode.length));
  state.SetSigned(mode.signedMode);
  return state;
}

constexpr Mode kHex8{HexBase::Hexadecimal, HexWordLength::Bits8, false};
constexpr Mode kHex8Signed{HexBase::Hexadecimal, HexWordLength::Bits8, true};
constexpr Mode kDec8{HexBase::Decimal, HexWordLength::Bits8, false};
constexpr Mode kDec8Signed{HexBase::Decimal, HexWordLength::Bits8, true};
constexpr Mode kDec32{HexBase::Decimal, HexWordLength::Bits32, false};
constexpr Mode kDec32Signed{HexBase::Decimal, HexWordLength::Bits32, true};
constexpr Mode kHex32{HexBase::Hexadecimal, HexWordLength::Bits32, false};
constexpr Mode kBin16{HexBase::Binary, HexWordLength::Bits16, false};
constexpr Mode kOct16Signed{HexBase::Octal, HexWordLength::Bits16, true};

// In signed mode the upper limit depends on the base: hexadecimal and octal accept any pattern of
// the word, while decimal stops at the largest positive value. A minus sign gives the two's
// complement, so "-80" in 8-bit hexadecimal is 0x100 - 0x80 = 0x80. Spaces between digits are
// ignored.
TEST(HexEntry, NumbersThatFitTheWordAreTheirPatterns) {
  struct Case {
    Mode mode;
    const char* text;
    std::uint32_t value;
  };
  const Case cases[] = {
      {kHex8, "FF", 0xFF},
      {kHex8, "0 0F", 0x0F},
      {kHex8Signed, "FF", 0xFF},  // a pattern of the word, read as -1
      {kHex8Signed, "-80", 0x80},
      {kDec8, "255", 0xFF},
      {kDec8, "+7", 7},
      {kDec8Signed, "+127", 0x7F},
      {kDec8Signed, "-128", 0x80},
      {kDec8Signed, "-1", 0xFF},
      {kDec32, "4 294 967 295", 0xFFFFFFFFu},
      {kDec32Signed, "-2 147 483 648", 0x80000000u},
      {kDec32Signed, "+1 234 567", 1234567},
      {kHex32, "FFFF FFFF", 0xFFFFFFFFu},
      {kBin16, "1111 1111 1111 1111", 0xFFFF},
      {kOct16Signed, "177777", 0xFFFF},
      {kOct16Signed, "-100000", 0x8000},
      {kHex8, "-0", 0},
  };
  for (const Case& c : cases) {
    const THexState state = StateIn(c.mode);
    // The expected value is wrapped in an optional, so an empty result counts as a mismatch and
    // not as zero.
    EXPECT_EQ(ReadEntry(state, c.text), std::optional<std::uint32_t>(c.value)) << c.text;
  }
}

// The signed rows lie just past both ends of the range: hexadecimal "-81" is -129, one below the
// 8-bit minimum of -128, and decimal "128" is one above the maximum of 127.
TEST(HexEntry, NumbersBeyondTheWordAreRefusedNotCut) {
  struct Case {
    Mode mode;
    const char* text;
  };
  const Case cases[] = {
      {kHex8, "100"},
      {kHex8, "1FF"},
      {kHex8, "-1"},  // no negative numbers without a sign mode
      {kHex8Signed, "-81"},
      {kDec8, "256"},
      {kDec8Signed, "128"},
      {kDec8Signed, "+200"},
      {kDec8Signed, "-129"},
      {kDec32, "4294967296"},
      {kDec32Signed, "2147483648"},
      {kDec32Signed, "-2147483649"},
      {kHex32, "1 0000 0000"},
      {kHex32, "FFFFFFFFFFFFFFFFFFFFFFFF"},  // would wrap to a small pattern in 32-bit arithmetic
      {kBin16, "1 0000 0000 0000 0000"},
  };
  for (const Case& c : cases) {
    const THexState state = StateIn(c.mode);
    EXPECT_EQ(ErrorCodeOf([&] { ReadEntry(state, c.text); }), kValueOutOfRange) << c.text;
  }
}

// A wrong digit, a sign after the digits, a doubled sign and a sign with no digits all give the
// format code, even where the word would have room for the digits.
TEST(HexEntry, TextThatIsNoNumberOfTheBaseIsAWrongFormat) {
  struct Case {
    Mode mode;
    const char* text;
  };
  const Case cases[] = {
      {kBin16, "12"},  // the engine's own parser would take 1 * 2 + 2
      {kDec8, "1A"},  {kOct16Signed, "8"}, {kHex8, "1-"}, {kHex8, "--1"},
      {kHex8, "+"},   {kHex8, "f"},  // the panel turns typed letters into capitals
      {kHex8, "G"},
  };
  for (const Case& c : cases) {
    const THexState state = StateIn(c.mode);
    EXPECT_EQ(ErrorCodeOf([&] { ReadEntry(state, c.text); }), kWrongNumberFormat) << c.text;
  }
}

TEST(HexEntry, EnteringPushesAndAnEmptyEntryPushesNothing) {
  THexState state = StateIn(kHex8);
  // Blank text is no error: EnterEntry returns false and leaves the depth at 0, so a caller can
  // tell it from a refused entry, which throws.
  EXPECT_FALSE(EnterEntry(state, "   "));
  EXPECT_FALSE(EnterEntry(state, ""));
  EXPECT_EQ(state.Depth(), 0);
  ASSERT_TRUE(EnterEntry(state, "FF"));
  ASSERT_TRUE(EnterEntry(state, "1"));
  EXPECT_EQ(ErrorCodeOf([&] { EnterEntry(state, "100"); }), kValueOutOfRange);
  // A refused entry leaves the stack as it was.
  ASSERT_EQ(state.Depth(), 2);
  // 0xFF + 1 is 0x100, whose low 8 bits are 0. Entry accepts no overflow, but arithmetic does.
  state.Operate(HexOp::Add);
  // The arithmetic keeps wrapping within the word.
  EXPECT_EQ(state.Entry(1), 0u);
}

}  // namespace
}  // namespace pentro
