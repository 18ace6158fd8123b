// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "expr/CalcState.h"
#include "graph/GraphRecords.h"
#include "intmath/HexState.h"
#include "numeric/RootsRecord.h"
#include "session/CoreEngines.h"
#include "session/StatusFile.h"
#include "state/PanelState.h"

namespace pentro {

// The program-wide records beside a calculator, as a program starts with them: the settings'
// defaults, the context of InitGraph, zero roots, the state of HexInit. The calculator and its
// engines bring the calculator state, the matrices and vectors, the data buffer and the random
// generator.
struct Workspace {
  // The blocks of this workspace with those of a calculator state and its engines.
  StatusBlocks Blocks(CalcState& calc, CoreEngines& engines);

  TPanelState panel;
  TGraphContext graph;
  TRootsRecord roots;
  THexState hex;
};

}  // namespace pentro
