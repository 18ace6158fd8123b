// SPDX-License-Identifier: GPL-3.0-or-later
// Fuzz target of the expression pipeline: any bytes as an expression line, read, checked,
// linked and computed into t, then prepared as a function of t and computed at several
// arguments, then made the body of a user function that other lines call. The first byte
// chooses the angle mode and the caret; the rest is the line.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>

#include "FuzzProgram.h"

namespace {

using pentro::fuzz::Shown;

constexpr int kFunction = pentro::tok::kFirstUser;
constexpr pentro::Real80 kArguments[] = {0, 1, -2.5L, 1.0E10L, 1.0E-300L, 3.14159L};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size == 0) return 0;
  const std::string text(reinterpret_cast<const char*>(data + 1), size - 1);
  auto calc = std::make_unique<pentro::Calculator>();
  pentro::CalcState& s = calc->State();
  s.angleMode = data[0] & 1;
  const int caret = static_cast<int>((data[0] >> 1) % (text.size() + 1));

  Shown([&] {
    pentro::EditText edit{text, caret};
    calc->VerifyLine(edit);
  });
  pentro::fuzz::ComputeText(*calc, text);
  Shown([&] {
    pentro::EditText edit{text, caret};
    calc->PrepareLineAsFunction(edit);
    for (pentro::Real80 x : kArguments)
      Shown([&] { calc->EvalAtT(x); });
  });

  s.SetCurrentLine(2);
  Shown([&] {
    s.SetUserFunctionName(kFunction, "fz");
    calc->StoreEdit({text, caret});
    s.DefineUserFunction(kFunction);
  });
  s.SetCurrentLine(3);
  pentro::fuzz::ComputeText(*calc, "fz(2)");
  pentro::fuzz::ComputeText(*calc, "fz(fz(0.5))*t");
  Shown([&] {
    pentro::EditText edit{"fz(t)+fz(-t)", 12};
    calc->PrepareLineAsFunction(edit);
    for (pentro::Real80 x : kArguments)
      Shown([&] { calc->EvalAtT(x); });
  });
  Shown([&] { s.ShowUserFunction(kFunction); });
  Shown([&] { s.KillUserFunction(kFunction); });
  pentro::fuzz::ComputeText(*calc, text);
  return 0;
}
