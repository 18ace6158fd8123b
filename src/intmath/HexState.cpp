// SPDX-License-Identifier: GPL-3.0-or-later
#include "intmath/HexState.h"

#include <algorithm>

#include "base/Exceptions.h"
#include "intmath/IntegerFault.h"

namespace pentro {

namespace {

// Does integer arithmetic on a small stack of 32-bit patterns held to a chosen word length, and
// converts them to and from digit text. Results pass through Mask before they stay on the stack,
// so later steps can take entries as already truncated. Binary operations read Y from the second
// slot and X from the first, write over Y and let Drop close the gap. Checks and faults come
// before the first write, so a throwing call changes nothing.
constexpr std::uint32_t kLow32 = 0xFFFFFFFFu;

[[noreturn]] void NotEnoughArguments() {
  throw Error(ErrorCode::NotEnoughStackArguments);
}

[[noreturn]] void ShouldNotHappen() {
  throw Error(ErrorCode::CallQvr);
}

bool IsBinaryCode(int code) {
  switch (static_cast<HexOp>(code)) {
    case HexOp::Add:
    case HexOp::Subtract:
    case HexOp::Multiply:
    case HexOp::Divide:
    case HexOp::Remainder:
    case HexOp::Or:
    case HexOp::Xor:
    case HexOp::And:
      return true;
    default:
      return false;
  }
}

// The low 32 bits of a signed quotient or remainder (conversion to unsigned is modular).
std::uint32_t Low32(std::int64_t v) {
  return static_cast<std::uint32_t>(static_cast<std::uint64_t>(v) & kLow32);
}

}  // namespace

bool IsCountCode(int code) {
  switch (static_cast<HexOp>(code)) {
    case HexOp::ShiftRight:
    case HexOp::ShiftLeft:
    case HexOp::RotateRight:
    case HexOp::RotateLeft:
    case HexOp::SetBit:
    case HexOp::ClearBit:
      return true;
    default:
      return false;
  }
}

void THexState::HexInit() {
  base_ = static_cast<int>(HexBase::Hexadecimal);
  wordLength_ = static_cast<int>(HexWordLength::Bits32);
  signed_ = false;
  HexClear();
}

void THexState::HexClear() {
  depth_ = 0;
  stack_.fill(0);
  memory_.fill(0);
  memoryUsed_.fill(false);
}

void THexState::SetBase(int base) {
  if (base < 0 || base >= kHexBaseCount) ShouldNotHappen();
  base_ = base;
}

void THexState::SetWordLength(int index) {
  if (index < 0 || index >= kHexWordLengthCount) ShouldNotHappen();
  wordLength_ = index;
  // Registers keep their full bits until RecallMemory pushes them. Cut bits do not return and no
  // sign is extended: 0xFF reads as -1 in signed mode at 8 bits but as 255 after a change to 16.
  for (int k = 0; k < depth_; ++k)
    stack_[k] = Mask(stack_[k]);
}

std::uint32_t THexState::Mask(std::uint32_t v) const {
  const int bits = Bits();
  // A 32-bit operand must not be shifted by 32, so the full word bypasses the mask; 8 bits give
  // 0x100 - 1 = 0xFF.
  return bits >= 32 ? v : v & ((std::uint32_t{1} << bits) - 1);
}

void THexState::Push(std::uint32_t value) {
  depth_ = std::min(depth_ + 1, kHexStackSize);
  // Copies from the bottom up so that no entry is overwritten before it has moved.
  for (int k = depth_ - 1; k >= 1; --k)
    stack_[k] = stack_[k - 1];
  stack_[0] = Mask(value);
}

void THexState::Drop(int k) {
  if (k < 1 || k > depth_) ShouldNotHappen();
  for (int i = k - 1; i < depth_ - 1; ++i)
    stack_[i] = stack_[i + 1];
  stack_[depth_ - 1] = 0;
  --depth_;
}

void THexState::Pop() {
  if (depth_ > 0) Drop(1);
}

void THexState::SwapTop() {
  if (depth_ < 2) NotEnoughArguments();
  std::swap(stack_[0], stack_[1]);
}

std::int64_t THexState::SignedValue(std::uint32_t v) const {
  const int bits = Bits();
  const std::int64_t pattern = Mask(v);
  const std::int64_t half = std::int64_t{1} << (bits - 1);
  // At 8 bits half is 128, so 0x7F stays 127 and 0x80 becomes 128 - 256 = -128.
  return pattern >= half ? pattern - 2 * half : pattern;
}

std::uint32_t THexState::Divide(std::uint32_t y, std::uint32_t x, bool remainder) const {
  if (x == 0) throw IntegerFault(IntegerFault::Kind::DivisionByZero);
  if (!signed_) return remainder ? y % x : y / x;
  const std::int64_t sy = SignedValue(y);
  const std::int64_t sx = SignedValue(x);
  // The processor's signed 32-bit division has no quotient for this pair and faults for the
  // remainder as well; the narrower words compute it in a wider register and just wrap.
  if (Bits() == 32 && sy == -(std::int64_t{1} << 31) && sx == -1)
    throw IntegerFault(IntegerFault::Kind::Overflow);
  // Division truncates toward zero and the remainder takes the sign of Y: -7 and 2 give -3 and -1.
  // At 8 bits -128 / -1 gives 128, which Operate masks to 0x80, again -128.
  return Low32(remainder ? sy % sx : sy / sx);
}

void THexState::Operate(int code) {
  const auto op = static_cast<HexOp>(code);
  if (op == HexOp::Not || op == HexOp::ChangeSign) {
    if (depth_ < 1) NotEnoughArguments();
    // Subtracting from 0u wraps to the two's complement: at 8 bits 1 becomes 0xFF, and 0x80 maps
    // to itself.
    stack_[0] = Mask(op == HexOp::Not ? ~stack_[0] : 0u - stack_[0]);
    return;
  }
  if (!IsBinaryCode(code)) ShouldNotHappen();
  if (depth_ < 2) NotEnoughArguments();
  const std::uint32_t y = stack_[1];
  const std::uint32_t x = stack_[0];
  std::uint32_t result = 0;
  switch (op) {
    case HexOp::Add:
      result = y + x;
      break;
    case HexOp::Subtract:
      result = y - x;
      break;
    case HexOp::Multiply:
      result = static_cast<std::uint32_t>((std::uint64_t{y} * x) & kLow32);
      break;
    case HexOp::Divide:
      result = Divide(y, x, false);
      break;
    case HexOp::Remainder:
      result = Divide(y, x, true);
      break;
    case HexOp::Or:
      result = y | x;
      break;
    case HexOp::Xor:
      result = y ^ x;
      break;
    default:
      result = y & x;
      break;
  }
  // Reached only when Divide has not thrown, so a fault leaves both operands in place. Drop(1)
  // then moves the result to the top.
  stack_[1] = Mask(result);
  Drop(1);
}

std::uint32_t THexState::ShiftOrBit(int code, std::uint32_t x, int n) const {
  // Counts of the word length or more are taken by their meaning (everything shifted out, a
  // rotation by whole turns, a bit beyond the word), never as a shift of 32 or more places.
  const int bits = Bits();
  const int turn = n % bits;
  switch (static_cast<HexOp>(code)) {
    case HexOp::ShiftRight:
      return n >= bits ? 0 : x >> n;
    case HexOp::ShiftLeft:
      return n >= bits ? 0 : x << n;
    case HexOp::RotateRight:
      // The modulo keeps a zero turn at 32 bits from shifting by 32 places. In a narrower word,
      // bits pushed past its top are left for OperateN to mask: 0x81 rotated right by 1 at 8 bits
      // gives 0x4080 | 0x40 = 0x40C0, then 0xC0.
      return (x << ((bits - turn) % 32)) | (x >> turn);
    case HexOp::RotateLeft:
      return (x >> ((bits - turn) % 32)) | (x << turn);
    case HexOp::SetBit:
      return n >= bits ? x : x | (std::uint32_t{1} << n);
    case HexOp::ClearBit:
      return n >= bits ? x : x & ~(std::uint32_t{1} << n);
    default:
      ShouldNotHappen();
  }
}

void THexState::OperateN(int code, int n) {
  if (depth_ < 1) NotEnoughArguments();
  if (!IsCountCode(code) || n < 0) ShouldNotHappen();
  stack_[0] = Mask(ShiftOrBit(code, stack_[0], n));
}

void THexState::StoreMemory(int r) {
  if (r < 0 || r >= kHexMemoryCount) ShouldNotHappen();
  if (depth_ < 1) NotEnoughArguments();
  memory_[r] = stack_[0];
  memoryUsed_[r] = true;
}

void THexState::RecallMemory(int r) {
  if (r < 0 || r >= kHexMemoryCount) ShouldNotHappen();
  Push(memory_[r]);
}

std::uint32_t THexState::Entry(int k) const {
  if (k < 1 || k > depth_) ShouldNotHappen();
  return stack_[k - 1];
}

std::uint32_t THexState::Memory(int r) const {
  if (r < 0 || r >= kHexMemoryCount) ShouldNotHappen();
  return memory_[r];
}

bool THexState::MemoryUsed(int r) const {
  if (r < 0 || r >= kHexMemoryCount) ShouldNotHappen();
  return memoryUsed_[r];
}

std::string THexState::FormatValue(std::uint32_t v) const {
  const HexBaseRow& row = kHexBases[base_];
  std::string text;
  if (base_ != static_cast<int>(HexBase::Decimal)) {
    // Digits come out lowest first, hence the insertion at the front; the loop runs once even for
    // 0, which yields "0".
    do {
      text.insert(text.begin(), kHexDigits[v & row.digitMask]);
      v >>= row.digitShift;
    } while (v != 0);
  } else if (signed_) {
    const std::int64_t s = SignedValue(v);
    text = (s > 0 ? "+" : "") + std::to_string(s);
  } else {
    text = std::to_string(v);
  }
  const std::size_t width = static_cast<std::size_t>(Width());
  // Decimal has width 0 and so gets no padding; 0x1F in hexadecimal at 16 bits becomes "001F".
  if (text.size() < width) text.insert(0, width - text.size(), row.radix == 10 ? ' ' : '0');
  return text;
}

std::string THexState::FormatEntry(int k) const {
  return FormatValue(Entry(k));
}

std::string THexState::GroupedEntry(int k) const {
  std::string s = FormatEntry(k);
  const std::size_t group = static_cast<std::size_t>(kHexBases[base_].digitGroup);
  const bool sign = !s.empty() && (s[0] == '+' || s[0] == '-');
  // Groups are counted from the right; a sign alone never becomes a group of its own.
  std::size_t n = s.size();
  // Working leftwards keeps the positions still to be visited valid. With groups of 3, "-123456"
  // gets a space at 4 and none at 1, giving "-123 456".
  while (n > group) {
    n -= group;
    if (!(n <= 1 && sign)) s.insert(n, 1, ' ');
  }
  const std::size_t display = static_cast<std::size_t>(kHexDisplayWidth);
  if (s.size() < display) s.insert(0, display - s.size(), ' ');
  return s;
}

std::uint32_t THexState::ParseEntry(std::string_view text) const {
  const std::uint32_t radix = static_cast<std::uint32_t>(Radix());
  std::uint32_t value = 0;
  bool negative = false;
  for (std::size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    if (c == ' ') continue;
    if (c == '+' || c == '-') {
      // The sign must be the very first character; even a space before it raises the error.
      if (i != 0) throw Error(ErrorCode::WrongNumberFormat);
      negative = c == '-';
      continue;
    }
    const std::size_t digit = kHexDigits.find(c);
    if (digit == std::string_view::npos) throw Error(ErrorCode::WrongNumberFormat);
    // Unsigned arithmetic wraps modulo 2^32, and the word length is not applied here. In
    // hexadecimal "-1F" builds 1, then 1 * 16 + 15 = 31, and returns 0xFFFFFFE1.
    value = value * radix + static_cast<std::uint32_t>(digit);
  }
  return negative ? 0u - value : value;
}

}  // namespace pentro
