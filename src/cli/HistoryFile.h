// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// The history of the interactive prompt, kept from session to session in a file of the line
// editor's own format, which the editor's history functions read and write.
namespace pentro {

// Most lines the history file keeps; the oldest go first.
inline constexpr int kMaxHistoryLines = 1000;

// Where the history is kept: xdgStateHome/pentrovane/history, or home/.local/state/pentrovane/
// history when xdgStateHome is unset, empty or relative (as the XDG base directories have it);
// nullopt when neither gives a place.
std::optional<std::filesystem::path> HistoryPath(const char* xdgStateHome, const char* home);

// The lines of the history file, oldest first; none when it does not exist or cannot be read.
std::vector<std::string> LoadHistory(const std::filesystem::path& path);

// Appends line to the history file, dropping the oldest beyond kMaxHistoryLines. The file is
// written whole as a new file beside it that then takes its place, so that a session killed
// meanwhile, or a full disk, never leaves half a history; its folder is made when missing, and
// the file is the user's alone. False when the file could not be written (it is then as before).
bool AppendHistory(const std::filesystem::path& path, std::string_view line);

}  // namespace pentro
