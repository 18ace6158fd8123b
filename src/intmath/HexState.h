// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "intmath/HexTables.h"

namespace pentro {

class ByteReader;
class ByteWriter;
class THexState;

// Appends the 89-byte status-file block of the state.
void WriteHexState(ByteWriter& out, const THexState& state);
// Reads the status-file block into state; Error 58 for a damaged block, state unchanged then.
void ReadHexState(ByteReader& in, THexState& state);

// True for the operations that take a bit count or a bit number (OperateN).
bool IsCountCode(int code);

// The integer engine: an operand stack of up to eight 32-bit patterns and ten memory registers,
// under a base, a word length and a sign mode. Entries are numbered from 1, the top (X) first.
// Every entry is an unsigned pattern truncated to the word length; the sign mode only changes
// how division, remainder and decimal text read it.
class THexState {
 public:
  // The state after HexInit.
  THexState() { HexInit(); }

  // Hexadecimal, 32 bits, unsigned, stack and registers cleared.
  void HexInit();
  // Empties the stack and clears the ten registers and their used marks.
  void HexClear();

  // Selects base 0..3 (binary, octal, decimal, hexadecimal); Error 50 for another.
  void SetBase(int base);
  // Selects word length 0..2 (8, 16, 32 bits) and truncates every entry; Error 50 for another.
  void SetWordLength(int index);
  // Selects the signed (two's complement) or the unsigned reading.
  void SetSigned(bool on) { signed_ = on; }

  // Pushes the truncated value; with a full stack the deepest entry is lost.
  void Push(std::uint32_t value);
  // Removes entry k (1..Depth); the entries below it move up. Error 50 for another k.
  void Drop(int k);
  // Removes the top entry when there is one.
  void Pop();
  // Exchanges the two top entries; Error 46 with fewer than two.
  void SwapTop();

  // Operation 1..9 or 14 on the top entries (Error 46 when they are missing, Error 50 for another
  // code, IntegerFault for a zero divisor or a signed 32-bit overflow); the stack is unchanged
  // by every failure.
  void Operate(int code);
  void Operate(HexOp op) { Operate(static_cast<int>(op)); }
  // Shift, rotate or bit operation 10..13, 15, 16 on the top entry with count or bit n >= 0
  // (Error 46 on an empty stack, Error 50 for another code or a negative n).
  void OperateN(int code, int n);
  void OperateN(HexOp op, int n) { OperateN(static_cast<int>(op), n); }

  // Copies the top entry into register r (0..9); Error 46 on an empty stack, 50 for another r.
  void StoreMemory(int r);
  // Pushes register r (0..9); Error 50 for another r.
  void RecallMemory(int r);

  // Text of entry k (1..Depth) in the current base, padded to Width; Error 50 for another k.
  std::string FormatEntry(int k) const;
  // Text of a pattern as FormatEntry writes an entry.
  std::string FormatValue(std::uint32_t v) const;
  // The display text of entry k: FormatEntry in digit groups, right-aligned in 35 characters.
  std::string GroupedEntry(int k) const;
  // The 32-bit value of a text in the current radix (digits 0..F in every base, spaces skipped,
  // one leading sign, wrap-around); Error 8 for anything else.
  std::uint32_t ParseEntry(std::string_view text) const;

  // Base 0..3.
  int Base() const { return base_; }
  // Word length 0..2.
  int WordLength() const { return wordLength_; }
  // True in signed mode.
  bool Signed() const { return signed_; }
  // Number of entries, 0..8.
  int Depth() const { return depth_; }
  // Digits of a full-length value in the current base (0 in decimal).
  int Width() const { return kHexBases[base_].width[wordLength_]; }
  // Radix of the current base.
  int Radix() const { return kHexBases[base_].radix; }
  // Bit count of the current word length.
  int Bits() const { return kHexWordBits[wordLength_]; }
  // The pattern truncated to the current word length.
  std::uint32_t Mask(std::uint32_t v) const;

  // Entry k (1..Depth); Error 50 for another k.
  std::uint32_t Entry(int k) const;
  // Register r (0..9); Error 50 for another r.
  std::uint32_t Memory(int r) const;
  // True once something was stored in register r (0..9); Error 50 for another r.
  bool MemoryUsed(int r) const;

 private:
  friend void WriteHexState(ByteWriter& out, const THexState& state);
  friend void ReadHexState(ByteReader& in, THexState& state);

  // The pattern read as a two's complement number of the word length.
  std::int64_t SignedValue(std::uint32_t v) const;
  // Y div X or Y mod X under the sign mode; IntegerFault for the faults.
  std::uint32_t Divide(std::uint32_t y, std::uint32_t x, bool remainder) const;
  // The result of a shift, rotate or bit operation on x.
  std::uint32_t ShiftOrBit(int code, std::uint32_t x, int n) const;

  int base_ = 3;
  int wordLength_ = 2;
  bool signed_ = false;
  int depth_ = 0;
  // Entry 1 first; entries below the depth are kept at 0.
  std::array<std::uint32_t, kHexStackSize> stack_{};
  std::array<std::uint32_t, kHexMemoryCount> memory_{};
  std::array<bool, kHexMemoryCount> memoryUsed_{};
};

}  // namespace pentro
