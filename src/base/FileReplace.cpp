// SPDX-License-Identifier: GPL-3.0-or-later
#include "base/FileReplace.h"

#include <fcntl.h>
#include <limits.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <system_error>

#include "base/FileSystemError.h"

namespace pentro {

namespace {

// Attempts at a free temporary or copy name before giving up.
constexpr int kNameAttempts = 100;
// Bytes read from a file at a time.
constexpr std::size_t kReadChunk = 65536;
// Symbolic links followed in a row before a chain counts as a loop, as the system counts them.
constexpr int kMostLinks = 40;

// The file a write to path lands in: path itself, or the end of its chain of symbolic links,
// also when that end does not exist yet (the write then makes it, as editors do). Only the last
// name is followed here: a link replaced by rename would stop being a link, while links among
// the folders lead the rename where they point. Nothing, with errno ELOOP, for a chain that
// leads back into itself or is longer than the system follows.
std::optional<std::filesystem::path> WriteTarget(const std::filesystem::path& path) {
  std::filesystem::path current = path;
  for (int hop = 0; hop <= kMostLinks; ++hop) {
    struct stat info;
    // A name that cannot be looked at (missing, or in a missing folder) is the target: making
    // the temporary beside it then fails with the system's reason.
    if (::lstat(current.c_str(), &info) != 0 || !S_ISLNK(info.st_mode)) return current;
    // The system follows no link whose text is PATH_MAX long or longer.
    std::string link(PATH_MAX, '\0');
    const ssize_t n = ::readlink(current.c_str(), link.data(), link.size());
    if (n < 0 || n >= PATH_MAX) return current;
    link.resize(static_cast<std::size_t>(n));
    const std::filesystem::path next(link);
    current = next.is_absolute() ? next : current.parent_path() / next;
  }
  errno = ELOOP;
  return std::nullopt;
}

// The start of the names of the temporaries of path: path + ".tmp" + a process id + "-" + n.
std::string TemporaryPrefix(const std::filesystem::path& path) {
  return path.filename().string() + ".tmp";
}

// A name for a temporary beside path.
std::string TemporaryName(const std::filesystem::path& path, int attempt) {
  return path.string() + ".tmp" + std::to_string(::getpid()) + "-" + std::to_string(attempt);
}

// Removes the temporaries of path that saves of processes no longer running left behind (a
// kill or a power cut between the creation and the rename).
void RemoveStaleTemporaries(const std::filesystem::path& path) {
  std::filesystem::path dir = path.parent_path();
  if (dir.empty()) dir = ".";
  const std::string prefix = TemporaryPrefix(path);
  std::error_code ec;
  for (std::filesystem::directory_iterator it(dir, ec), end; !ec && it != end; it.increment(ec)) {
    const std::string name = it->path().filename().string();
    if (name.size() <= prefix.size() || name.compare(0, prefix.size(), prefix) != 0) continue;
    const std::string rest = name.substr(prefix.size());
    const std::size_t dash = rest.find('-');
    if (dash == 0 || dash == std::string::npos || dash + 1 == rest.size()) continue;
    if (rest.find_first_not_of("0123456789-") != std::string::npos) continue;
    const long pid = std::strtol(rest.substr(0, dash).c_str(), nullptr, 10);
    std::error_code kind;
    if (pid <= 0 || !it->is_regular_file(kind)) continue;
    // Only a process that no longer exists cannot be writing it.
    if (::kill(static_cast<pid_t>(pid), 0) != 0 && errno == ESRCH) {
      std::error_code removal;
      std::filesystem::remove(it->path(), removal);
    }
  }
}

// Opens a new file beside path; -1 with errno set when none can be made. The file has no name
// (name empty) where the file system can make such files, so that a save killed half-way
// leaves nothing behind; it gets its name only once it is complete (NameTemporary).
int CreateBeside(const std::filesystem::path& path, std::string& name) {
  std::filesystem::path dir = path.parent_path();
  if (dir.empty()) dir = ".";
  name.clear();
  const int unnamed = ::open(dir.c_str(), O_TMPFILE | O_WRONLY | O_CLOEXEC, 0666);
  if (unnamed >= 0) return unnamed;
  for (int attempt = 0; attempt < kNameAttempts; ++attempt) {
    name = TemporaryName(path, attempt);
    const int fd = ::open(name.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    if (fd >= 0 || errno != EEXIST) return fd;
  }
  return -1;
}

// Gives an unnamed temporary a name beside path; false with errno set when it cannot.
bool NameTemporary(int fd, const std::filesystem::path& path, std::string& name) {
  const std::string link = "/proc/self/fd/" + std::to_string(fd);
  for (int attempt = 0; attempt < kNameAttempts; ++attempt) {
    name = TemporaryName(path, attempt);
    if (::linkat(AT_FDCWD, link.c_str(), AT_FDCWD, name.c_str(), AT_SYMLINK_FOLLOW) == 0)
      return true;
    if (errno != EEXIST) break;
  }
  name.clear();
  return false;
}

// Writes every byte; errno set on failure (ENOSPC for a write that stopped short).
bool WriteAll(int fd, std::span<const std::uint8_t> bytes) {
  while (!bytes.empty()) {
    const ssize_t n = ::write(fd, bytes.data(), bytes.size());
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) return false;
    if (n == 0) {
      errno = ENOSPC;
      return false;
    }
    bytes = bytes.subspan(static_cast<std::size_t>(n));
  }
  return true;
}

// Makes a rename in the directory durable; file systems that cannot do it are not an error.
void FlushDirectory(const std::filesystem::path& file) {
  std::filesystem::path dir = file.parent_path();
  if (dir.empty()) dir = ".";
  const int fd = ::open(dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return;
  ::fsync(fd);
  ::close(fd);
}

}  // namespace

FileSystemError FileSystemError::FromErrno(int error) {
  return FileSystemError(std::generic_category().message(error));
}

std::optional<FileWriteFault> ReplaceFileContents(const std::filesystem::path& path,
                                                  std::span<const std::uint8_t> bytes,
                                                  const ReplaceStepHook& beforeStep) {
  using Stage = FileWriteFault::Stage;
  const auto step = [&](ReplaceStep s) {
    if (beforeStep) beforeStep(s);
  };
  const std::optional<std::filesystem::path> followed = WriteTarget(path);
  if (!followed) return FileWriteFault{Stage::Create, errno};
  const std::filesystem::path& target = *followed;
  struct stat existing;
  const bool exists = ::stat(target.c_str(), &existing) == 0;
  // A device, a pipe or a socket would be replaced by a regular file: never.
  if (exists && S_ISDIR(existing.st_mode)) return FileWriteFault{Stage::Replace, EISDIR};
  if (exists && !S_ISREG(existing.st_mode)) return FileWriteFault{Stage::NotAFile, 0};
  RemoveStaleTemporaries(target);
  std::string temporary;
  step(ReplaceStep::Create);
  const int fd = CreateBeside(target, temporary);
  if (fd < 0) return FileWriteFault{Stage::Create, errno};
  const auto fail = [&](Stage stage, int error) {
    if (!temporary.empty()) ::unlink(temporary.c_str());
    return FileWriteFault{stage, error};
  };
  if (exists && ::fchmod(fd, existing.st_mode & 07777) != 0) {
    const int error = errno;
    ::close(fd);
    return fail(Stage::Create, error);
  }
  step(ReplaceStep::Write);
  if (!WriteAll(fd, bytes)) {
    const int error = errno;
    ::close(fd);
    return fail(Stage::Write, error);
  }
  step(ReplaceStep::Flush);
  if (::fsync(fd) != 0) {
    const int error = errno;
    ::close(fd);
    return fail(Stage::Flush, error);
  }
  if (temporary.empty()) {
    step(ReplaceStep::Name);
    if (!NameTemporary(fd, target, temporary)) {
      const int error = errno;
      ::close(fd);
      return fail(Stage::Create, error);
    }
  }
  step(ReplaceStep::Close);
  // close reports late write errors of some file systems (NFS): it counts like a write.
  if (::close(fd) != 0) return fail(Stage::Flush, errno);
  step(ReplaceStep::Rename);
  if (std::rename(temporary.c_str(), target.c_str()) != 0) return fail(Stage::Replace, errno);
  step(ReplaceStep::FlushDirectory);
  FlushDirectory(target);
  return std::nullopt;
}

std::vector<std::uint8_t> ReadFileBytes(const std::filesystem::path& path, std::size_t limit) {
  // Not blocking, so that opening a pipe does not wait for a writer; what was opened is then
  // checked before anything is read.
  const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
  if (fd < 0) throw FileSystemError::FromErrno(errno);
  struct stat opened;
  if (::fstat(fd, &opened) != 0) {
    const int error = errno;
    ::close(fd);
    throw FileSystemError::FromErrno(error);
  }
  if (!S_ISREG(opened.st_mode)) {
    ::close(fd);
    if (S_ISDIR(opened.st_mode)) throw FileSystemError::FromErrno(EISDIR);
    throw Error(ErrorCode::ErrorOpeningFile);
  }
  std::vector<std::uint8_t> bytes;
  std::vector<std::uint8_t> chunk(kReadChunk);
  while (bytes.size() <= limit) {
    const ssize_t n = ::read(fd, chunk.data(), chunk.size());
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) {
      const int error = errno;
      ::close(fd);
      throw FileSystemError::FromErrno(error);
    }
    if (n == 0) break;
    bytes.insert(bytes.end(), chunk.begin(), chunk.begin() + n);
  }
  ::close(fd);
  if (bytes.size() > limit + 1) bytes.resize(limit + 1);
  return bytes;
}

std::optional<std::filesystem::path> KeepDamagedStatusFile(const std::filesystem::path& path) {
  std::error_code ec;
  if (!std::filesystem::is_regular_file(path, ec)) return std::nullopt;
  for (int attempt = 1; attempt <= kNameAttempts; ++attempt) {
    std::filesystem::path copy = path;
    copy += attempt == 1 ? ".damaged" : ".damaged." + std::to_string(attempt);
    if (std::filesystem::exists(copy, ec) || ec) continue;
    if (std::filesystem::copy_file(path, copy, std::filesystem::copy_options::none, ec))
      return copy;
  }
  return std::nullopt;
}

}  // namespace pentro
