#pragma once

#include <filesystem>
#include <iosfwd>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "session/StatusHost.h"

namespace pentro {

// The terminal's side of the status file: errors go to standard error, and the companion picture,
// which the terminal cannot draw, is carried through unchanged: a picture loaded with a status
// file is written beside the file it is saved to.
class CliStatusHost : public StatusHost {
 public:
  explicit CliStatusHost(std::ostream& err) : err_(err) {}

  // Keeps the bytes of the picture.
  bool ShowPicture(std::span<const std::uint8_t> picture) override;
  // The kept bytes; Error 57 "Write error, file not saved" when there are none.
  std::optional<std::vector<std::uint8_t>> PictureImage() override;
  // Drops the kept picture with the canvas.
  void ClearPanels() override { picture_.reset(); }
  // Writes the message to standard error.
  void ShowError(const std::string& message) override;

 private:
  std::ostream& err_;
  std::optional<std::vector<std::uint8_t>> picture_;
};

}  // namespace pentro
