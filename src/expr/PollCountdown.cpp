// SPDX-License-Identifier: GPL-3.0-or-later
#include "expr/PollCountdown.h"

#include <utility>

namespace pentro {

void PollCountdown::SetPoll(PollCallback poll, int steps) {
  poll_ = std::move(poll);
  steps_ = steps > 0 ? steps : 1;
  nodesLeft_ = steps_;
  callsLeft_ = CallsPerPoll();
}

void PollCountdown::Poll() {
  // Both counts restart before the callback runs, so they are already fresh if it throws
  // SilentAbort out of here.
  nodesLeft_ = steps_;
  callsLeft_ = CallsPerPoll();
  if (poll_) poll_();
}

}  // namespace pentro
