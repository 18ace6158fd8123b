// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "numlib/NumberText.h"

#include <functional>

class QWidget;

namespace pentro {

class Calculator;
class TBusyBee;

// Runs compute, the computation of a line on calc, with the busy indicator shown over the control
// (the active window when null) once the line has taken the indicator's start delay; a short
// line never shows it. Inside a command that shows the indicator already, that command keeps it.
void ComputeLineBusy(Calculator& calc, TBusyBee& bee, QWidget* over,
                     const std::function<void()>& compute);

// The calculator's reader of number fields, which computes each field as a line with
// ComputeLineBusy, so that a long expression in a field shows the indicator as on the panel.
NumberFieldReader BusyFieldReader(Calculator& calc, TBusyBee& bee);

}  // namespace pentro
