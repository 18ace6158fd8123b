// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/HistoryFile.h"

#include <histedit.h>
#include <stdlib.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <system_error>

namespace pentro {

namespace {

// A history list of the line editor's library, of at most kMaxHistoryLines lines.
class EditorHistory {
 public:
  EditorHistory() : history_(history_init()) {
    if (history_ != nullptr) history(history_, &event_, H_SETSIZE, kMaxHistoryLines);
  }
  ~EditorHistory() {
    if (history_ != nullptr) history_end(history_);
  }
  EditorHistory(const EditorHistory&) = delete;
  EditorHistory& operator=(const EditorHistory&) = delete;

  bool Usable() const { return history_ != nullptr; }
  // Reads a history file; false when there is none or it is not one.
  bool Load(const std::filesystem::path& path) {
    return history(history_, &event_, H_LOAD, path.c_str()) >= 0;
  }
  void Enter(const std::string& line) { history(history_, &event_, H_ENTER, line.c_str()); }
  // Writes the list in the file format to file, which the library makes the user's alone;
  // false when it could not.
  bool Save(std::FILE* file) { return history(history_, &event_, H_SAVE_FP, file) >= 0; }
  // The lines, oldest first.
  std::vector<std::string> Lines() {
    std::vector<std::string> lines;
    for (int found = history(history_, &event_, H_LAST); found >= 0;
         found = history(history_, &event_, H_PREV))
      lines.emplace_back(event_.str);
    return lines;
  }

 private:
  History* history_;
  HistEvent event_{};
};

// Removes the temporary files that appends ended between writing and renaming (a kill, a power
// cut) left beside the history file. One written by another session right now is younger than
// kLeftoverAge and stays.
void RemoveLeftovers(const std::filesystem::path& path) {
  constexpr auto kLeftoverAge = std::chrono::minutes(10);
  const std::string prefix = path.filename().string() + ".";
  std::error_code ec;
  const auto now = std::filesystem::file_time_type::clock::now();
  for (const auto& entry : std::filesystem::directory_iterator(path.parent_path(), ec)) {
    const std::string name = entry.path().filename().string();
    // mkstemp's six characters after the name and the point.
    if (name.size() != prefix.size() + 6 || name.compare(0, prefix.size(), prefix) != 0) continue;
    if (!entry.is_regular_file(ec) || entry.is_symlink(ec)) continue;
    const auto written = entry.last_write_time(ec);
    if (!ec && now - written > kLeftoverAge) std::filesystem::remove(entry.path(), ec);
  }
}

}  // namespace

std::optional<std::filesystem::path> HistoryPath(const char* xdgStateHome, const char* home) {
  std::filesystem::path base;
  if (xdgStateHome != nullptr && xdgStateHome[0] == '/')
    base = xdgStateHome;
  else if (home != nullptr && home[0] == '/')
    base = std::filesystem::path(home) / ".local" / "state";
  else
    return std::nullopt;
  return base / "pentrovane" / "history";
}

std::vector<std::string> LoadHistory(const std::filesystem::path& path) {
  EditorHistory history;
  if (!history.Usable() || !history.Load(path)) return {};
  return history.Lines();
}

bool AppendHistory(const std::filesystem::path& path, std::string_view line) {
  EditorHistory history;
  if (!history.Usable()) return false;
  // The file as it stands now, with what other sessions have added meanwhile.
  history.Load(path);
  history.Enter(std::string(line));
  std::error_code ec;
  const std::filesystem::path folder = path.parent_path();
  if (std::filesystem::create_directories(folder, ec))
    std::filesystem::permissions(folder, std::filesystem::perms::owner_all, ec);
  RemoveLeftovers(path);
  // The new file is written beside the old one, flushed to the disk, and then takes its place.
  std::string temporary = path.string() + ".XXXXXX";
  const int fd = ::mkstemp(temporary.data());
  if (fd < 0) return false;
  std::FILE* file = ::fdopen(fd, "w");
  if (file == nullptr) {
    ::close(fd);
    ::unlink(temporary.c_str());
    return false;
  }
  bool written = history.Save(file);
  written = std::fflush(file) == 0 && written;
  written = ::fsync(fd) == 0 && written;
  written = std::fclose(file) == 0 && written;
  if (!written || std::rename(temporary.c_str(), path.c_str()) != 0) {
    ::unlink(temporary.c_str());
    return false;
  }
  return true;
}

}  // namespace pentro
