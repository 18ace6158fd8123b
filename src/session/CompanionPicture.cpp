// SPDX-License-Identifier: GPL-3.0-or-later
#include "session/CompanionPicture.h"

#include <string>

namespace pentro {

namespace {

// The extension with its dot: ".pnv".
constexpr std::size_t kExtensionChars = 4;

// These four bytes are the reserved fields of the BMP file header, so a mark there changes neither
// the pixels nor the layout.
constexpr std::size_t kMarkAt = 6;
constexpr int kMarkBytes = 4;

// FNV-1a, 32 bits.
constexpr std::uint32_t kHashStart = 2166136261u;
constexpr std::uint32_t kHashPrime = 16777619u;

// The size is tested first, so that the signature and the mark can be indexed without running past
// the end.
bool IsBmp(std::span<const std::uint8_t> picture) {
  return picture.size() >= kPictureHeaderBytes && picture[0] == 'B' && picture[1] == 'M';
}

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
    // "game.pnv" becomes "game.bmp"; "notes.text" has no dot four characters from its end and
    // becomes "notes.text.bmp".
    picture.replace(name.size() - 3, 3, "bmp");
  } else {
    picture += ".bmp";
  }
  // A status file already called "game.bmp" would be its own companion, so it gets none.
  if (picture == name) return std::nullopt;
  return status.parent_path() / picture;
}

std::uint32_t StatusMark(std::span<const std::uint8_t> status) {
  std::uint32_t hash = kHashStart;
  for (std::uint8_t byte : status) {
    hash ^= byte;
    // Unsigned overflow wraps modulo 2^32, as the hash requires.
    hash *= kHashPrime;
  }
  // 0 stands for a picture without a mark.
  return hash == 0 ? 1 : hash;
}

std::optional<std::uint32_t> PictureMark(std::span<const std::uint8_t> picture) {
  if (!IsBmp(picture)) return std::nullopt;
  std::uint32_t mark = 0;
  // The lowest byte is stored first, as MarkPicture writes it: 78 56 34 12 reads as 0x12345678.
  for (int i = kMarkBytes - 1; i >= 0; --i)
    mark = (mark << 8) | picture[kMarkAt + static_cast<std::size_t>(i)];
  return mark;
}

bool MarkPicture(std::vector<std::uint8_t>& picture, std::uint32_t mark) {
  if (!IsBmp(picture)) return false;
  for (int i = 0; i < kMarkBytes; ++i)
    picture[kMarkAt + static_cast<std::size_t>(i)] = static_cast<std::uint8_t>(mark >> (8 * i));
  return true;
}

bool PictureBelongsTo(std::span<const std::uint8_t> picture, std::span<const std::uint8_t> status) {
  const std::optional<std::uint32_t> mark = PictureMark(picture);
  // An unmarked picture fits any status; the size is tested before the status is hashed.
  return mark && picture.size() <= kMaxPictureBytes && (*mark == 0 || *mark == StatusMark(status));
}

}  // namespace pentro
