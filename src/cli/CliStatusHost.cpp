#include "cli/CliStatusHost.h"

#include "base/Exceptions.h"
#include "base/FileReplace.h"

namespace pentro {

namespace {

// A BMP file starts with "BM" and a 14-byte file header; a picture larger than this is not one
// the graph canvas made.
constexpr std::size_t kBmpFileHeaderBytes = 14;
constexpr std::size_t kMaxPictureBytes = 64u << 20;

}  // namespace

bool CliStatusHost::ReadPicture(const std::filesystem::path& path) {
  picture_.reset();
  std::vector<std::uint8_t> bytes;
  try {
    bytes = ReadFileBytes(path, kMaxPictureBytes);
  } catch (const BaseException&) {
    return false;
  }
  if (bytes.size() < kBmpFileHeaderBytes || bytes.size() > kMaxPictureBytes || bytes[0] != 'B' ||
      bytes[1] != 'M')
    return false;
  picture_ = std::move(bytes);
  return true;
}

void CliStatusHost::WritePicture(const std::filesystem::path& path) {
  if (!picture_ || ReplaceFileContents(path, *picture_)) throw Error(ErrorCode::WriteError);
}

}  // namespace pentro
