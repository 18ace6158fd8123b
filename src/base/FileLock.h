// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <chrono>
#include <filesystem>
#include <functional>
#include <optional>

// The owner of a status file. A program that works on a status file holds an advisory lock for
// the whole run on a lock file beside it (the status file's name + ".lock"), so that a second
// program on the same file sees that it is taken. The lock file, not the status file, carries the
// lock: a save replaces the status file by a rename, which a lock on the file itself would not
// survive. Names that lead to one file (links, "..", a relative path) give one lock file.
namespace pentro {

class FileLock {
 public:
  FileLock() = default;
  FileLock(const FileLock&) = delete;
  FileLock& operator=(const FileLock&) = delete;
  FileLock(FileLock&& other) noexcept;
  FileLock& operator=(FileLock&& other) noexcept;
  // Gives the lock up and removes the lock file.
  ~FileLock();

  // The lock of the file at path, taken at once; nothing when another process holds it. A lock
  // file that cannot be made (a folder without write permission, a missing folder) is no
  // hindrance: the lock then counts as taken, holding nothing, and the save reports its own
  // failure.
  static std::optional<FileLock> TryTake(const std::filesystem::path& path);
  // The lock of the file at path, waited for until the deadline; nothing when it was still held
  // then, or when giveUp (asked between attempts) said to stop waiting.
  static std::optional<FileLock> Take(const std::filesystem::path& path,
                                      std::chrono::steady_clock::duration patience,
                                      const std::function<bool()>& giveUp = {});

  // For a load or save of path by a program that holds the lock of ownFile: nothing to take
  // when path is that file, else the lock of path taken at once, into lock. False when another
  // program holds it.
  static bool TakeUnlessOwn(const std::filesystem::path& path, const std::filesystem::path& ownFile,
                            std::optional<FileLock>& lock);

  // The file whose name the lock file takes: path with its links followed and made absolute.
  static std::filesystem::path OwnedFile(const std::filesystem::path& path);
  // The lock file of the status file at path.
  static std::filesystem::path LockFileOf(const std::filesystem::path& path);

 private:
  FileLock(int fd, std::filesystem::path lockFile) : fd_(fd), lockFile_(std::move(lockFile)) {}
  void Release();

  int fd_ = -1;
  std::filesystem::path lockFile_;
};

}  // namespace pentro
