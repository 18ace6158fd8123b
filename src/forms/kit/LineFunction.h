// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

namespace pentro {

class Calculator;
class PanelHooks;

// Makes the panel's current line the function of t for a command (a graph, a numeric operation):
// the edit box goes into the line, the calculator prepares it, and the edit box shows the line
// again, on an error with the caret where it failed; the error passes on.
void PrepareLineAsFunction(PanelHooks& hooks, Calculator& calc);

}  // namespace pentro
