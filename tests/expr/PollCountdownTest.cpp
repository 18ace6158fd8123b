// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include "expr/PollCountdown.h"

namespace pentro {
namespace {

TEST(PollCountdown, NodesCallThePollOnceTheStepsAreSpent) {
  struct Case {
    int steps;
    int nodesPerCount;
    int counts;
    int polls;
  };
  constexpr Case kCases[] = {
      {10, 3, 3, 0},   // 9 nodes: not yet
      {10, 3, 4, 1},   // 12: the poll, then 10 afresh
      {10, 3, 8, 2},   // after the fourth count and the eighth
      {10, 10, 5, 5},  // exactly the steps each time
      {10, 25, 2, 2},  // a count beyond the steps polls once, not twice
      {0, 1, 3, 3},    // no steps count as one
      {-5, 1, 2, 2},
  };
  for (const Case& c : kCases) {
    PollCountdown countdown;
    int polls = 0;
    countdown.SetPoll([&polls] { ++polls; }, c.steps);
    for (int i = 0; i < c.counts; ++i)
      countdown.CountNodes(c.nodesPerCount);
    EXPECT_EQ(polls, c.polls) << c.steps << " steps, " << c.counts << " x " << c.nodesPerCount;
  }
}

TEST(PollCountdown, MachineCodeCallsPerPollAreTheStepsOverTheNodesOfACall) {
  struct Case {
    int steps;
    int nodesPerCall;
    int calls;
  };
  constexpr Case kCases[] = {
      {100, 5, 20}, {100, 7, 14}, {100, 100, 1}, {100, 300, 1}, {100, 0, 100}, {1, 5, 1},
  };
  for (const Case& c : kCases) {
    PollCountdown countdown;
    countdown.SetPoll(nullptr, c.steps);
    countdown.SetNodesPerCall(c.nodesPerCall);
    countdown.RestartCalls();
    EXPECT_EQ(countdown.CallsLeft(), c.calls) << c.steps << " steps, " << c.nodesPerCall;
    // A poll starts the count of calls afresh too.
    countdown.CallsLeft() = -3;
    countdown.Poll();
    EXPECT_EQ(countdown.CallsLeft(), c.calls) << c.steps << " steps, " << c.nodesPerCall;
  }
}

TEST(PollCountdown, CountedCallsPollWhenTheyRunOut) {
  PollCountdown countdown;
  int polls = 0;
  countdown.SetPoll([&polls] { ++polls; }, 30);
  countdown.SetNodesPerCall(10);
  countdown.RestartCalls();
  EXPECT_TRUE(countdown.CountCall());
  EXPECT_TRUE(countdown.CountCall());
  countdown.PollIfCallsRanOut();
  EXPECT_EQ(polls, 0);
  EXPECT_FALSE(countdown.CountCall());
  countdown.PollIfCallsRanOut();
  EXPECT_EQ(polls, 1);
  EXPECT_EQ(countdown.CallsLeft(), 3);
  // The poll also started the nodes afresh: 29 more are not yet a poll's worth.
  countdown.CountNodes(29);
  EXPECT_EQ(polls, 1);
}

TEST(PollCountdown, AnEmptyPollIsNeverCalledButTheCountsStillRestart) {
  PollCountdown countdown;
  countdown.SetPoll(nullptr, 4);
  countdown.CountNodes(4);
  countdown.Poll();
  EXPECT_EQ(countdown.CallsLeft(), 4);
}

}  // namespace
}  // namespace pentro
