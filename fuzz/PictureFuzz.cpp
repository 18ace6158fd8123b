// SPDX-License-Identifier: GPL-3.0-or-later
// Fuzz target of the companion picture reader: any bytes as the picture beside a status file
// whose graph flag is set. The first byte says whether the picture gets the status file's mark
// (the fuzzer could never guess it); the rest is the picture file. The load never raises and
// shows the picture exactly when it is a BMP file of the allowed size with the file's mark or
// none; a picture shown is saved again beside a new status file, unchanged but for its mark, and
// that pair loads again with the same picture.
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "FuzzProgram.h"
#include "base/FileReplace.h"
#include "session/CompanionPicture.h"

namespace {

using pentro::fuzz::FuzzProgram;

// Carries the picture as the terminal program does: the bytes shown are the bytes saved.
class CarryingHost : public pentro::StatusHost {
 public:
  std::optional<std::vector<std::uint8_t>> PictureImage() override { return picture; }
  bool ShowPicture(std::span<const std::uint8_t> bytes) override {
    picture.emplace(bytes.begin(), bytes.end());
    return true;
  }
  void ClearPanels() override { picture.reset(); }

  std::optional<std::vector<std::uint8_t>> picture;
};

// The folder of the run's files, in memory where the system has such a folder.
std::filesystem::path Folder() {
  std::filesystem::path base = "/dev/shm";
  std::error_code ec;
  if (!std::filesystem::is_directory(base, ec)) base = std::filesystem::temp_directory_path();
  const std::filesystem::path dir = base / ("pentro-picture-fuzz-" + std::to_string(::getpid()));
  std::filesystem::create_directories(dir);
  return dir;
}

void Write(const std::filesystem::path& path, std::span<const std::uint8_t> bytes) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out.write(reinterpret_cast<const char*>(bytes.data()),
            static_cast<std::streamsize>(bytes.size()));
}

// A status file with its graph flag set, saved once for the run.
struct Scene {
  std::filesystem::path dir = Folder();
  std::filesystem::path status = dir / "scene.pnv";
  std::filesystem::path picture = dir / "scene.bmp";
  std::filesystem::path again = dir / "again.pnv";
  std::vector<std::uint8_t> image;

  Scene() {
    auto program = std::make_unique<FuzzProgram>();
    program->blocks.panel.GraphPresent = true;
    pentro::fuzz::ComputeText(program->calc, "2+3");
    image = pentro::StatusImage(program->blocks);
    Write(status, image);
  }
  ~Scene() {
    std::error_code ec;
    std::filesystem::remove_all(dir, ec);
  }
};

// What a reader of BMP files makes of the header, found here without the program's routines: a
// BMP file starts with "BM" and a 14-byte file header; bytes 6 to 9 hold the mark.
std::uint32_t MarkIn(const std::vector<std::uint8_t>& picture) {
  return picture[6] | picture[7] << 8 | picture[8] << 16 |
         static_cast<std::uint32_t>(picture[9]) << 24;
}

bool Shown(const std::vector<std::uint8_t>& picture, std::span<const std::uint8_t> status) {
  if (picture.size() < 14 || picture.size() > pentro::kMaxPictureBytes || picture[0] != 'B' ||
      picture[1] != 'M')
    return false;
  const std::uint32_t mark = MarkIn(picture);
  return mark == 0 || mark == pentro::StatusMark(status);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static const Scene scene;
  if (size == 0) return 0;
  std::vector<std::uint8_t> picture(data + 1, data + size);
  if ((data[0] & 1) != 0) pentro::MarkPicture(picture, pentro::StatusMark(scene.image));
  Write(scene.picture, picture);

  auto loaded = std::make_unique<FuzzProgram>();
  CarryingHost host;
  const pentro::StatusReport report = pentro::LoadStatus(scene.status, loaded->blocks, host);
  const bool shown = Shown(picture, scene.image);
  if (shown != host.picture.has_value() || shown != report.Ok() ||
      shown != loaded->blocks.panel.GraphPresent)
    __builtin_trap();
  if (!shown) return 0;
  if (*host.picture != picture) __builtin_trap();

  // Saved again: the same picture with the new file's mark, and the pair loads as it was saved.
  if (!pentro::SaveStatus(scene.again, loaded->blocks, host).Ok()) __builtin_trap();
  const std::vector<std::uint8_t> saved =
      pentro::ReadFileBytes(scene.dir / "again.bmp", pentro::kMaxPictureBytes);
  const std::vector<std::uint8_t> savedImage =
      pentro::ReadFileBytes(scene.again, pentro::kMaxStatusFileBytes);
  if (saved.size() != picture.size() || MarkIn(saved) != pentro::StatusMark(savedImage) ||
      !std::equal(saved.begin() + 10, saved.end(), picture.begin() + 10) ||
      !std::equal(saved.begin(), saved.begin() + 6, picture.begin()))
    __builtin_trap();
  auto again = std::make_unique<FuzzProgram>();
  CarryingHost againHost;
  if (!pentro::LoadStatus(scene.again, again->blocks, againHost).Ok() || againHost.picture != saved)
    __builtin_trap();
  return 0;
}
