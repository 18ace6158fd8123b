// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "base/Bytes.h"
#include "base/Exceptions.h"
#include "intmath/HexState.h"
#include "intmath/IntegerFault.h"

// The operations of the integer engine against exact integer arithmetic. Every expected value
// below was computed with Python's integers (tests/intmath/make_cases.py, /usr/bin/python3).
namespace pentro {
namespace {

// The outcome a table row expects. CheckBinary maps kZero and kOverflow to the kind and the
// message of the IntegerFault.
enum Fault { kNone, kZero, kOverflow };

// Turns a width in bits into the index that SetWordLength takes. Anything other than 8 or 16
// becomes index 2, which is 32 bits, so a mistyped width in a table would silently run as a 32-bit
// case.
int WordLengthIndex(int bits) {
  return bits == 8 ? 0 : bits == 16 ? 1 : 2;
}

// Sets only the word length and the sign mode. The base stays at its default, which does not
// matter for arithmetic on patterns; the text tests set it themselves afterwards.
THexState StateWith(int bits, bool sign) {
  THexState state;
  state.SetWordLength(WordLengthIndex(bits));
  state.SetSigned(sign);
  return state;
}

// Serialises the whole state, so that one comparison shows a change in the mode, the stack, the
// registers or the used marks.
std::vector<std::uint8_t> Image(const THexState& state) {
  ByteWriter out;
  WriteHexState(out, state);
  return out.Take();
}

// One operation with two operands, computed as y op x, where x is the top of the stack. The
// operands and the result are word patterns, not signed numbers: -1 in 8 bits is written 0xFF.
// When fault is not kNone, expected is not looked at and holds 0 as a filler.
struct BinaryCase {
  HexOp op;
  int bits;
  int sign;
  std::uint32_t y;
  std::uint32_t x;
  std::uint32_t expected;
  Fault fault;
};

// Y below X on a stack with one more entry under them, so that the drop of X can be seen.
constexpr std::uint32_t kBelow = 0x42;

// Runs one row on a fresh state. The sign mode comes from the argument and not from c.sign, which
// lets the same row be run in both modes. A successful operation takes two entries and leaves one,
// so the depth goes from 3 to 2 and kBelow moves from entry 3 to entry 2.
void CheckBinary(const BinaryCase& c, bool sign) {
  THexState state = StateWith(c.bits, sign);
  state.Push(kBelow);
  state.Push(c.y);
  state.Push(c.x);
  // The snapshot is taken after the three pushes and before the operation, because the fault path
  // must find both operands still on the stack.
  const auto before = Image(state);
  if (c.fault == kNone) {
    state.Operate(c.op);
    // A failed ASSERT returns from this helper only. It protects the two reads below from a wrong
    // depth, while the loop in the calling test goes on with the next row.
    ASSERT_EQ(state.Depth(), 2);
    EXPECT_EQ(state.Entry(1), c.expected);
    EXPECT_EQ(state.Entry(2), kBelow);
    return;
  }
  try {
    state.Operate(c.op);
    // Reached only when the operation returns normally although the row expects a fault. The image
    // comparison after the handler still runs and then reports the changed stack as well.
    ADD_FAILURE() << "no fault";
  } catch (const IntegerFault& e) {
    // Kind and message are checked separately, since a fault could carry the right kind with the
    // wrong text. An exception of another type is not caught here and fails the test.
    EXPECT_EQ(e.FaultKind(),
              c.fault == kZero ? IntegerFault::Kind::DivisionByZero : IntegerFault::Kind::Overflow);
    EXPECT_STREQ(e.what(), c.fault == kZero ? "Division by zero" : "Integer overflow");
  }
  // A fault must leave no trace: the operands may not be popped before the division is known to be
  // possible.
  EXPECT_EQ(Image(state), before);
}

// Operations whose result pattern does not depend on the sign mode, with the result cut to the low
// bits of the word. In 8 bits 0x5A * 0xD is 90 * 13 = 1170 = 0x492, which leaves 0x92. Subtraction
// is y - x, so 0 - 1 gives 0xFF, and swapped operands would show up as 1. The sign column is 0
// throughout and is not read by the test that uses this table. Carry and borrow raise no fault.
const BinaryCase kSignFreeCases[] = {
    {HexOp::Add, 8, 0, 0xFF, 0x1, 0x0, kNone},
    {HexOp::Add, 8, 0, 0x7F, 0x1, 0x80, kNone},
    {HexOp::Add, 8, 0, 0x80, 0xFF, 0x7F, kNone},
    {HexOp::Add, 8, 0, 0x0, 0x1, 0x1, kNone},
    {HexOp::Add, 8, 0, 0x5A, 0xD, 0x67, kNone},
    {HexOp::Add, 8, 0, 0xFF, 0xFF, 0xFE, kNone},
    {HexOp::Subtract, 8, 0, 0xFF, 0x1, 0xFE, kNone},
    {HexOp::Subtract, 8, 0, 0x7F, 0x1, 0x7E, kNone},
    {HexOp::Subtract, 8, 0, 0x80, 0xFF, 0x81, kNone},
    {HexOp::Subtract, 8, 0, 0x0, 0x1, 0xFF, kNone},
    {HexOp::Subtract, 8, 0, 0x5A, 0xD, 0x4D, kNone},
    {HexOp::Subtract, 8, 0, 0xFF, 0xFF, 0x0, kNone},
    {HexOp::Multiply, 8, 0, 0xFF, 0x1, 0xFF, kNone},
    {HexOp::Multiply, 8, 0, 0x7F, 0x1, 0x7F, kNone},
    {HexOp::Multiply, 8, 0, 0x80, 0xFF, 0x80, kNone},
    {HexOp::Multiply, 8, 0, 0x0, 0x1, 0x0, kNone},
    {HexOp::Multiply, 8, 0, 0x5A, 0xD, 0x92, kNone},
    {HexOp::Multiply, 8, 0, 0xFF, 0xFF, 0x1, kNone},
    {HexOp::Or, 8, 0, 0xFF, 0x1, 0xFF, kNone},
    {HexOp::Or, 8, 0, 0x7F, 0x1, 0x7F, kNone},
    {HexOp::Or, 8, 0, 0x80, 0xFF, 0xFF, kNone},
    {HexOp::Or, 8, 0, 0x0, 0x1, 0x1, kNone},
    {HexOp::Or, 8, 0, 0x5A, 0xD, 0x5F, kNone},
    {HexOp::Or, 8, 0, 0xFF, 0xFF, 0xFF, kNone},
    {HexOp::Xor, 8, 0, 0xFF, 0x1, 0xFE, kNone},
    {HexOp::Xor, 8, 0, 0x7F, 0x1, 0x7E, kNone},
    {HexOp::Xor, 8, 0, 0x80, 0xFF, 0x7F, kNone},
    {HexOp::Xor, 8, 0, 0x0, 0x1, 0x1, kNone},
    {HexOp::Xor, 8, 0, 0x5A, 0xD, 0x57, kNone},
    {HexOp::Xor, 8, 0, 0xFF, 0xFF, 0x0, kNone},
    {HexOp::And, 8, 0, 0xFF, 0x1, 0x1, kNone},
    {HexOp::And, 8, 0, 0x7F, 0x1, 0x1, kNone},
    {HexOp::And, 8, 0, 0x80, 0xFF, 0x80, kNone},
    {HexOp::And, 8, 0, 0x0, 0x1, 0x0, kNone},
    {HexOp::And, 8, 0, 0x5A, 0xD, 0x8, kNone},
    {HexOp::And, 8, 0, 0xFF, 0xFF, 0xFF, kNone},
    {HexOp::Add, 16, 0, 0xFFFF, 0x1, 0x0, kNone},
    {HexOp::Add, 16, 0, 0x7FFF, 0x1, 0x8000, kNone},
    {HexOp::Add, 16, 0, 0x8000, 0xFFFF, 0x7FFF, kNone},
    {HexOp::Add, 16, 0, 0x0, 0x1, 0x1, kNone},
    {HexOp::Add, 16, 0, 0x1234, 0xFF, 0x1333, kNone},
    {HexOp::Add, 16, 0, 0xFFFF, 0xFFFF, 0xFFFE, kNone},
    {HexOp::Subtract, 16, 0, 0xFFFF, 0x1, 0xFFFE, kNone},
    {HexOp::Subtract, 16, 0, 0x7FFF, 0x1, 0x7FFE, kNone},
    {HexOp::Subtract, 16, 0, 0x8000, 0xFFFF, 0x8001, kNone},
    {HexOp::Subtract, 16, 0, 0x0, 0x1, 0xFFFF, kNone},
    {HexOp::Subtract, 16, 0, 0x1234, 0xFF, 0x1135, kNone},
    {HexOp::Subtract, 16, 0, 0xFFFF, 0xFFFF, 0x0, kNone},
    {HexOp::Multiply, 16, 0, 0xFFFF, 0x1, 0xFFFF, kNone},
    {HexOp::Multiply, 16, 0, 0x7FFF, 0x1, 0x7FFF, kNone},
    {HexOp::Multiply, 16, 0, 0x8000, 0xFFFF, 0x8000, kNone},
    {HexOp::Multiply, 16, 0, 0x0, 0x1, 0x0, kNone},
    {HexOp::Multiply, 16, 0, 0x1234, 0xFF, 0x21CC, kNone},
    {HexOp::Multiply, 16, 0, 0xFFFF, 0xFFFF, 0x1, kNone},
    {HexOp::Or, 16, 0, 0xFFFF, 0x1, 0xFFFF, kNone},
    {HexOp::Or, 16, 0, 0x7FFF, 0x1, 0x7FFF, kNone},
    {HexOp::Or, 16, 0, 0x8000, 0xFFFF, 0xFFFF, kNone},
    {HexOp::Or, 16, 0, 0x0, 0x1, 0x1, kNone},
    {HexOp::Or, 16, 0, 0x1234, 0xFF, 0x12FF, kNone},
    {HexOp::Or, 16, 0, 0xFFFF, 0xFFFF, 0xFFFF, kNone},
    {HexOp::Xor, 16, 0, 0xFFFF, 0x1, 0xFFFE, kNone},
    {HexOp::Xor, 16, 0, 0x7FFF, 0x1, 0x7FFE, kNone},
    {HexOp::Xor, 16, 0, 0x8000, 0xFFFF, 0x7FFF, kNone},
    {HexOp::Xor, 16, 0, 0x0, 0x1, 0x1, kNone},
    {HexOp::Xor, 16, 0, 0x1234, 0xFF, 0x12CB, kNone},
    {HexOp::Xor, 16, 0, 0xFFFF, 0xFFFF, 0x0, kNone},
    {HexOp::And, 16, 0, 0xFFFF, 0x1, 0x1, kNone},
    {HexOp::And, 16, 0, 0x7FFF, 0x1, 0x1, kNone},
    {HexOp::And, 16, 0, 0x8000, 0xFFFF, 0x8000, kNone},
    {HexOp::And, 16, 0, 0x0, 0x1, 0x0, kNone},
    {HexOp::And, 16, 0, 0x1234, 0xFF, 0x34, kNone},
    {HexOp::And, 16, 0, 0xFFFF, 0xFFFF, 0xFFFF, kNone},
    {HexOp::Add, 32, 0, 0xFFFFFFFF, 0x1, 0x0, kNone},
    {HexOp::Add, 32, 0, 0x7FFFFFFF, 0x1, 0x80000000, kNone},
    {HexOp::Add, 32, 0, 0x80000000, 0xFFFFFFFF, 0x7FFFFFFF, kNone},
    {HexOp::Add, 32, 0, 0x0, 0x1, 0x1, kNone},
    {HexOp::Add, 32, 0, 0x89ABCDEF, 0x12345, 0x89ACF134, kNone},
    {HexOp::Add, 32, 0, 0xFFFFFFFF, 0xFFFFFFFF, 0xFFFFFFFE, kNone},
    {HexOp::Subtract, 32, 0, 0xFFFFFFFF, 0x1, 0xFFFFFFFE, kNone},
    {HexOp::Subtract, 32, 0, 0x7FFFFFFF, 0x1, 0x7FFFFFFE, kNone},
    {HexOp::Subtract, 32, 0, 0x80000000, 0xFFFFFFFF, 0x80000001, kNone},
    {HexOp::Subtract, 32, 0, 0x0, 0x1, 0xFFFFFFFF, kNone},
    {HexOp::Subtract, 32, 0, 0x89ABCDEF, 0x12345, 0x89AAAAAA, kNone},
    {HexOp::Subtract, 32, 0, 0xFFFFFFFF, 0xFFFFFFFF, 0x0, kNone},
    {HexOp::Multiply, 32, 0, 0xFFFFFFFF, 0x1, 0xFFFFFFFF, kNone},
    {HexOp::Multiply, 32, 0, 0x7FFFFFFF, 0x1, 0x7FFFFFFF, kNone},
    {HexOp::Multiply, 32, 0, 0x80000000, 0xFFFFFFFF, 0x80000000, kNone},
    {HexOp::Multiply, 32, 0, 0x0, 0x1, 0x0, kNone},
    {HexOp::Multiply, 32, 0, 0x89ABCDEF, 0x12345, 0x66652E6B, kNone},
    {HexOp::Multiply, 32, 0, 0xFFFFFFFF, 0xFFFFFFFF, 0x1, kNone},
    {HexOp::Or, 32, 0, 0xFFFFFFFF, 0x1, 0xFFFFFFFF, kNone},
    {HexOp::Or, 32, 0, 0x7FFFFFFF, 0x1, 0x7FFFFFFF, kNone},
    {HexOp::Or, 32, 0, 0x80000000, 0xFFFFFFFF, 0xFFFFFFFF, kNone},
    {HexOp::Or, 32, 0, 0x0, 0x1, 0x1, kNone},
    {HexOp::Or, 32, 0, 0x89ABCDEF, 0x12345, 0x89ABEFEF, kNone},
    {HexOp::Or, 32, 0, 0xFFFFFFFF, 0xFFFFFFFF, 0xFFFFFFFF, kNone},
    {HexOp::Xor, 32, 0, 0xFFFFFFFF, 0x1, 0xFFFFFFFE, kNone},
    {HexOp::Xor, 32, 0, 0x7FFFFFFF, 0x1, 0x7FFFFFFE, kNone},
    {HexOp::Xor, 32, 0, 0x80000000, 0xFFFFFFFF, 0x7FFFFFFF, kNone},
    {HexOp::Xor, 32, 0, 0x0, 0x1, 0x1, kNone},
    {HexOp::Xor, 32, 0, 0x89ABCDEF, 0x12345, 0x89AAEEAA, kNone},
    {HexOp::Xor, 32, 0, 0xFFFFFFFF, 0xFFFFFFFF, 0x0, kNone},
    {HexOp::And, 32, 0, 0xFFFFFFFF, 0x1, 0x1, kNone},
    {HexOp::And, 32, 0, 0x7FFFFFFF, 0x1, 0x1, kNone},
    {HexOp::And, 32, 0, 0x80000000, 0xFFFFFFFF, 0x80000000, kNone},
    {HexOp::And, 32, 0, 0x0, 0x1, 0x0, kNone},
    {HexOp::And, 32, 0, 0x89ABCDEF, 0x12345, 0x10145, kNone},
    {HexOp::And, 32, 0, 0xFFFFFFFF, 0xFFFFFFFF, 0xFFFFFFFF, kNone},
};

// Two's complement makes one table enough for both modes, because signed and unsigned readings
// differ by a multiple of the word size. For 0x80 + 0xFF in 8 bits the unsigned sum is 383 - 256 =
// 127, and the signed sum is -128 - 1 = -129, which plus 256 is also 127, or 0x7F. An operation
// that depends on the sign, such as division, cannot be added to this table.
TEST(IntegerEngine, WrappingOperationsAgreeWithExactIntegersInBothSignModes) {
  for (const BinaryCase& c : kSignFreeCases) {
    // The trace names the failing row, as all rows share the same assertions. The stream prints
    // the operation as its enumerator number and the operands in decimal, so 0xFF appears as 255.
    SCOPED_TRACE(testing::Message()
                 << static_cast<int>(c.op) << " bits " << c.bits << " y " << c.y << " x " << c.x);
    CheckBinary(c, false);
    CheckBinary(c, true);
  }
}

// Division depends on the sign mode, so each operand pair has an unsigned and a signed row. Signed
// quotients are cut towards zero and the remainder takes the sign of y: 0x80 by 3 in 8 bits is
// -128 / 3 = -42 (0xD6) with remainder -2 (0xFE), while 7 by -2 gives -3 (0xFD) with remainder 1.
// Unsigned, the same 0x80 is 128, giving 42 (0x2A) and 2. A zero divisor faults in both modes and
// at all three word lengths.
const BinaryCase kDivisionCases[] = {
    {HexOp::Divide, 8, 0, 0xFF, 0x1, 0xFF, kNone},
    {HexOp::Divide, 8, 0, 0x80, 0xFF, 0x0, kNone},
    {HexOp::Divide, 8, 0, 0x5A, 0xD, 0x6, kNone},
    {HexOp::Divide, 8, 0, 0xFF, 0x0, 0x0, kZero},
    {HexOp::Divide, 8, 0, 0x80, 0x3, 0x2A, kNone},
    {HexOp::Divide, 8, 0, 0x5, 0x7, 0x0, kNone},
    {HexOp::Divide, 8, 0, 0x7, 0xFE, 0x0, kNone},
    {HexOp::Divide, 8, 1, 0xFF, 0x1, 0xFF, kNone},
    {HexOp::Divide, 8, 1, 0x80, 0xFF, 0x80, kNone},
    {HexOp::Divide, 8, 1, 0x5A, 0xD, 0x6, kNone},
    {HexOp::Divide, 8, 1, 0xFF, 0x0, 0x0, kZero},
    {HexOp::Divide, 8, 1, 0x80, 0x3, 0xD6, kNone},
    {HexOp::Divide, 8, 1, 0x5, 0x7, 0x0, kNone},
    {HexOp::Divide, 8, 1, 0x7, 0xFE, 0xFD, kNone},
    {HexOp::Remainder, 8, 0, 0xFF, 0x1, 0x0, kNone},
    {HexOp::Remainder, 8, 0, 0x80, 0xFF, 0x80, kNone},
    {HexOp::Remainder, 8, 0, 0x5A, 0xD, 0xC, kNone},
    {HexOp::Remainder, 8, 0, 0xFF, 0x0, 0x0, kZero},
    {HexOp::Remainder, 8, 0, 0x80, 0x3, 0x2, kNone},
    {HexOp::Remainder, 8, 0, 0x5, 0x7, 0x5, kNone},
    {HexOp::Remainder, 8, 0, 0x7, 0xFE, 0x7, kNone},
    {HexOp::Remainder, 8, 1, 0xFF, 0x1, 0x0, kNone},
    {HexOp::Remainder, 8, 1, 0x80, 0xFF, 0x0, kNone},
    {HexOp::Remainder, 8, 1, 0x5A, 0xD, 0xC, kNone},
    {HexOp::Remainder, 8, 1, 0xFF, 0x0, 0x0, kZero},
    {HexOp::Remainder, 8, 1, 0x80, 0x3, 0xFE, kNone},
    {HexOp::Remainder, 8, 1, 0x5, 0x7, 0x5, kNone},
    {HexOp::Remainder, 8, 1, 0x7, 0xFE, 0x1, kNone},
    {HexOp::Divide, 16, 0, 0xFFFF, 0x1, 0xFFFF, kNone},
    {HexOp::Divide, 16, 0, 0x8000, 0xFFFF, 0x0, kNone},
    {HexOp::Divide, 16, 0, 0x1234, 0xFF, 0x12, kNone},
    {HexOp::Divide, 16, 0, 0xFFFF, 0x0, 0x0, kZero},
    {HexOp::Divide, 16, 0, 0x8000, 0x3, 0x2AAA, kNone},
    {HexOp::Divide, 16, 0, 0x5, 0x7, 0x0, kNone},
    {HexOp::Divide, 16, 0, 0x7, 0xFFFE, 0x0, kNone},
    {HexOp::Divide, 16, 1, 0xFFFF, 0x1, 0xFFFF, kNone},
    {HexOp::Divide, 16, 1, 0x8000, 0xFFFF, 0x8000, kNone},
    {HexOp::Divide, 16, 1, 0x1234, 0xFF, 0x12, kNone},
    {HexOp::Divide, 16, 1, 0xFFFF, 0x0, 0x0, kZero},
    {HexOp::Divide, 16, 1, 0x8000, 0x3, 0xD556, kNone},
    {HexOp::Divide, 16, 1, 0x5, 0x7, 0x0, kNone},
    {HexOp::Divide, 16, 1, 0x7, 0xFFFE, 0xFFFD, kNone},
    {HexOp::Remainder, 16, 0, 0xFFFF, 0x1, 0x0, kNone},
    {HexOp::Remainder, 16, 0, 0x8000, 0xFFFF, 0x8000, kNone},
    {HexOp::Remainder, 16, 0, 0x1234, 0xFF, 0x46, kNone},
    {HexOp::Remainder, 16, 0, 0xFFFF, 0x0, 0x0, kZero},
    {HexOp::Remainder, 16, 0, 0x8000, 0x3, 0x2, kNone},
    {HexOp::Remainder, 16, 0, 0x5, 0x7, 0x5, kNone},
    {HexOp::Remainder, 16, 0, 0x7, 0xFFFE, 0x7, kNone},
    {HexOp::Remainder, 16, 1, 0xFFFF, 0x1, 0x0, kNone},
    {HexOp::Remainder, 16, 1, 0x8000, 0xFFFF, 0x0, kNone},
    {HexOp::Remainder, 16, 1, 0x1234, 0xFF, 0x46, kNone},
    {HexOp::Remainder, 16, 1, 0xFFFF, 0x0, 0x0, kZero},
    {HexOp::Remainder, 16, 1, 0x8000, 0x3, 0xFFFE, kNone},
    {HexOp::Remainder, 16, 1, 0x5, 0x7, 0x5, kNone},
    {HexOp::Remainder, 16, 1, 0x7, 0xFFFE, 0x1, kNone},
    {HexOp::Divide, 32, 0, 0xFFFFFFFF, 0x1, 0xFFFFFFFF, kNone},
    {HexOp::Divide, 32, 0, 0x80000000, 0xFFFFFFFF, 0x0, kNone},
    {HexOp::Divide, 32, 0, 0x89ABCDEF, 0x12345, 0x7900, kNone},
    {HexOp::Divide, 32, 0, 0xFFFFFFFF, 0x0, 0x0, kZero},
    {HexOp::Divide, 32, 0, 0x80000000, 0x3, 0x2AAAAAAA, kNone},
    {HexOp::Divide, 32, 0, 0x5, 0x7, 0x0, kNone},
    {HexOp::Divide, 32, 0, 0x7, 0xFFFFFFFE, 0x0, kNone},
    {HexOp::Divide, 32, 1, 0xFFFFFFFF, 0x1, 0xFFFFFFFF, kNone},
    {HexOp::Divide, 32, 1, 0x80000000, 0xFFFFFFFF, 0x0, kOverflow},
    {HexOp::Divide, 32, 1, 0x89ABCDEF, 0x12345, 0xFFFF9800, kNone},
    {HexOp::Divide, 32, 1, 0xFFFFFFFF, 0x0, 0x0, kZero},
    {HexOp::Divide, 32, 1, 0x80000000, 0x3, 0xD5555556, kNone},
    {HexOp::Divide, 32, 1, 0x5, 0x7, 0x0, kNone},
    {HexOp::Divide, 32, 1, 0x7, 0xFFFFFFFE, 0xFFFFFFFD, kNone},
    {HexOp::Remainder, 32, 0, 0xFFFFFFFF, 0x1, 0x0, kNone},
    {HexOp::Remainder, 32, 0, 0x80000000, 0xFFFFFFFF, 0x80000000, kNone},
    {HexOp::Remainder, 32, 0, 0x89ABCDEF, 0x12345, 0x30EF, kNone},
    {HexOp::Remainder, 32, 0, 0xFFFFFFFF, 0x0, 0x0, kZero},
    {HexOp::Remainder, 32, 0, 0x80000000, 0x3, 0x2, kNone},
    {HexOp::Remainder, 32, 0, 0x5, 0x7, 0x5, kNone},
    {HexOp::Remainder, 32, 0, 0x7, 0xFFFFFFFE, 0x7, kNone},
    {HexOp::Remainder, 32, 1, 0xFFFFFFFF, 0x1, 0x0, kNone},
    {HexOp::Remainder, 32, 1, 0x80000000, 0xFFFFFFFF, 0x0, kOverflow},
    {HexOp::Remainder, 32, 1, 0x89ABCDEF, 0x12345, 0xFFFFD5EF, kNone},
    {HexOp::Remainder, 32, 1, 0xFFFFFFFF, 0x0, 0x0, kZero},
    {HexOp::Remainder, 32, 1, 0x80000000, 0x3, 0xFFFFFFFE, kNone},
    {HexOp::Remainder, 32, 1, 0x5, 0x7, 0x5, kNone},
    {HexOp::Remainder, 32, 1, 0x7, 0xFFFFFFFE, 0x1, kNone},
};

// The smallest negative number divided by -1 behaves differently by word length. In 8 bits -128 /
// -1 is 128, which is cut to the pattern 0x80 without a fault, and the remainder is 0; 16 bits
// works alike. In signed 32 bits both the quotient and the remainder are expected to raise
// Overflow, although the exact remainder would be 0. A check placed only in the division would
// therefore not be enough.
TEST(IntegerEngine, DivisionAndRemainderAgreeWithExactIntegersOrFaultWithStackUnchanged) {
  for (const BinaryCase& c : kDivisionCases) {
    SCOPED_TRACE(testing::Message() << static_cast<int>(c.op) << " bits " << c.bits << " signed "
                                    << c.sign << " y " << c.y << " x " << c.x);
    // Here the sign column decides the mode, and each row runs once. Running a row in the other
    // mode would compare it with the wrong quotient.
    CheckBinary(c, c.sign == 1);
  }
}

// One operation on the top entry. n is the shift or rotation count, or the number of the bit to
// set or clear, counted from 0 at the lowest bit. The rows for Not and ChangeSign carry 0 there,
// and their test does not read it.
struct UnaryCase {
  HexOp op;
  int bits;
  std::uint32_t x;
  int n;
  std::uint32_t expected;
};

// Each operation is tried with counts 0, 1, 4, the width less one, the width itself and 40. Shifts
// fill with zeros and give 0 once the count reaches the width. Rotations take the count modulo the
// width: 40 in 16 bits is 8, which turns 0x1234 into 0x3412. Setting or clearing a bit beyond the
// word changes nothing. A bare C++ shift of a 32-bit value by 32 or more is undefined, so those
// rows depend on the count being handled before or around the shift.
const UnaryCase kCountCases[] = {
    {HexOp::ShiftRight, 8, 0xA5, 0, 0xA5},
    {HexOp::ShiftRight, 8, 0xA5, 1, 0x52},
    {HexOp::ShiftRight, 8, 0xA5, 4, 0xA},
    {HexOp::ShiftRight, 8, 0xA5, 7, 0x1},
    {HexOp::ShiftRight, 8, 0xA5, 8, 0x0},
    {HexOp::ShiftRight, 8, 0xA5, 40, 0x0},
    {HexOp::ShiftLeft, 8, 0xA5, 0, 0xA5},
    {HexOp::ShiftLeft, 8, 0xA5, 1, 0x4A},
    {HexOp::ShiftLeft, 8, 0xA5, 4, 0x50},
    {HexOp::ShiftLeft, 8, 0xA5, 7, 0x80},
    {HexOp::ShiftLeft, 8, 0xA5, 8, 0x0},
    {HexOp::ShiftLeft, 8, 0xA5, 40, 0x0},
    {HexOp::RotateRight, 8, 0xA5, 0, 0xA5},
    {HexOp::RotateRight, 8, 0xA5, 1, 0xD2},
    {HexOp::RotateRight, 8, 0xA5, 4, 0x5A},
    {HexOp::RotateRight, 8, 0xA5, 7, 0x4B},
    {HexOp::RotateRight, 8, 0xA5, 8, 0xA5},
    {HexOp::RotateRight, 8, 0xA5, 40, 0xA5},
    {HexOp::RotateLeft, 8, 0xA5, 0, 0xA5},
    {HexOp::RotateLeft, 8, 0xA5, 1, 0x4B},
    {HexOp::RotateLeft, 8, 0xA5, 4, 0x5A},
    {HexOp::RotateLeft, 8, 0xA5, 7, 0xD2},
    {HexOp::RotateLeft, 8, 0xA5, 8, 0xA5},
    {HexOp::RotateLeft, 8, 0xA5, 40, 0xA5},
    {HexOp::SetBit, 8, 0xA5, 0, 0xA5},
    {HexOp::SetBit, 8, 0xA5, 1, 0xA7},
    {HexOp::SetBit, 8, 0xA5, 4, 0xB5},
    {HexOp::SetBit, 8, 0xA5, 7, 0xA5},
    {HexOp::SetBit, 8, 0xA5, 8, 0xA5},
    {HexOp::SetBit, 8, 0xA5, 40, 0xA5},
    {HexOp::ClearBit, 8, 0xA5, 0, 0xA4},
    {HexOp::ClearBit, 8, 0xA5, 1, 0xA5},
    {HexOp::ClearBit, 8, 0xA5, 4, 0xA5},
    {HexOp::ClearBit, 8, 0xA5, 7, 0x25},
    {HexOp::ClearBit, 8, 0xA5, 8, 0xA5},
    {HexOp::ClearBit, 8, 0xA5, 40, 0xA5},
    {HexOp::ShiftRight, 16, 0x1234, 0, 0x1234},
    {HexOp::ShiftRight, 16, 0x1234, 1, 0x91A},
    {HexOp::ShiftRight, 16, 0x1234, 4, 0x123},
    {HexOp::ShiftRight, 16, 0x1234, 15, 0x0},
    {HexOp::ShiftRight, 16, 0x1234, 16, 0x0},
    {HexOp::ShiftRight, 16, 0x1234, 40, 0x0},
    {HexOp::ShiftLeft, 16, 0x1234, 0, 0x1234},
    {HexOp::ShiftLeft, 16, 0x1234, 1, 0x2468},
    {HexOp::ShiftLeft, 16, 0x1234, 4, 0x2340},
    {HexOp::ShiftLeft, 16, 0x1234, 15, 0x0},
    {HexOp::ShiftLeft, 16, 0x1234, 16, 0x0},
    {HexOp::ShiftLeft, 16, 0x1234, 40, 0x0},
    {HexOp::RotateRight, 16, 0x1234, 0, 0x1234},
    {HexOp::RotateRight, 16, 0x1234, 1, 0x91A},
    {HexOp::RotateRight, 16, 0x1234, 4, 0x4123},
    {HexOp::RotateRight, 16, 0x1234, 15, 0x2468},
    {HexOp::RotateRight, 16, 0x1234, 16, 0x1234},
    {HexOp::RotateRight, 16, 0x1234, 40, 0x3412},
    {HexOp::RotateLeft, 16, 0x1234, 0, 0x1234},
    {HexOp::RotateLeft, 16, 0x1234, 1, 0x2468},
    {HexOp::RotateLeft, 16, 0x1234, 4, 0x2341},
    {HexOp::RotateLeft, 16, 0x1234, 15, 0x91A},
    {HexOp::RotateLeft, 16, 0x1234, 16, 0x1234},
    {HexOp::RotateLeft, 16, 0x1234, 40, 0x3412},
    {HexOp::SetBit, 16, 0x1234, 0, 0x1235},
    {HexOp::SetBit, 16, 0x1234, 1, 0x1236},
    {HexOp::SetBit, 16, 0x1234, 4, 0x1234},
    {HexOp::SetBit, 16, 0x1234, 15, 0x9234},
    {HexOp::SetBit, 16, 0x1234, 16, 0x1234},
    {HexOp::SetBit, 16, 0x1234, 40, 0x1234},
    {HexOp::ClearBit, 16, 0x1234, 0, 0x1234},
    {HexOp::ClearBit, 16, 0x1234, 1, 0x1234},
    {HexOp::ClearBit, 16, 0x1234, 4, 0x1224},
    {HexOp::ClearBit, 16, 0x1234, 15, 0x1234},
    {HexOp::ClearBit, 16, 0x1234, 16, 0x1234},
    {HexOp::ClearBit, 16, 0x1234, 40, 0x1234},
    {HexOp::ShiftRight, 32, 0x80000001, 0, 0x80000001},
    {HexOp::ShiftRight, 32, 0x80000001, 1, 0x40000000},
    {HexOp::ShiftRight, 32, 0x80000001, 4, 0x8000000},
    {HexOp::ShiftRight, 32, 0x80000001, 31, 0x1},
    {HexOp::ShiftRight, 32, 0x80000001, 32, 0x0},
    {HexOp::ShiftRight, 32, 0x80000001, 40, 0x0},
    {HexOp::ShiftLeft, 32, 0x80000001, 0, 0x80000001},
    {HexOp::ShiftLeft, 32, 0x80000001, 1, 0x2},
    {HexOp::ShiftLeft, 32, 0x80000001, 4, 0x10},
    {HexOp::ShiftLeft, 32, 0x80000001, 31, 0x80000000},
    {HexOp::ShiftLeft, 32, 0x80000001, 32, 0x0},
    {HexOp::ShiftLeft, 32, 0x80000001, 40, 0x0},
    {HexOp::RotateRight, 32, 0x80000001, 0, 0x80000001},
    {HexOp::RotateRight, 32, 0x80000001, 1, 0xC0000000},
    {HexOp::RotateRight, 32, 0x80000001, 4, 0x18000000},
    {HexOp::RotateRight, 32, 0x80000001, 31, 0x3},
    {HexOp::RotateRight, 32, 0x80000001, 32, 0x80000001},
    {HexOp::RotateRight, 32, 0x80000001, 40, 0x1800000},
    {HexOp::RotateLeft, 32, 0x80000001, 0, 0x80000001},
    {HexOp::RotateLeft, 32, 0x80000001, 1, 0x3},
    {HexOp::RotateLeft, 32, 0x80000001, 4, 0x18},
    {HexOp::RotateLeft, 32, 0x80000001, 31, 0xC0000000},
    {HexOp::RotateLeft, 32, 0x80000001, 32, 0x80000001},
    {HexOp::RotateLeft, 32, 0x80000001, 40, 0x180},
    {HexOp::SetBit, 32, 0x80000001, 0, 0x80000001},
    {HexOp::SetBit, 32, 0x80000001, 1, 0x80000003},
    {HexOp::SetBit, 32, 0x80000001, 4, 0x80000011},
    {HexOp::SetBit, 32, 0x80000001, 31, 0x80000001},
    {HexOp::SetBit, 32, 0x80000001, 32, 0x80000001},
    {HexOp::SetBit, 32, 0x80000001, 40, 0x80000001},
    {HexOp::ClearBit, 32, 0x80000001, 0, 0x80000000},
    {HexOp::ClearBit, 32, 0x80000001, 1, 0x80000001},
    {HexOp::ClearBit, 32, 0x80000001, 4, 0x80000001},
    {HexOp::ClearBit, 32, 0x80000001, 31, 0x1},
    {HexOp::ClearBit, 32, 0x80000001, 32, 0x80000001},
    {HexOp::ClearBit, 32, 0x80000001, 40, 0x80000001},
};

// These rows run in unsigned mode only, where a right shift brings in zeros at the top: 0xA5 by 1
// is 0x52. The bits pushed out at the other end are lost in a shift and come back in a rotation,
// so rotating 0xA5 right by 1 gives 0xD2.
TEST(IntegerEngine, ShiftsRotationsAndBitsAgreeWithExactIntegersAtEveryCount) {
  for (const UnaryCase& c : kCountCases) {
    SCOPED_TRACE(testing::Message()
                 << static_cast<int>(c.op) << " bits " << c.bits << " x " << c.x << " n " << c.n);
    THexState state = StateWith(c.bits, false);
    state.Push(kBelow);
    state.Push(c.x);
    // The count is passed as an argument and not taken from the stack. That is why the depth stays
    // at 2 and the entry under the operand must keep its place.
    state.OperateN(c.op, c.n);
    ASSERT_EQ(state.Depth(), 2);
    EXPECT_EQ(state.Entry(1), c.expected);
    EXPECT_EQ(state.Entry(2), kBelow);
  }
}

// Not inverts just the bits of the word, and ChangeSign gives the two's complement, which is Not
// plus 1: 0x5A becomes 0xA5 and 0xA6 in 8 bits, but 0xFFA5 and 0xFFA6 in 16. Zero stays zero. The
// pattern with only the top bit set is its own negative, so 0x80 in 8 bits stays 0x80, and no
// fault is expected even in signed mode.
const UnaryCase kUnaryCases[] = {
    {HexOp::Not, 8, 0x0, 0, 0xFF},
    {HexOp::ChangeSign, 8, 0x0, 0, 0x0},
    {HexOp::Not, 8, 0x1, 0, 0xFE},
    {HexOp::ChangeSign, 8, 0x1, 0, 0xFF},
    {HexOp::Not, 8, 0x80, 0, 0x7F},
    {HexOp::ChangeSign, 8, 0x80, 0, 0x80},
    {HexOp::Not, 8, 0xFF, 0, 0x0},
    {HexOp::ChangeSign, 8, 0xFF, 0, 0x1},
    {HexOp::Not, 8, 0x5A, 0, 0xA5},
    {HexOp::ChangeSign, 8, 0x5A, 0, 0xA6},
    {HexOp::Not, 16, 0x0, 0, 0xFFFF},
    {HexOp::ChangeSign, 16, 0x0, 0, 0x0},
    {HexOp::Not, 16, 0x1, 0, 0xFFFE},
    {HexOp::ChangeSign, 16, 0x1, 0, 0xFFFF},
    {HexOp::Not, 16, 0x8000, 0, 0x7FFF},
    {HexOp::ChangeSign, 16, 0x8000, 0, 0x8000},
    {HexOp::Not, 16, 0xFFFF, 0, 0x0},
    {HexOp::ChangeSign, 16, 0xFFFF, 0, 0x1},
    {HexOp::Not, 16, 0x5A, 0, 0xFFA5},
    {HexOp::ChangeSign, 16, 0x5A, 0, 0xFFA6},
    {HexOp::Not, 32, 0x0, 0, 0xFFFFFFFF},
    {HexOp::ChangeSign, 32, 0x0, 0, 0x0},
    {HexOp::Not, 32, 0x1, 0, 0xFFFFFFFE},
    {HexOp::ChangeSign, 32, 0x1, 0, 0xFFFFFFFF},
    {HexOp::Not, 32, 0x80000000, 0, 0x7FFFFFFF},
    {HexOp::ChangeSign, 32, 0x80000000, 0, 0x80000000},
    {HexOp::Not, 32, 0xFFFFFFFF, 0, 0x0},
    {HexOp::ChangeSign, 32, 0xFFFFFFFF, 0, 0x1},
    {HexOp::Not, 32, 0x5A, 0, 0xFFFFFFA5},
    {HexOp::ChangeSign, 32, 0x5A, 0, 0xFFFFFFA6},
};

// The result must not have bits above the word length. An inversion done in 32 bits without a cut
// would give 0xFFFFFFA5 for the 8-bit 0x5A, where the table expects 0xA5.
TEST(IntegerEngine, ComplementAndChangeOfSignWorkOnTheWordLength) {
  for (const UnaryCase& c : kUnaryCases) {
    SCOPED_TRACE(testing::Message()
                 << static_cast<int>(c.op) << " bits " << c.bits << " x " << c.x);
    // The table has no sign column because the expected pattern is the same in both modes;
    // ChangeSign also works in unsigned mode, where 1 becomes 0xFF in 8 bits.
    for (bool sign : {false, true}) {
      THexState state = StateWith(c.bits, sign);
      state.Push(c.x);
      state.Operate(c.op);
      ASSERT_EQ(state.Depth(), 1);
      EXPECT_EQ(state.Entry(1), c.expected);
    }
  }
}

// Ties a word pattern to its exact text. base is the index that SetBase takes: 0 binary, 1 octal,
// 2 decimal, 3 hexadecimal. The table is used in both directions, so each text has to be what the
// formatter writes and also something the parser accepts.
struct TextCase {
  int base;
  int bits;
  int sign;
  std::uint32_t v;
  const char* text;
};

// Binary, octal and hexadecimal are padded with zeros to the digits of the full word; in octal
// that is 3, 6 and 11 digits for 8, 16 and 32 bits. The top octal digit covers only the bits left
// over, so the largest 8-bit value is 377 and the largest 16-bit value is 177777. Decimal is not
// padded. In signed decimal a positive number gets a plus sign, a negative one a minus sign, and
// zero neither. Signed rows exist for decimal only.
const TextCase kTextCases[] = {
    {0, 8, 0, 0x0, "00000000"},
    {1, 8, 0, 0x0, "000"},
    {2, 8, 0, 0x0, "0"},
    {2, 8, 1, 0x0, "0"},
    {3, 8, 0, 0x0, "00"},
    {0, 8, 0, 0x1, "00000001"},
    {1, 8, 0, 0x1, "001"},
    {2, 8, 0, 0x1, "1"},
    {2, 8, 1, 0x1, "+1"},
    {3, 8, 0, 0x1, "01"},
    {0, 8, 0, 0x7F, "01111111"},
    {1, 8, 0, 0x7F, "177"},
    {2, 8, 0, 0x7F, "127"},
    {2, 8, 1, 0x7F, "+127"},
    {3, 8, 0, 0x7F, "7F"},
    {0, 8, 0, 0x80, "10000000"},
    {1, 8, 0, 0x80, "200"},
    {2, 8, 0, 0x80, "128"},
    {2, 8, 1, 0x80, "-128"},
    {3, 8, 0, 0x80, "80"},
    {0, 8, 0, 0xFF, "11111111"},
    {1, 8, 0, 0xFF, "377"},
    {2, 8, 0, 0xFF, "255"},
    {2, 8, 1, 0xFF, "-1"},
    {3, 8, 0, 0xFF, "FF"},
    {0, 16, 0, 0x0, "0000000000000000"},
    {1, 16, 0, 0x0, "000000"},
    {2, 16, 0, 0x0, "0"},
    {2, 16, 1, 0x0, "0"},
    {3, 16, 0, 0x0, "0000"},
    {0, 16, 0, 0x1, "0000000000000001"},
    {1, 16, 0, 0x1, "000001"},
    {2, 16, 0, 0x1, "1"},
    {2, 16, 1, 0x1, "+1"},
    {3, 16, 0, 0x1, "0001"},
    {0, 16, 0, 0x7FFF, "0111111111111111"},
    {1, 16, 0, 0x7FFF, "077777"},
    {2, 16, 0, 0x7FFF, "32767"},
    {2, 16, 1, 0x7FFF, "+32767"},
    {3, 16, 0, 0x7FFF, "7FFF"},
    {0, 16, 0, 0x8000, "1000000000000000"},
    {1, 16, 0, 0x8000, "100000"},
    {2, 16, 0, 0x8000, "32768"},
    {2, 16, 1, 0x8000, "-32768"},
    {3, 16, 0, 0x8000, "8000"},
    {0, 16, 0, 0xFFFF, "1111111111111111"},
    {1, 16, 0, 0xFFFF, "177777"},
    {2, 16, 0, 0xFFFF, "65535"},
    {2, 16, 1, 0xFFFF, "-1"},
    {3, 16, 0, 0xFFFF, "FFFF"},
    {0, 32, 0, 0x0, "00000000000000000000000000000000"},
    {1, 32, 0, 0x0, "00000000000"},
    {2, 32, 0, 0x0, "0"},
    {2, 32, 1, 0x0, "0"},
    {3, 32, 0, 0x0, "00000000"},
    {0, 32, 0, 0x1, "00000000000000000000000000000001"},
    {1, 32, 0, 0x1, "00000000001"},
    {2, 32, 0, 0x1, "1"},
    {2, 32, 1, 0x1, "+1"},
    {3, 32, 0, 0x1, "00000001"},
    {0, 32, 0, 0x7FFFFFFF, "01111111111111111111111111111111"},
    {1, 32, 0, 0x7FFFFFFF, "17777777777"},
    {2, 32, 0, 0x7FFFFFFF, "2147483647"},
    {2, 32, 1, 0x7FFFFFFF, "+2147483647"},
    {3, 32, 0, 0x7FFFFFFF, "7FFFFFFF"},
    {0, 32, 0, 0x80000000, "10000000000000000000000000000000"},
    {1, 32, 0, 0x80000000, "20000000000"},
    {2, 32, 0, 0x80000000, "2147483648"},
    {2, 32, 1, 0x80000000, "-2147483648"},
    {3, 32, 0, 0x80000000, "80000000"},
    {0, 32, 0, 0xFFFFFFFF, "11111111111111111111111111111111"},
    {1, 32, 0, 0xFFFFFFFF, "37777777777"},
    {2, 32, 0, 0xFFFFFFFF, "4294967295"},
    {2, 32, 1, 0xFFFFFFFF, "-1"},
    {3, 32, 0, 0xFFFFFFFF, "FFFFFFFF"},
};

// The pattern on the stack is the same for every text form; only the mode changes how it is
// written. 0x80 in 8 bits is "10000000", "200", "128", "-128" or "80" depending on base and sign
// mode.
TEST(IntegerEngine, EntriesAreWrittenInEveryBaseWordLengthAndSignMode) {
  for (const TextCase& c : kTextCases) {
    SCOPED_TRACE(testing::Message() << "base " << c.base << " bits " << c.bits << " signed "
                                    << c.sign << " v " << c.v);
    THexState state = StateWith(c.bits, c.sign == 1);
    state.SetBase(c.base);
    state.Push(c.v);
    EXPECT_EQ(state.FormatEntry(1), c.text);
  }
}

// The reverse direction, run on the same rows. Leading zeros and the plus sign that the formatter
// writes must be accepted, and a negative text must come back as the pattern of the word: "-1" in
// 8 bits is 0xFF, not 0xFFFFFFFF.
TEST(IntegerEngine, EntryTextReadsBackToTheSameEntry) {
  for (const TextCase& c : kTextCases) {
    SCOPED_TRACE(testing::Message()
                 << "base " << c.base << " bits " << c.bits << " text " << c.text);
    THexState state = StateWith(c.bits, c.sign == 1);
    // The base has to be set before the text is parsed, since the digits alone are ambiguous:
    // "10000000" is 0x80 in binary but ten million in decimal, which does not fit 8 bits.
    state.SetBase(c.base);
    // ParseEntry only yields the value and Push stores it, so the check on Entry(1) covers the two
    // steps together.
    state.Push(state.ParseEntry(c.text));
    EXPECT_EQ(state.Entry(1), c.v);
  }
}

}  // namespace
}  // namespace pentro
