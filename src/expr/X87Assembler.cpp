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
  // endbr64
  for (int b : {0xF3, 0x0F, 0x1E, 0xFA})
    Byte(static_cast<std::uint8_t>(b));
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
    case Condition::kAbove:
      Byte(0x87);
      break;
  }
  jumps_.push_back({code_.size(), target.id});
  Displacement32();
}

void X87Assembler::Return(int status) {
  if (status == 0) {
    Byte(0x31);  // xor eax, eax
    Byte(0xC0);
  } else {
    Byte(0xB8);  // mov eax, imm32
    for (int k = 0; k < 4; ++k)
      Byte(static_cast<std::uint8_t>(status >> (8 * k)));
  }
  Byte(0x41);  // jmp r11
  Byte(0xFF);
  Byte(0xE3);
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
