// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "expr/CalcState.h"
#include "graph/GraphRecords.h"
#include "intmath/HexState.h"
#include "linalg/LinearAlgebra.h"
#include "numeric/RootsRecord.h"
#include "session/StatusHost.h"
#include "state/PanelState.h"
#include "stats/DataBuffer.h"

// The status file: the whole working state as nine blocks, each written and read by its owner's
// routine pair. 1: the format tag "1.41" (four characters, no length byte); 2: the format flag,
// written as 1; 3: the settings; 4: the graph context; 5: the polynomial-roots record; 6: the
// computer-math state; 7: the calculator state; 8: the linear-algebra objects; 9: the data
// buffer. Nothing follows block 9.
namespace pentro {

// The format tag of block 1.
inline constexpr std::string_view kStatusTag = "1.41";
// The format flag written as block 2; a load refuses a greater one.
inline constexpr std::uint8_t kStatusFormatFlag = 1;
// Size of blocks 1 to 7.
inline constexpr std::size_t kFixedStatusBytes = 59131;
// No status file is longer: blocks 1 to 7, six objects of size 16 and a full buffer.
inline constexpr std::size_t kMaxStatusFileBytes = 131423;
// The default status file, in the program's data directory.
inline constexpr std::string_view kDefaultStatusFileName = "pentro.pnv";

// References to the owner of every block, in file order, and the random generator's seed.
struct StatusBlocks {
  TPanelState& panel;
  TGraphContext& graph;
  TRootsRecord& roots;
  THexState& hex;
  CalcState& calc;
  LinearAlgebra& linear;
  TDataBuffer& buffer;
  // The generator's present seed, written into the calculator block; without it the block's
  // own seed field is written as it is.
  std::function<std::int32_t()> seedToWrite;
  // Receives the seed of a loaded calculator block for the generator.
  std::function<void(std::int32_t)> seedRead;
};

// What a save or a load reported.
struct StatusReport {
  // The messages shown in the error box, in order; none when everything succeeded.
  std::vector<std::string> errors;
  // Load: the file exists but was not taken whole (the state was reset, or the data buffer
  // emptied), so that it should be kept before anything is saved over it.
  bool fileRefused = false;

  bool Ok() const { return errors.empty(); }
};

// The bytes of the status file for the blocks (the generator's seed goes into the calculator
// state first).
std::vector<std::uint8_t> StatusImage(StatusBlocks& blocks);

// Saves the status file: the edit box into its line, the settings collected, the file written
// through a temporary file that replaces it only once complete, then, when GraphPresent is set,
// the companion picture the same way, marked as the picture of the file just written. Never
// raises: a failure is shown in the error box and reported; a failed status file write leaves
// an earlier file at path and its picture as they were. A save that ends at any point leaves
// the old file with its picture, or the new file with its picture or with none that loads.
StatusReport SaveStatus(const std::filesystem::path& path, StatusBlocks& blocks, StatusHost& host);

// Loads a status file: resets everything, reads the file if it exists, then applies the
// settings and refreshes the displays. Every record is checked before any of it is used; a
// failure before the data buffer leaves the state reset ("Incompatible .PNV file" for a damaged
// file, the system's message for one that cannot be read or ends early), a failure in the data
// buffer empties the buffer and keeps the rest. When GraphPresent is set the companion picture
// is loaded when it carries the file's mark or none; without such a picture GraphPresent is
// cleared and "Error reading .BMP file" shown. Never raises.
StatusReport LoadStatus(const std::filesystem::path& path, StatusBlocks& blocks, StatusHost& host);

// LoadStatus on the bytes of a file already read, without a companion picture (GraphPresent,
// when set, is cleared with "Error reading .BMP file").
StatusReport LoadStatusImage(std::span<const std::uint8_t> image, StatusBlocks& blocks,
                             StatusHost& host);

// Empties the working state ("Clear all" without its question): the calculator's definitions,
// lines and user functions, the data buffer, the picture and dialog marks of the settings, the
// values of the linear-algebra objects and of the polynomial vector, the graph panel and the
// operation highlight. Variable values, the angle mode and the seed stay.
void ResetAll(StatusBlocks& blocks, StatusHost& host);

}  // namespace pentro
