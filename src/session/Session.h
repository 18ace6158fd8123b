// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <filesystem>
#include <optional>

#include "base/Poll.h"
#include "expr/Calculator.h"
#include "session/CoreEngines.h"
#include "session/StatusFile.h"
#include "session/StatusHost.h"
#include "session/Workspace.h"

namespace pentro {

// What a save through Session::Save reported.
struct SaveReport : StatusReport {
  // Where a status file that an earlier load refused was kept before it was written over.
  std::optional<std::filesystem::path> keptDamaged;
};

// One working session of the program: a calculator on the program's engines, the program-wide
// records around it, the blocks of its status file and the policy of loading and saving them.
// The desktop program and pentrovane-cli each own one; the windows and the commands reach the
// engines through it.
class Session {
 public:
  Session();
  Session(const Session&) = delete;
  Session& operator=(const Session&) = delete;

  // The calculator: lines, variables, user functions, angle mode.
  Calculator& Calc() { return calc_; }
  const Calculator& Calc() const { return calc_; }
  // The engines of the calculator: special functions, generator, matrices, data buffer.
  CoreEngines& Engines() { return engines_; }
  const CoreEngines& Engines() const { return engines_; }
  // The settings record.
  TPanelState& Settings() { return workspace_.panel; }
  const TPanelState& Settings() const { return workspace_.panel; }
  // The program-wide records: settings, graph context, polynomial roots, computer math.
  Workspace& Records() { return workspace_; }
  // Every block of the status file.
  StatusBlocks& Blocks() { return blocks_; }

  // The callback that long computations of the engines poll now and then.
  void SetPoll(PollCallback poll);
  const PollCallback& Poll() const { return poll_; }

  // Loads a status file (LoadStatus). A file that exists but was refused is remembered, so that
  // the next save to the same path keeps it aside first.
  StatusReport Load(const std::filesystem::path& path, StatusHost& host);
  // Saves the status file (SaveStatus), first keeping a refused file at the same path as
  // path + ".damaged" rather than writing over it.
  SaveReport Save(const std::filesystem::path& path, StatusHost& host);
  // Empties the working state ("Clear all" without its question).
  void Reset(StatusHost& host);

 private:
  CoreEngines engines_;
  Calculator calc_{engines_};
  Workspace workspace_;
  StatusBlocks blocks_;
  PollCallback poll_;
  std::optional<std::filesystem::path> refused_;
};

}  // namespace pentro
