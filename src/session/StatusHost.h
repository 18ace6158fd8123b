// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "base/FileReplace.h"
#include "state/PanelState.h"

namespace pentro {

// What a load or a reset replaced as a whole.
enum class SessionChange {
  ObjectsLoaded,  // the matrices and vectors (the linear-algebra panel shows their order)
  BufferChanged,  // the data buffer's mode and contents
};

// What saving, loading and clearing the status file need from the program around the engines:
// the windows' part of each step and the companion picture. The desktop program implements it
// over its forms; every member has a default that does nothing, so that a program without
// windows (the terminal one) overrides only what it has.
class StatusHost {
 public:
  virtual ~StatusHost() = default;

  // Lets the user interface process pending messages (before a load).
  virtual void ProcessPendingMessages() {}
  // Copies the edit box into the current line (before a save).
  virtual void StoreEdit() {}
  // Brings the settings up to date from the windows: the books' pages, the window positions,
  // the editors' formats and the curve colour.
  virtual void CollectSettings(TPanelState& /*settings*/) {}
  // Pushes the settings into the windows: pages, hints, fonts, sounds, formats, the graph panel,
  // the curve colour, the graph and data buttons, the operation highlight and the arrangement.
  virtual void ApplySettings(const TPanelState& /*settings*/) {}
  // Rebuilds every display of the main panel from the calculator state and the settings.
  virtual void RefreshPanel() {}
  // The windows' part of Clear all: the canvas filled with its background and hidden, the
  // operation highlight removed, the linear-algebra panel reset at its present order.
  virtual void ClearPanels() {}
  // A part of the working state was replaced as a whole, so that the windows showing it follow.
  virtual void Changed(SessionChange /*change*/) {}
  // The graph canvas as the bytes of a BMP file; throws a BaseException with the message to
  // show when it cannot be made; nothing when there is no canvas.
  virtual std::optional<std::vector<std::uint8_t>> PictureImage() { return std::nullopt; }
  // Shows the bytes of a BMP file in the graph canvas; false when they are no picture it takes.
  virtual bool ShowPicture(std::span<const std::uint8_t> /*picture*/) { return false; }
  // Told before each step of writing a file of a save (a test ends the process there, as a kill
  // would).
  virtual void BeforeWriteStep(const std::filesystem::path& /*file*/, ReplaceStep /*step*/) {}
  // Shows a message in the error box.
  virtual void ShowError(const std::string& /*message*/) {}
};

}  // namespace pentro
