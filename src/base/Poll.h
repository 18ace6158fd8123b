// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <functional>

namespace pentro {

// Called by long computations before each evaluation and now and then inside long loops, so that
// the program can keep its window alive; it may throw SilentAbort to end the computation.
using PollCallback = std::function<void()>;

}  // namespace pentro
