// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "base/Exceptions.h"
#include "session/Session.h"

namespace pentro::test {

// A program's state: a session's calculator and the workspace around it, with their status
// blocks.
struct Program {
  // Must stay the first member: the references below are bound from it, and members are
  // initialized in the order of declaration.
  Session session;
  Calculator& calc = session.Calc();
  Workspace& ws = session.Records();
  StatusBlocks& blocks = session.Blocks();

  // Computes text into t (or into variable c) as Enter does.
  void Compute(const std::string& text, int c = 143) {
    EditText edit{text, static_cast<int>(text.size())};
    calc.ComputeIntoVariable(c, edit);
  }
};

// A stand-in for a BMP file: "BM", the file header's other 12 bytes as zeros, then the body.
inline std::vector<std::uint8_t> BmpOf(const std::string& body) {
  std::vector<std::uint8_t> bytes(14 + body.size(), 0);
  bytes[0] = 'B';
  bytes[1] = 'M';
  std::copy(body.begin(), body.end(), bytes.begin() + 14);
  return bytes;
}

// The body of a BMP stand-in (what follows its file header).
inline std::string BodyOf(const std::vector<std::uint8_t>& bmp) {
  return bmp.size() < 14 ? std::string() : std::string(bmp.begin() + 14, bmp.end());
}

// Records what the status file asked of the windows.
class RecordingHost : public StatusHost {
 public:
  void ProcessPendingMessages() override { calls.push_back("pending"); }
  void StoreEdit() override {
    calls.push_back("store-edit");
    if (storeEditFails) throw Error(ErrorCode::LineTooLong);
  }
  void CollectSettings(TPanelState& settings) override {
    calls.push_back("collect");
    if (collectedPage) settings.FunctionPage = *collectedPage;
  }
  void ApplySettings(const TPanelState& settings) override {
    calls.push_back("apply");
    applied = settings;
  }
  void RefreshPanel() override { calls.push_back("refresh"); }
  void ClearPanels() override { calls.push_back("clear-panels"); }
  void Changed(SessionChange change) override {
    calls.push_back(change == SessionChange::ObjectsLoaded ? "linear-loaded" : "buffer-changed");
  }
  std::optional<std::vector<std::uint8_t>> PictureImage() override {
    calls.push_back("picture-image");
    if (pictureFails) throw Error(ErrorCode::WriteError);
    return picture;
  }
  bool ShowPicture(std::span<const std::uint8_t> bytes) override {
    calls.push_back("show-picture");
    pictureShown.emplace(bytes.begin(), bytes.end());
    return pictureReadable;
  }
  void BeforeWriteStep(const std::filesystem::path& file, ReplaceStep step) override {
    if (beforeStep) beforeStep(file, step);
  }
  void ShowError(const std::string& message) override { shown.push_back(message); }

  std::vector<std::string> calls;
  std::vector<std::string> shown;
  std::optional<FunctionBookPage> collectedPage;
  TPanelState applied;
  // The canvas as a BMP file: the 14-byte file header and a few bytes that stand for the rest.
  std::vector<std::uint8_t> picture = BmpOf("canvas");
  std::optional<std::vector<std::uint8_t>> pictureShown;
  std::function<void(const std::filesystem::path&, ReplaceStep)> beforeStep;
  bool pictureReadable = true;
  bool pictureFails = false;
  bool storeEditFails = false;
};

// A fresh directory of the test's own, removed at the end.
class ScratchDir {
 public:
  ScratchDir() {
    static int count = 0;
    // The process id separates test programs running side by side, the counter the directories
    // within one of them.
    path_ = std::filesystem::path(::testing::TempDir()) /
            ("pentro_state_" + std::to_string(::getpid()) + "_" + std::to_string(++count));
    // An ended process with the same id may have left a directory of this name.
    std::filesystem::remove_all(path_);
    std::filesystem::create_directories(path_);
  }
  ~ScratchDir() {
    std::error_code ec;
    // The error_code overload reports failure without throwing; an exception leaving a destructor
    // would end the program.
    std::filesystem::remove_all(path_, ec);
  }
  ScratchDir(const ScratchDir&) = delete;
  ScratchDir& operator=(const ScratchDir&) = delete;

  std::filesystem::path operator/(const std::string& name) const { return path_ / name; }
  const std::filesystem::path& Path() const { return path_; }
  // The names of the files in the directory.
  std::vector<std::string> Names() const {
    std::vector<std::string> names;
    for (const auto& e : std::filesystem::directory_iterator(path_))
      names.push_back(e.path().filename().string());
    // directory_iterator gives no fixed order, so sorting makes the list comparable.
    std::sort(names.begin(), names.end());
    return names;
  }

 private:
  std::filesystem::path path_;
};

// A file that can't be opened gives an empty vector, just as an empty file does.
inline std::vector<std::uint8_t> ReadBytes(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

inline void WriteBytes(const std::filesystem::path& path, const std::vector<std::uint8_t>& bytes) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out.write(reinterpret_cast<const char*>(bytes.data()),
            static_cast<std::streamsize>(bytes.size()));
}

}  // namespace pentro::test
