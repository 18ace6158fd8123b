// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <exception>
#include <memory>
#include <string>

#include "base/Exceptions.h"
#include "expr/Calculator.h"

namespace pentro {
namespace {

using Mode = Evaluator::Mode;

void Define(Calculator& calc, int c, const std::string& name, const std::string& body) {
  calc.State().SetUserFunctionName(c, name);
  calc.StoreEdit({body, static_cast<int>(body.size())});
  calc.State().DefineUserFunction(c);
}

Real80 Compute(Calculator& calc, const std::string& text) {
  EditText edit{text, static_cast<int>(text.size())};
  calc.ComputeIntoVariable(tok::kT, edit);
  return calc.State().Value(tok::kT);
}

// The name of the k-th function of a chain (0: "fa").
std::string ChainName(int k) {
  return std::string("f") + static_cast<char>('a' + k);
}

// Defines fa(t) = gam t + y#1 and, up to the given depth, each next function as the one before
// called ten times: fb(t) = fa(t)+fa(t)+...+fa(t).
void DefineChain(Calculator& calc, int depth) {
  Define(calc, tok::kFirstUser, ChainName(0), "gam t+y#1");
  for (int k = 1; k < depth; ++k) {
    std::string body = ChainName(k - 1) + "(t)";
    for (int i = 1; i < 10; ++i)
      body += "+" + ChainName(k - 1) + "(t)";
    Define(calc, tok::kFirstUser + k, ChainName(k), body);
  }
}

// Thrown by WorkWatchingEngines when more work came without a poll than allowed.
struct Unpolled : std::exception {};

// Engines that make the evaluator's work visible: every "gam" is one node computed, and every
// question whether the data are pairs is one preparation of fa's body ("y#" asks it). Between two
// polls at most `bound` of them may come; one more throws Unpolled at once, so that a computation
// that does not poll fails instead of running on.
class WorkWatchingEngines : public FunctionEngines {
 public:
  explicit WorkWatchingEngines(int bound) : bound_(bound) {}

  Real80 Special(int, Real80 a, Real80, Real80) override {
    Work();
    return a;
  }
  Real80 Fetch(int, Real80, Real80) override { return 1; }
  bool DataIsXY() const override {
    Work();
    return true;
  }

  // The poll: the work starts afresh; the polls-th ends the computation.
  void Poll(int polls) {
    sincePoll_ = 0;
    if (++polls_ == polls) throw SilentAbort();
  }
  int Polls() const { return polls_; }

 private:
  void Work() const {
    if (++sincePoll_ > bound_) throw Unpolled();
  }

  int bound_;
  mutable int sincePoll_ = 0;
  int polls_ = 0;
};

TEST(NestedCalls, EveryDepthPollsWithinABoundedCountOfNodes) {
  // The poll comes about every kPollSteps nodes; a flat body's nodes are counted all at once.
  constexpr int kBound = Evaluator::kPollSteps + kSequenceRecords;
  constexpr int kPolls = 20;
  struct Way {
    const char* name;
    bool line;  // a line computed, or a function of t evaluated
    Mode mode;
  };
  constexpr Way kWays[] = {
      {"line", true, Mode::kNative},
      {"function of t, walk", false, Mode::kWalk},
      {"function of t, steps", false, Mode::kSteps},
      {"function of t, machine code allowed", false, Mode::kNative},
  };
  for (int depth = 8; depth <= kUserFunctionCount; ++depth) {
    for (const Way& way : kWays) {
      auto owned = std::make_unique<WorkWatchingEngines>(kBound);
      WorkWatchingEngines& engines = *owned;
      Calculator calc(std::move(owned));
      calc.Eval().SetMode(way.mode, 0);
      DefineChain(calc, depth);
      calc.StoreValueAsResult(tok::kT, 5);
      calc.SetPoll([&engines] { engines.Poll(kPolls); });
      const std::string call = ChainName(depth - 1) + (way.line ? "(2)" : "(t)");
      EditText edit{call, static_cast<int>(call.size())};
      const std::string where = way.name + std::string(" at depth ") + std::to_string(depth);
      try {
        if (way.line) {
          calc.ComputeIntoVariable(tok::kT, edit);
        } else {
          calc.PrepareLineAsFunction(edit);
          calc.EvalAtT(2);
        }
        ADD_FAILURE() << where << ": not interrupted";
      } catch (const SilentAbort&) {
        EXPECT_EQ(engines.Polls(), kPolls) << where;
      } catch (const Unpolled&) {
        ADD_FAILURE() << where << ": more than " << kBound
                      << " nodes computed or bodies prepared without a poll, after "
                      << engines.Polls() << " polls";
        continue;
      }
      // The interrupted line stored nothing, and the functions compute as before.
      EXPECT_EQ(calc.State().Value(tok::kT), 5) << where;
      calc.SetPoll(nullptr);
      EXPECT_EQ(Compute(calc, "fb(2)"), 30) << where;
    }
  }
}

TEST(NestedCalls, FunctionsCalledFromSeveralPlacesComputeAndLoopsAreStillFound) {
  Calculator calc;
  const int fa = tok::kFirstUser;
  const int fb = fa + 1;
  const int fc = fa + 2;
  const int fd = fa + 3;
  const int fe = fa + 4;
  constexpr int kQ = 158;
  Define(calc, fa, "fa", "t+1");
  Define(calc, fb, "fb", "fa(t)*2");
  Define(calc, fc, "fc", "fa(t)+fb(t)+fa(t)");
  EXPECT_EQ(Compute(calc, "fc(1)+fb(3)+fa(0)"), 8 + 8 + 1);
  // fd calls fb, which the line prepared already, and fe, which calls fd back.
  Define(calc, fe, "fe", "t");
  Define(calc, fd, "fd", "fb(t)+fe(t)");
  EXPECT_EQ(Compute(calc, "fd(1)"), 5);
  Define(calc, fe, "fe", "fd(t)");
  struct Case {
    const char* line;
    int code;
    int token;
  };
  constexpr int kNesting = static_cast<int>(ErrorCode::IllegalNesting);
  constexpr int kUndefined = static_cast<int>(ErrorCode::UndefinedVariable);
  const Case cases[] = {
      {"fb(1)+fd(1)", kNesting, fd},
      {"fc(1)+fe(1)", kNesting, fe},
      {"fa(1)+fe(1)", kNesting, fe},
      {"fb(1)+fa(Q)", kUndefined, kQ},
  };
  for (const Case& c : cases) {
    try {
      Compute(calc, c.line);
      ADD_FAILURE() << c.line << ": no error";
    } catch (const Token_Error& e) {
      EXPECT_EQ(e.Code(), c.code) << c.line;
      EXPECT_EQ(e.Token(), c.token) << c.line;
    }
  }
  // Without the loop every function computes again.
  Define(calc, fe, "fe", "fb(t)");
  EXPECT_EQ(Compute(calc, "fb(1)+fd(1)"), 4 + 8);
}

}  // namespace
}  // namespace pentro
