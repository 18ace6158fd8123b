// SPDX-License-Identifier: GPL-3.0-or-later
#include "expr/X87Assembler.h"

#include <cmath>
#include <cstring>

namespace pentro {

namespace {

// The register field of the memory forms and of "st(0) := st(0) op st(i)" (opcode D8).
int Digit(X87Assembler::Op op) {
  switch (op) {
    case X87Assembler::Op::kAdd:
      return 0;
    case X87Assembler::Op::kMul:
      return 1;
    case X87Assembler::Op::kSub:
      return 4;
    case X87Assembler::Op::kSubReversed:
      return 5;
    case X87Assembler::Op::kDiv:
      return 6;
    case X87Assembler::Op::kDivReversed:
      return 7;
  }
  return 0;
}

// The register field of "st(i) := st(i) op st(0)" (opcodes DC, DE): the encoding names the
// subtraction and division the other way round.
int DigitIntoOther(X87Assembler::Op op) {
  switch (op) {
    case X87Assembler::Op::kSub:
      return 5;
    case X87Assembler::Op::kSubReversed:
      return 4;
    case X87Assembler::Op::kDiv:
      return 7;
    case X87Assembler::Op::kDivReversed:
      return 6;
    default:
      return Digit(op);
  }
}

std::uint8_t RegisterForm(int digit, int i) {
  return static_cast<std::uint8_t>(0xC0 + 8 * digit + (i & 7));
}

}  // namespace

bool X87Assembler::IsDouble(Real80 v) {
  if (v == 0) return true;
  const double d = static_cast<double>(v);
  return std::isnormal(d) && static_cast<Real80>(d) == v;
}

X87Assembler::Label X87Assembler::NewLabel() {
  labels_.push_back(-1);
  return Label{static_cast<int>(labels_.size()) - 1};
}

void X87Assembler::Bind(Label label) {
  labels_[static_cast<std::size_t>(label.id)] = static_cast<int>(code_.size());
}

void X87Assembler::BranchTarget() {
  Bytes({0xF3, 0x0F, 0x1E, 0xFA});  // endbr64
}

void X87Assembler::Push(int i) {
  Byte(0xD9);
  Byte(RegisterForm(0, i));
}

void X87Assembler::PushZero() {
  Byte(0xD9);
  Byte(0xEE);
}

void X87Assembler::PushOne() {
  Byte(0xD9);
  Byte(0xE8);
}

void X87Assembler::PushConstant(Real80 value) {
  if (IsDouble(value))
    ConstantOperand(0xDD, 0, DoubleConstant(value));  // fld m64
  else
    ConstantOperand(0xDB, 5, ExtendedConstant(value));  // fld m80
}

void X87Assembler::PopInto(int i) {
  Byte(0xDD);
  Byte(RegisterForm(3, i));
}

void X87Assembler::Exchange(int i) {
  Byte(0xD9);
  Byte(RegisterForm(1, i));
}

void X87Assembler::Apply(Op op, int i) {
  Byte(0xD8);
  Byte(RegisterForm(Digit(op), i));
}

void X87Assembler::ApplyAndPop(Op op, int i) {
  Byte(0xDE);
  Byte(RegisterForm(DigitIntoOther(op), i));
}

void X87Assembler::ApplyDouble(Op op, Real80 c) {
  ConstantOperand(0xDC, Digit(op), DoubleConstant(c));
}

void X87Assembler::Negate() {
  Byte(0xD9);
  Byte(0xE0);
}

void X87Assembler::Absolute() {
  Byte(0xD9);
  Byte(0xE1);
}

void X87Assembler::SquareRoot() {
  Byte(0xD9);
  Byte(0xFA);
}

void X87Assembler::CompareAndPop(int i) {
  Byte(0xDF);
  Byte(RegisterForm(5, i));
}

void X87Assembler::JumpIf(Condition condition, Label target) {
  Byte(0x0F);
  switch (condition) {
    case Condition::kBelow:
      Byte(0x82);
      break;
    case Condition::kEqual:
      Byte(0x84);
      break;
    case Condition::kNotEqual:
      Byte(0x85);
      break;
    case Condition::kAbove:
      Byte(0x87);
      break;
    case Condition::kParity:
      Byte(0x8A);
      break;
  }
  jumps_.push_back({code_.size(), target.id});
  Displacement32();
}

void X87Assembler::Return(int status) {
  Byte(0xB8);  // mov $status, %eax
  Immediate32(static_cast<std::uint32_t>(status));
  Byte(0xC3);  // ret
}

void X87Assembler::EnterFrame(int bytes) {
  Bytes({0x49, 0x89, 0xE4});        // mov %rsp, %r12
  Bytes({0x48, 0x83, 0xE4, 0xF0});  // and $-16, %rsp
  Bytes({0x48, 0x81, 0xEC});        // sub $bytes, %rsp
  Immediate32(static_cast<std::uint32_t>(bytes));
}

void X87Assembler::ReturnFromFrame(int status) {
  Byte(0xB8);  // mov $status, %eax
  Immediate32(static_cast<std::uint32_t>(status));
  Bytes({0x4C, 0x89, 0xE4});  // mov %r12, %rsp
  Byte(0xC3);                 // ret
}

void X87Assembler::StoreToFrame(int offset) {
  Byte(0xDB);  // fstpt
  FrameOperand(7, offset);
}

void X87Assembler::LoadFromFrame(int offset) {
  Byte(0xDB);  // fldt
  FrameOperand(5, offset);
}

void X87Assembler::LoadArgument() {
  Bytes({0xDB, 0x2F});  // fldt (%rdi)
}

void X87Assembler::CopyToFrame(int offset) {
  // The value's own 8 and 2 bytes, each read as a part of what stored it (a load reaching
  // beyond what the caller has just stored, from the x87 unit or in halves, waits until those
  // stores are written back), then one 16-byte store, which any later load of the value, whole
  // or in parts, is served from.
  Bytes({0xF3, 0x0F, 0x7E, 0x07});              // movq (%rdi), %xmm0
  Bytes({0x66, 0x0F, 0xC4, 0x47, 0x08, 0x04});  // pinsrw $4, 8(%rdi), %xmm0
  Bytes({0x0F, 0x29});                          // movaps %xmm0, offset(%rsp)
  FrameOperand(0, offset);
}

void X87Assembler::CopyInFrame(int from, int to) {
  Bytes({0x0F, 0x28});  // movaps from(%rsp), %xmm0
  FrameOperand(0, from);
  Bytes({0x0F, 0x29});  // movaps %xmm0, to(%rsp)
  FrameOperand(0, to);
}

void X87Assembler::LoadExponent(int offset) {
  Bytes({0x0F, 0xB7});  // movzwl offset+8(%rsp), %eax
  FrameOperand(0, offset + 8);
  Byte(0x25);  // and $0x7fff, %eax
  Immediate32(0x7FFF);
}

void X87Assembler::CompareExponent(std::uint32_t value) {
  Byte(0x3D);  // cmp $value, %eax
  Immediate32(value);
}

void X87Assembler::CallAbsolute(const void* address) {
  MoveAddress(address, 0);
  Bytes({0xFF, 0xD0});  // call *%rax
}

void X87Assembler::CallAbsoluteChoosing(const void* otherwise, const void* ifAbove) {
  MoveAddress(otherwise, 0);
  MoveAddress(ifAbove, 1);
  Bytes({0x48, 0x0F, 0x47, 0xC1});  // cmova %rcx, %rax
  Bytes({0xFF, 0xD0});              // call *%rax
}

void X87Assembler::CallAbsoluteChoosingBelow(const void* otherwise, const void* ifBelow) {
  MoveAddress(otherwise, 0);
  MoveAddress(ifBelow, 1);
  Bytes({0x48, 0x0F, 0x42, 0xC1});  // cmovb %rcx, %rax
  Bytes({0xFF, 0xD0});              // call *%rax
}

void X87Assembler::JumpIfFailureFlags(int offset, Label target) {
  Bytes({0xDF, 0xE0, 0xA8, 0x0D});  // fnstsw %ax; test $0xd, %al
  JumpIf(Condition::kNotEqual, target);
  Bytes({0x0F, 0xAE});  // stmxcsr offset(%rsp)
  FrameOperand(3, offset);
  Byte(0xF6);  // testb $0xd, offset(%rsp)
  FrameOperand(0, offset);
  Byte(0x0D);
  JumpIf(Condition::kNotEqual, target);
}

void X87Assembler::CountDown(int* counter, Label target) {
  MoveAddress(counter, 1);
  Bytes({0x83, 0x29, 0x01});  // subl $1, (%rcx)
  Bytes({0x0F, 0x8E});        // jle target
  jumps_.push_back({code_.size(), target.id});
  Displacement32();
}

void X87Assembler::JumpIfNotNormalDouble(int displacement, Label target) {
  Bytes({0xDD, 0x91});  // fstl displacement(%rcx)
  Immediate32(static_cast<std::uint32_t>(displacement));
  Bytes({0x48, 0x8B, 0x81});  // mov displacement(%rcx), %rax
  Immediate32(static_cast<std::uint32_t>(displacement));
  Bytes({0x48, 0xC1, 0xE8, 0x34});  // shr $52, %rax
  Byte(0x25);                       // and $0x7ff, %eax
  Immediate32(0x7FF);
  Bytes({0xFF, 0xC8});  // dec %eax
  Byte(0x3D);           // cmp $0x7fd, %eax
  Immediate32(0x7FD);
  JumpIf(Condition::kAbove, target);
}

void X87Assembler::ClearExceptions() {
  Bytes({0xDB, 0xE2});  // fnclex
}

void X87Assembler::JumpIfByteDiffers(const void* address, std::uint8_t value, Label target) {
  MoveAddress(address, 0);
  Bytes({0x80, 0x38});  // cmpb $value, (%rax)
  Byte(value);
  JumpIf(Condition::kNotEqual, target);
}

void X87Assembler::MoveAddress(const void* address, int reg) {
  Bytes({0x48, 0xB8 + reg});  // movabs $address, %rax or %rcx
  const auto a = static_cast<std::uint64_t>(reinterpret_cast<std::uintptr_t>(address));
  Immediate32(static_cast<std::uint32_t>(a));
  Immediate32(static_cast<std::uint32_t>(a >> 32));
}

void X87Assembler::Bytes(std::initializer_list<int> bytes) {
  for (int b : bytes)
    Byte(static_cast<std::uint8_t>(b));
}

void X87Assembler::Immediate32(std::uint32_t v) {
  for (int k = 0; k < 4; ++k)
    Byte(static_cast<std::uint8_t>(v >> (8 * k)));
}

void X87Assembler::FrameOperand(int digit, int offset) {
  // mod 10 (32-bit displacement), rm 100 (a SIB byte follows); SIB: base rsp, no index.
  Byte(static_cast<std::uint8_t>(0x84 | (digit << 3)));
  Byte(0x24);
  Immediate32(static_cast<std::uint32_t>(offset));
}

void X87Assembler::ConstantOperand(std::uint8_t opcode, int digit, int constant) {
  Byte(opcode);
  Byte(static_cast<std::uint8_t>((digit << 3) | 5));
  constantUses_.push_back({code_.size(), constant});
  Displacement32();
}

int X87Assembler::DoubleConstant(Real80 v) {
  const double d = static_cast<double>(v);
  for (std::size_t k = 0; k < isExtended_.size(); ++k) {
    if (isExtended_[k]) continue;
    const double& known = doubles_[static_cast<std::size_t>(indexInList_[k])];
    if (std::memcmp(&known, &d, sizeof d) == 0) return static_cast<int>(k);
  }
  doubles_.push_back(d);
  isExtended_.push_back(false);
  indexInList_.push_back(static_cast<int>(doubles_.size()) - 1);
  return static_cast<int>(isExtended_.size()) - 1;
}

int X87Assembler::ExtendedConstant(Real80 v) {
  const Real80Bytes image = Real80ToBytes(v);
  for (std::size_t k = 0; k < isExtended_.size(); ++k) {
    if (!isExtended_[k]) continue;
    if (Real80ToBytes(extendeds_[static_cast<std::size_t>(indexInList_[k])]) == image)
      return static_cast<int>(k);
  }
  extendeds_.push_back(v);
  isExtended_.push_back(true);
  indexInList_.push_back(static_cast<int>(extendeds_.size()) - 1);
  return static_cast<int>(isExtended_.size()) - 1;
}

std::vector<std::uint8_t> X87Assembler::Finish() {
  std::vector<std::uint8_t> out = code_;
  const auto align16 = [&out] {
    while (out.size() % 16 != 0)
      out.push_back(0xCC);  // int3: never reached
  };
  align16();
  std::vector<std::size_t> placed(isExtended_.size());
  for (std::size_t k = 0; k < isExtended_.size(); ++k) {
    if (isExtended_[k]) continue;
    placed[k] = out.size();
    const double d = doubles_[static_cast<std::size_t>(indexInList_[k])];
    std::uint8_t bytes[sizeof d];
    std::memcpy(bytes, &d, sizeof d);
    out.insert(out.end(), bytes, bytes + sizeof d);
  }
  for (std::size_t k = 0; k < isExtended_.size(); ++k) {
    if (!isExtended_[k]) continue;
    align16();
    placed[k] = out.size();
    const Real80Bytes image = Real80ToBytes(extendeds_[static_cast<std::size_t>(indexInList_[k])]);
    out.insert(out.end(), image.begin(), image.end());
  }
  align16();
  const auto patch = [&out](std::size_t at, std::size_t target) {
    const auto disp = static_cast<std::int32_t>(static_cast<std::int64_t>(target) -
                                                static_cast<std::int64_t>(at + 4));
    const auto u = static_cast<std::uint32_t>(disp);
    for (int k = 0; k < 4; ++k)
      out[at + static_cast<std::size_t>(k)] = static_cast<std::uint8_t>(u >> (8 * k));
  };
  for (const Fixup& f : jumps_)
    patch(f.at, static_cast<std::size_t>(labels_[static_cast<std::size_t>(f.target)]));
  for (const Fixup& f : constantUses_)
    patch(f.at, placed[static_cast<std::size_t>(f.target)]);
  return out;
}

}  // namespace pentro
