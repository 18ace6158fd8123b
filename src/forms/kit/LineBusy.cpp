// SPDX-License-Identifier: GPL-3.0-or-later
#include "forms/kit/LineBusy.h"

#include "expr/Calculator.h"
#include "forms/D_BusBee.h"
#include "forms/kit/BusyScope.h"
#include "forms/kit/ScopeExit.h"

namespace pentro {

// Lends the calculator a delayed poll for one computation and then gives it the indicator's plain
// one. BusyFieldReader wraps the calculator's field reader in the same way.
void ComputeLineBusy(Calculator& calc, TBusyBee& bee, QWidget* over,
                     const std::function<void()>& compute) {
  if (bee.Busy()) {
    compute();
    return;
  }
  BusyScope busy(bee, BusyScope::Later{});
  calc.SetPoll(busy.PollAfter(bee.StartDelay(), over));
  // The engines get their plain poll back before the indicator goes.
  const ScopeExit restore([&calc, &bee] { calc.SetPoll(bee.Poll()); });
  compute();
}

NumberFieldReader BusyFieldReader(Calculator& calc, TBusyBee& bee) {
  // The reader is fetched once, here; calc and bee are held by reference and must outlive the
  // returned function.
  return [&calc, &bee, read = calc.FieldReader()](NumberField& field) {
    Real80 value = 0;
    ComputeLineBusy(calc, bee, nullptr, [&] { value = read(field); });
    return value;
  };
}

}  // namespace pentro
