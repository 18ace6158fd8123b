// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "base/Poll.h"

namespace pentro {

// Counts an evaluation's work down to the next call of the poll: the nodes that the walk and the
// steps compute, and the calls of the machine code, which counts itself down in place (one
// decrement per call costs less than counting its nodes).
class PollCountdown {
 public:
  // Computed nodes between two polls, about.
  static constexpr int kSteps = 4096;

  // Calls poll about every `steps` computed nodes, before the next one; poll may throw
  // SilentAbort to end the computation. An empty poll is never called.
  void SetPoll(PollCallback poll, int steps = kSteps);
  // Counts down computed nodes; at zero calls the poll.
  void CountNodes(int nodes) {
    nodesLeft_ -= nodes;
    if (nodesLeft_ <= 0) Poll();
  }
  // Sets the nodes that one call of the machine code computes (0: no code yet).
  void SetNodesPerCall(int nodes) { nodesPerCall_ = nodes > 0 ? nodes : 1; }
  // Starts the count of machine-code calls afresh.
  void RestartCalls() { callsLeft_ = CallsPerPoll(); }
  // The calls of the machine code until the poll, which the code decrements itself.
  int& CallsLeft() { return callsLeft_; }
  // Counts one call of the machine code; false when the calls ran out.
  bool CountCall() { return --callsLeft_ > 0; }
  // Calls the poll when the calls of the machine code ran out.
  void PollIfCallsRanOut() {
    if (callsLeft_ <= 0) Poll();
  }
  // Calls the poll and starts both counts afresh.
  void Poll();

 private:
  // Calls of the machine code between two polls.
  int CallsPerPoll() const { return steps_ / nodesPerCall_ > 1 ? steps_ / nodesPerCall_ : 1; }

  PollCallback poll_;
  int steps_ = kSteps;
  int nodesLeft_ = kSteps;
  int nodesPerCall_ = 1;
  int callsLeft_ = 1;
};

}  // namespace pentro
