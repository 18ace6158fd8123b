// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "base/Bytes.h"
#include "base/Exceptions.h"
#include "intmath/HexState.h"
#include "intmath/HexTables.h"

namespace pentro {
namespace {

// Exercises the integer stack engine: each test sets up a THexState, pushes patterns or parses
// text, and reads the outcome back as entries, formatted text or a serialized image. Entry 1 is
// the top of the stack, so expected lists run from the newest value down. Base and word length are
// given as table indices, not as a radix or a bit count; octal has no constant here and appears as
// a bare 1. Refused calls go through ExpectErrorAndNoChange, which compares images taken before
// and after the call.
constexpr int kBits8 = 0;
constexpr int kBits16 = 1;
constexpr int kBits32 = 2;
constexpr int kBinary = 0;
constexpr int kDecimal = 2;
constexpr int kHexadecimal = 3;

// Serializing lets one comparison cover the whole state, but it sees only what WriteHexState
// writes.
std::vector<std::uint8_t> Image(const THexState& state) {
  ByteWriter out;
  WriteHexState(out, state);
  return out.Take();
}

// Runs from the top down to Entry(Depth()); an empty stack gives an empty vector.
std::vector<std::uint32_t> Entries(const THexState& state) {
  std::vector<std::uint32_t> entries;
  for (int k = 1; k <= state.Depth(); ++k)
    entries.push_back(state.Entry(k));
  return entries;
}

// Runs f, expects catalogue error code and a state that did not change.
template <class F>
void ExpectErrorAndNoChange(THexState& state, int code, F f) {
  const auto before = Image(state);
  try {
    f();
    // Reached only if f returns normally. ADD_FAILURE does not leave the function, so the images
    // are still compared.
    ADD_FAILURE() << "no error " << code;
  } catch (const Error& e) {
    EXPECT_EQ(e.Code(), code);
  }
  EXPECT_EQ(Image(state), before);
}

TEST(IntegerEngine, StartsInHexadecimal32BitUnsignedWithEmptyStackAndRegisters) {
  const THexState state;
  EXPECT_EQ(state.Base(), kHexadecimal);
  EXPECT_EQ(state.WordLength(), kBits32);
  EXPECT_FALSE(state.Signed());
  EXPECT_EQ(state.Depth(), 0);
  EXPECT_EQ(state.Width(), 8);
  for (int r = 0; r < kHexMemoryCount; ++r) {
    EXPECT_EQ(state.Memory(r), 0u);
    EXPECT_FALSE(state.MemoryUsed(r));
  }
}

TEST(IntegerEngine, WidthIsTheDigitCountOfAFullWordInEachBase) {
  THexState state;
  for (int wl = 0; wl < kHexWordLengthCount; ++wl) {
    const int bits = 8 << wl;
    // Digits for a full word are bits divided by bits per digit, rounded up, written as (bits - 1)
    // / k + 1. For 8 bits that is 8 binary, 7 / 3 + 1 = 3 octal and 7 / 4 + 1 = 2 hexadecimal
    // digits. Decimal has no fixed width and reports 0.
    const int expected[] = {bits, (bits - 1) / 3 + 1, 0, (bits - 1) / 4 + 1};
    for (int base = 0; base < kHexBaseCount; ++base) {
      state.SetWordLength(wl);
      state.SetBase(base);
      EXPECT_EQ(state.Width(), expected[base]) << base << " " << bits;
      EXPECT_EQ(state.Bits(), bits);
    }
  }
  // The inner loop ends on the last base index, so the state is in hexadecimal here.
  EXPECT_EQ(state.Radix(), 16);
}

TEST(IntegerEngine, EightBitSubtractionOfALargerValueGivesTheTwosComplementPattern) {
  THexState state;
  state.SetWordLength(kBits8);
  state.Push(5);
  state.Push(7);
  state.Operate(HexOp::Subtract);
  EXPECT_EQ(state.FormatEntry(1), "FE");  // 5 - 7 = -2, modulo 256
  // Only the reading of the stored FE changes: 254 - 256 = -2.
  state.SetSigned(true);
  state.SetBase(kDecimal);
  EXPECT_EQ(state.FormatEntry(1), "-2");
}

TEST(IntegerEngine, EightBitSignedMostNegativeByMinusOneWrapsWithoutError) {
  THexState state;
  state.SetWordLength(kBits8);
  state.SetSigned(true);
  // The pattern 80 is -128, and -128 / -1 = 128 does not fit in signed eight bits; modulo 256 it
  // is 80 again.
  state.Push(0x80);
  state.Push(state.ParseEntry("-1"));
  state.Operate(HexOp::Divide);
  EXPECT_EQ(state.FormatEntry(1), "80");
}

TEST(IntegerEngine, SixteenBitRotationByFourAndByZero) {
  THexState state;
  state.SetWordLength(kBits16);
  state.Push(0x1234);
  // Four bits are one hexadecimal digit, so the leading 1 comes back on the right; a plain shift
  // would give 2340.
  state.OperateN(HexOp::RotateLeft, 4);
  EXPECT_EQ(state.FormatEntry(1), "2341");
  state.OperateN(HexOp::RotateRight, 0);
  EXPECT_EQ(state.FormatEntry(1), "2341");
}

TEST(IntegerEngine, NarrowingTheWordTruncatesEveryEntryForGood) {
  THexState state;
  state.Push(0x12345678);
  state.Push(0xABCDEF01);
  state.Push(0xFF);
  state.SetWordLength(kBits8);
  EXPECT_EQ(Entries(state), (std::vector<std::uint32_t>{0xFF, 0x01, 0x78}));
  // Widening must not bring the old high bits back, which shows that narrowing rewrote the entries
  // and did not just mask them on reading.
  state.SetWordLength(kBits32);
  EXPECT_EQ(Entries(state), (std::vector<std::uint32_t>{0xFF, 0x01, 0x78}));
}

TEST(IntegerEngine, AddingOneToFFInEightBitsWrapsToZero) {
  THexState state;
  state.SetWordLength(kBits8);
  state.Push(state.ParseEntry("FF"));
  state.Push(state.ParseEntry("1"));
  state.Operate(HexOp::Add);
  EXPECT_EQ(state.FormatEntry(1), "00");
}

TEST(IntegerEngine, ANinthPushLosesTheDeepestEntry) {
  THexState state;
  for (std::uint32_t v = 1; v <= 9; ++v)
    state.Push(v);
  EXPECT_EQ(state.Depth(), 8);
  EXPECT_EQ(Entries(state), (std::vector<std::uint32_t>{9, 8, 7, 6, 5, 4, 3, 2}));
}

TEST(IntegerEngine, PushTruncatesToTheWordLength) {
  THexState state;
  state.SetWordLength(kBits16);
  state.Push(0xFFFF1234);
  EXPECT_EQ(state.Entry(1), 0x1234u);
}

TEST(IntegerEngine, DropRemovesAnyEntryAndTheDeeperOnesMoveUp) {
  THexState state;
  for (std::uint32_t v = 1; v <= 5; ++v)
    state.Push(v);
  // Positions count from the top: the stack reads 5 4 3 2 1, so position 3 holds the value 3.
  state.Drop(3);
  EXPECT_EQ(Entries(state), (std::vector<std::uint32_t>{5, 4, 2, 1}));
  state.Drop(4);
  EXPECT_EQ(Entries(state), (std::vector<std::uint32_t>{5, 4, 2}));
  state.Pop();
  EXPECT_EQ(Entries(state), (std::vector<std::uint32_t>{4, 2}));
  ExpectErrorAndNoChange(state, 50, [&] { state.Drop(3); });
  ExpectErrorAndNoChange(state, 50, [&] { state.Drop(0); });
}

TEST(IntegerEngine, PopOfAnEmptyStackDoesNothing) {
  THexState state;
  // Pop tolerates an empty stack, whereas Drop(1) on the same stack is an error.
  state.Pop();
  EXPECT_EQ(state.Depth(), 0);
  ExpectErrorAndNoChange(state, 50, [&] { state.Drop(1); });
}

TEST(IntegerEngine, SwapExchangesTheTwoTopEntriesAndNeedsTwo) {
  THexState state;
  state.Push(1);
  ExpectErrorAndNoChange(state, 46, [&] { state.SwapTop(); });
  state.Push(2);
  state.Push(3);
  state.SwapTop();
  EXPECT_EQ(Entries(state), (std::vector<std::uint32_t>{2, 3, 1}));
}

TEST(IntegerEngine, MissingOperandsGiveNotEnoughArgumentsAndLeaveTheStack) {
  THexState state;
  // These codes need two operands and are tried with one entry. Codes 6 and 14 are tried on the
  // empty stack, and the codes that take a count go through OperateN.
  const int binary[] = {1, 2, 3, 4, 5, 7, 8, 9};
  for (int code : {6, 14})
    ExpectErrorAndNoChange(state, 46, [&] { state.Operate(code); });
  for (int code : {10, 11, 12, 13, 15, 16})
    ExpectErrorAndNoChange(state, 46, [&] { state.OperateN(code, 1); });
  state.Push(7);
  for (int code : binary)
    ExpectErrorAndNoChange(state, 46, [&] { state.Operate(code); });
  EXPECT_STREQ(Error(46).what(), "Not enough arguments on stack");
}

TEST(IntegerEngine, CodesOutsideTheTableAreInternalFaults) {
  THexState state;
  state.Push(7);
  state.Push(3);
  // Operate refuses the codes that take a count, and OperateN refuses those that do not. Two
  // entries are present, so the error cannot come from a missing operand.
  for (int code : {0, 10, 13, 15, 16, 17, -1})
    ExpectErrorAndNoChange(state, 50, [&] { state.Operate(code); });
  for (int code : {0, 1, 9, 14, 17})
    ExpectErrorAndNoChange(state, 50, [&] { state.OperateN(code, 1); });
  ExpectErrorAndNoChange(state, 50, [&] { state.OperateN(HexOp::ShiftLeft, -1); });
  ExpectErrorAndNoChange(state, 50, [&] { state.SetBase(4); });
  ExpectErrorAndNoChange(state, 50, [&] { state.SetBase(-1); });
  ExpectErrorAndNoChange(state, 50, [&] { state.SetWordLength(3); });
  ExpectErrorAndNoChange(state, 50, [&] { (void)state.Entry(3); });
  ExpectErrorAndNoChange(state, 50, [&] { (void)state.FormatEntry(0); });
}

TEST(IntegerEngine, RegistersStoreTheTopAndRecallPushesTruncated) {
  THexState state;
  state.Push(0x12345678);
  state.StoreMemory(9);
  EXPECT_TRUE(state.MemoryUsed(9));
  EXPECT_FALSE(state.MemoryUsed(0));
  EXPECT_EQ(state.Depth(), 1);
  state.SetWordLength(kBits8);
  EXPECT_EQ(state.Memory(9), 0x12345678u);  // registers keep their bits
  // The recalled 12345678 is cut to 78 when pushed and lands above the stack entry that the
  // narrowing had already cut to 78.
  state.RecallMemory(9);
  EXPECT_EQ(Entries(state), (std::vector<std::uint32_t>{0x78, 0x78}));
  state.RecallMemory(0);  // an unused register holds 0
  EXPECT_EQ(state.Entry(1), 0u);
  ExpectErrorAndNoChange(state, 50, [&] { state.StoreMemory(10); });
  ExpectErrorAndNoChange(state, 50, [&] { state.RecallMemory(-1); });
}

TEST(IntegerEngine, StoringFromAnEmptyStackIsRefused) {
  THexState state;
  ExpectErrorAndNoChange(state, 46, [&] { state.StoreMemory(0); });
  EXPECT_FALSE(state.MemoryUsed(0));
}

TEST(IntegerEngine, ClearEmptiesStackAndRegistersButKeepsTheModes) {
  THexState state;
  // All three modes are moved off their defaults, otherwise a clear that reset them would go
  // unnoticed.
  state.SetBase(kBinary);
  state.SetWordLength(kBits16);
  state.SetSigned(true);
  state.Push(3);
  state.StoreMemory(4);
  state.HexClear();
  EXPECT_EQ(state.Depth(), 0);
  EXPECT_EQ(state.Memory(4), 0u);
  EXPECT_FALSE(state.MemoryUsed(4));
  EXPECT_EQ(state.Base(), kBinary);
  EXPECT_EQ(state.WordLength(), kBits16);
  EXPECT_TRUE(state.Signed());
  // Unlike HexClear, HexInit resets the modes too, so the image equals that of a new state.
  state.HexInit();
  EXPECT_EQ(Image(state), Image(THexState()));
}

TEST(IntegerEngine, FormatsTheExamplesOfThePanelDisplay) {
  THexState state;
  state.Push(255);
  EXPECT_EQ(state.FormatEntry(1), "000000FF");
  state.SetBase(kDecimal);
  state.SetSigned(true);
  EXPECT_EQ(state.FormatEntry(1), "+255");
}

struct GroupCase {
  int base;
  bool sign;
  std::uint32_t v;
  const char* grouped;  // without the leading spaces of the 35-character display
};

TEST(IntegerEngine, GroupedTextSplitsFromTheRightAndNeverDetachesTheSign) {
  // A full first group is the critical case: 123456 must give "+123 456", with the sign attached
  // and not counted as a digit. FFFFFB2E is -1234 in 32 bits, and eleven octal digits leave a
  // short group of three in front.
  const GroupCase cases[] = {
      {kDecimal, true, 1234567, "+1 234 567"},
      {kDecimal, true, 0xFFFFFF85, "-123"},
      {kDecimal, true, 0xFFFFFB2E, "-1 234"},
      {kDecimal, true, 123456, "+123 456"},
      {kDecimal, false, 1234, "1 234"},
      {kDecimal, false, 123, "123"},
      {kDecimal, false, 4294967295, "4 294 967 295"},
      {kDecimal, true, 0x80000000, "-2 147 483 648"},
      {kBinary, false, 0x80000001, "10000000 00000000 00000000 00000001"},
      {kHexadecimal, false, 0xFF, "0000 00FF"},
      {1, false, 0xFFFFFFFF, "377 7777 7777"},
  };
  for (const GroupCase& c : cases) {
    THexState state;
    state.SetBase(c.base);
    state.SetSigned(c.sign);
    state.Push(c.v);
    const std::string grouped = state.GroupedEntry(1);
    // The widest text fixes the length: 32 binary digits plus 3 separators.
    EXPECT_EQ(grouped.size(), 35u);
    EXPECT_EQ(grouped.substr(grouped.find_first_not_of(' ')), c.grouped);
  }
}

struct ParseCase {
  int base;
  const char* text;
  std::uint32_t value;
};

// Digits are not limited to the base: "1F" in binary gives 1 * 2 + 15 = 17. Overflow wraps, so
// 99999999999 - 23 * 2**32 = 1215752191, and a lone sign or empty text counts as 0.
TEST(IntegerEngine, ParsingTakesEveryDigitInEveryBaseAndWrapsAround) {
  // Expected values: Python integers modulo 2**32.
  const ParseCase cases[] = {
      {kBinary, "1F", 17},
      {kHexadecimal, "+1F", 0x1F},
      {kHexadecimal, "-1", 0xFFFFFFFF},
      {kHexadecimal, "-80000000", 0x80000000},
      {kHexadecimal, "1 2 3", 0x123},
      {kHexadecimal, "100000000", 0},
      {kHexadecimal, "FFFFFFFFF", 0xFFFFFFFF},
      {kDecimal, "99999999999", 1215752191},
      {kDecimal, "-12345", 0xFFFFCFC7},
      {kDecimal, "", 0},
      {kDecimal, "-", 0},
  };
  for (const ParseCase& c : cases) {
    THexState state;
    state.SetBase(c.base);
    EXPECT_EQ(state.ParseEntry(c.text), c.value) << c.text;
  }
  THexState octal;
  octal.SetBase(1);
  // Once the low 32 bits are all ones, another octal 7 leaves them so: 8 * (2**32 - 1) + 7 = 2**35
  // - 1.
  EXPECT_EQ(octal.ParseEntry(std::string(100000, '7')), 0xFFFFFFFFu);
}

TEST(IntegerEngine, MisplacedSignsAndForeignCharactersAreAWrongNumberFormat) {
  THexState state;
  // Spaces between digits are accepted elsewhere, but not in front of a sign; lower-case letters
  // are not digits even in the hexadecimal base used here.
  for (const char* text : {" -5", "5-", "+-5", "1+", "ff", "G", "1.5", "0x10", "\t1"}) {
    try {
      (void)state.ParseEntry(text);
      ADD_FAILURE() << text;
    } catch (const Error& e) {
      EXPECT_EQ(e.Code(), 8) << text;
      EXPECT_STREQ(e.what(), "Wrong number format");
    }
  }
}

TEST(IntegerEngine, TablesCarryTheCaptionsAndDigitGroups) {
  EXPECT_EQ(kHexBases[0].name, "Bin&ary");
  EXPECT_EQ(kHexBases[1].name, "Oct&al");
  EXPECT_EQ(kHexBases[2].name, "Decim&al");
  EXPECT_EQ(kHexBases[3].name, "Hex&adecimal");
  EXPECT_EQ(kHexSignModeNames[0], "Unsig&ned");
  EXPECT_EQ(kHexSignModeNames[1], "Sig&ned");
  // The grouped display depends on these sizes; binary at 8 gives the four blocks of a 32-bit
  // word.
  EXPECT_EQ(kHexBases[0].digitGroup, 8);
  EXPECT_EQ(kHexBases[1].digitGroup, 4);
  EXPECT_EQ(kHexBases[2].digitGroup, 3);
  EXPECT_EQ(kHexBases[3].digitGroup, 4);
}

}  // namespace
}  // namespace pentro
