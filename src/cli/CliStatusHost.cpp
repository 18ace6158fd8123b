#include "cli/CliStatusHost.h"

#include <ostream>

#include "base/Exceptions.h"
#include "expr/Glyphs.h"

namespace pentro {

bool CliStatusHost::ShowPicture(std::span<const std::uint8_t> picture) {
  picture_.emplace(picture.begin(), picture.end());
  return true;
}

std::optional<std::vector<std::uint8_t>> CliStatusHost::PictureImage() {
  if (!picture_) throw Error(ErrorCode::WriteError);
  return picture_;
}

void CliStatusHost::ShowError(const std::string& message) {
  err_ << LanguageToTerminal(message) << '\n';
}

}  // namespace pentro
