// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <filesystem>
#include <optional>
#include <span>
#include <vector>

#include "session/StatusHost.h"

namespace pentro {

// The terminal's side of the status file: the companion picture, which the terminal cannot draw,
// is carried through unchanged: a picture loaded with a status file is written beside the file it
// is saved to. The messages of a load or save are reported from its StatusReport, as the
// failures of lines are.
class CliStatusHost : public StatusHost {
 public:
  // Keeps the bytes of the picture.
  bool ShowPicture(std::span<const std::uint8_t> picture) override;
  // The kept bytes; Error 57 "Write error, file not saved" when there are none.
  std::optional<std::vector<std::uint8_t>> PictureImage() override;
  // Drops the kept picture with the canvas.
  void ClearPanels() override { picture_.reset(); }

 private:
  std::optional<std::vector<std::uint8_t>> picture_;
};

}  // namespace pentro
