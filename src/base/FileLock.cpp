// SPDX-License-Identifier: GPL-3.0-or-later
#include "base/FileLock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <thread>
#include <utility>

namespace pentro {

namespace {

// Time between two attempts at a lock that another process holds.
constexpr std::chrono::milliseconds kRetryPause(50);

enum class Attempt { Taken, Held, Unusable };

// One attempt at the lock file: Taken with fd open and locked, Held when another process holds
// it, Unusable when no lock file can be made there.
Attempt TryLockFile(const std::filesystem::path& lockFile, int& fd) {
  // The holder removes the lock file before it lets go: a lock won on a file that is no longer
  // the one under the name locks nothing, and the attempt starts again.
  for (int round = 0; round < 100; ++round) {
    fd = ::open(lockFile.c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0666);
    if (fd < 0) return errno == EINTR ? Attempt::Held : Attempt::Unusable;
    if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
      const int error = errno;
      ::close(fd);
      fd = -1;
      return error == EWOULDBLOCK || error == EINTR ? Attempt::Held : Attempt::Unusable;
    }
    struct stat opened;
    struct stat named;
    if (::fstat(fd, &opened) == 0 && ::stat(lockFile.c_str(), &named) == 0 &&
        opened.st_dev == named.st_dev && opened.st_ino == named.st_ino)
      return Attempt::Taken;
    ::close(fd);
    fd = -1;
  }
  return Attempt::Held;
}

}  // namespace

FileLock::FileLock(FileLock&& other) noexcept
    : fd_(std::exchange(other.fd_, -1)), lockFile_(std::move(other.lockFile_)) {}

FileLock& FileLock::operator=(FileLock&& other) noexcept {
  if (this != &other) {
    Release();
    fd_ = std::exchange(other.fd_, -1);
    lockFile_ = std::move(other.lockFile_);
  }
  return *this;
}

FileLock::~FileLock() {
  Release();
}

void FileLock::Release() {
  if (fd_ < 0) return;
  // Removed while still locked, so that no one waits on a file that has left its name.
  ::unlink(lockFile_.c_str());
  ::close(fd_);
  fd_ = -1;
}

std::filesystem::path FileLock::OwnedFile(const std::filesystem::path& path) {
  std::error_code ec;
  std::filesystem::path current = std::filesystem::absolute(path, ec);
  if (ec) current = path;
  // The end of a chain of links, also when it does not exist yet (a save will make it there).
  for (int hop = 0; hop < 40 && std::filesystem::is_symlink(current, ec); ++hop) {
    const std::filesystem::path next = std::filesystem::read_symlink(current, ec);
    if (ec) break;
    current = next.is_absolute() ? next : current.parent_path() / next;
  }
  const std::filesystem::path folder = std::filesystem::weakly_canonical(current.parent_path(), ec);
  return ec ? current.lexically_normal() : folder / current.filename();
}

std::filesystem::path FileLock::LockFileOf(const std::filesystem::path& path) {
  std::filesystem::path lockFile = OwnedFile(path);
  lockFile += ".lock";
  return lockFile;
}

std::optional<FileLock> FileLock::TryTake(const std::filesystem::path& path) {
  const std::filesystem::path lockFile = LockFileOf(path);
  int fd = -1;
  switch (TryLockFile(lockFile, fd)) {
    case Attempt::Taken:
      return FileLock(fd, lockFile);
    case Attempt::Unusable:
      return FileLock();
    case Attempt::Held:
      break;
  }
  return std::nullopt;
}

bool FileLock::TakeUnlessOwn(const std::filesystem::path& path,
                             const std::filesystem::path& ownFile, std::optional<FileLock>& lock) {
  // A second lock of the file this process holds would be refused: flock's locks belong to the
  // open file, not to the process.
  if (!ownFile.empty() && OwnedFile(path) == OwnedFile(ownFile)) return true;
  lock = TryTake(path);
  return lock.has_value();
}

std::optional<FileLock> FileLock::Take(const std::filesystem::path& path,
                                       std::chrono::steady_clock::duration patience,
                                       const std::function<bool()>& giveUp) {
  const auto deadline = std::chrono::steady_clock::now() + patience;
  while (true) {
    std::optional<FileLock> lock = TryTake(path);
    if (lock) return lock;
    if (std::chrono::steady_clock::now() >= deadline || (giveUp && giveUp())) return std::nullopt;
    std::this_thread::sleep_for(kRetryPause);
  }
}

}  // namespace pentro
