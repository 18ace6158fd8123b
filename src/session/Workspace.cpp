// SPDX-License-Identifier: GPL-3.0-or-later
#include "session/Workspace.h"

namespace pentro {

// The result holds references, not copies, so it must not outlive this workspace, calc or the
// objects obtained from engines.
StatusBlocks Workspace::Blocks(CalcState& calc, CoreEngines& engines) {
  RandomGenerator& generator = engines.Generator();
  // Initializers match the members of StatusBlocks by position; the seed is read when the first
  // lambda runs, not here.
  return StatusBlocks{panel,
                      graph,
                      roots,
                      hex,
                      calc,
                      engines.Linear(),
                      engines.Data(),
                      [&generator] { return generator.State(); },
                      [&generator](std::int32_t seed) { generator.SetState(seed); }};
}

}  // namespace pentro
