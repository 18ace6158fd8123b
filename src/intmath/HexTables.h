// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <array>
#include <cstdint>
#include <string_view>

// The fixed tables of the integer engine: bases, word lengths, sign modes and operation codes.
namespace pentro {

// The four bases, numbered as stored in the state record.
enum class HexBase : std::uint8_t {
  Binary = 0,
  Octal = 1,
  Decimal = 2,
  Hexadecimal = 3,
};

// The three word lengths, numbered as stored in the state record.
enum class HexWordLength : std::uint8_t {
  Bits8 = 0,
  Bits16 = 1,
  Bits32 = 2,
};

// The operation codes, numbered as the panel's button tags.
enum class HexOp : int {
  Add = 1,
  Subtract = 2,
  Multiply = 3,
  Divide = 4,
  Remainder = 5,
  Not = 6,
  Or = 7,
  Xor = 8,
  And = 9,
  ShiftRight = 10,
  ShiftLeft = 11,
  RotateRight = 12,
  RotateLeft = 13,
  ChangeSign = 14,
  SetBit = 15,
  ClearBit = 16,
};

// Number of bases, word lengths and sign modes.
inline constexpr int kHexBaseCount = 4;
inline constexpr int kHexWordLengthCount = 3;
inline constexpr int kHexSignModeCount = 2;

// One base: its radix, how a digit is cut from a pattern (mask and shift; none in decimal), the
// digits of a full-length value for 8, 16 and 32 bits, the display's digit group and its caption.
struct HexBaseRow {
  int radix;
  std::uint32_t digitMask;
  int digitShift;
  std::array<int, kHexWordLengthCount> width;
  int digitGroup;
  std::string_view name;
};

// The bases in the order of their numbers.
inline constexpr std::array<HexBaseRow, kHexBaseCount> kHexBases = {{
    {2, 1, 1, {8, 16, 32}, 8, "Bin&ary"},
    {8, 7, 3, {3, 6, 11}, 4, "Oct&al"},
    {10, 0, 0, {0, 0, 0}, 3, "Decim&al"},
    {16, 15, 4, {2, 4, 8}, 4, "Hex&adecimal"},
}};

// Bit counts of the word lengths.
inline constexpr std::array<int, kHexWordLengthCount> kHexWordBits = {8, 16, 32};

// Captions of the sign modes: 0 unsigned, 1 signed.
inline constexpr std::array<std::string_view, kHexSignModeCount> kHexSignModeNames = {
    "Unsig&ned",
    "Sig&ned",
};

// The digit characters, by value.
inline constexpr std::string_view kHexDigits = "0123456789ABCDEF";

// Depth of the operand stack and number of memory registers.
inline constexpr int kHexStackSize = 8;
inline constexpr int kHexMemoryCount = 10;

// Width of the display the grouped text is right-aligned in.
inline constexpr int kHexDisplayWidth = 35;

}  // namespace pentro
