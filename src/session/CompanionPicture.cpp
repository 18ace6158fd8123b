#include "session/CompanionPicture.h"

#include <string>

namespace pentro {

namespace {

// The extension with its dot: ".pnv".
constexpr std::size_t kExtensionChars = 4;

}  // namespace

std::optional<std::filesystem::path> CompanionPictureName(const std::filesystem::path& status) {
  const std::string name = status.filename().string();
  if (name.empty() || name == "." || name == "..") return std::nullopt;
  std::string picture = name;
  // A leading dot starts a hidden name, not an extension.
  const bool hasExtension = name.size() > kExtensionChars &&
                            name[name.size() - kExtensionChars] == '.' &&
                            name.find('.', name.size() - kExtensionChars + 1) == std::string::npos;
  if (hasExtension) {
    picture.replace(name.size() - 3, 3, "bmp");
  } else {
    picture += ".bmp";
  }
  if (picture == name) return std::nullopt;
  return status.parent_path() / picture;
}

}  // namespace pentro
