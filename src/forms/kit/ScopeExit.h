// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <functional>
#include <utility>

namespace pentro {

// Runs a piece of work when the scope ends, however it ends (a return, an exception): the
// buttons brought up to date, a poll put back.
class ScopeExit {
 public:
  explicit ScopeExit(std::function<void()> work) : work_(std::move(work)) {}
  ScopeExit(const ScopeExit&) = delete;
  ScopeExit& operator=(const ScopeExit&) = delete;
  ~ScopeExit() { work_(); }

 private:
  std::function<void()> work_;
};

}  // namespace pentro
