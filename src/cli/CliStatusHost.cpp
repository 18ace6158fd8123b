// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/CliStatusHost.h"

#include "base/Exceptions.h"

namespace pentro {

// Holds one picture at a time: a new one replaces the last, and asking for it while none is held
// throws.
bool CliStatusHost::ShowPicture(std::span<const std::uint8_t> picture) {
  picture_.emplace(picture.begin(), picture.end());
  return true;
}

std::optional<std::vector<std::uint8_t>> CliStatusHost::PictureImage() {
  if (!picture_) throw Error(ErrorCode::WriteError);
  return picture_;
}

}  // namespace pentro
