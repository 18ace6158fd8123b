#include "base/FileReplace.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <string>
#include <system_error>

#include "base/FileSystemError.h"

namespace pentro {

namespace {

// Attempts at a free temporary or copy name before giving up.
constexpr int kNameAttempts = 100;
// Bytes read from a file at a time.
constexpr std::size_t kReadChunk = 65536;

// The file a write to path lands in: the target of a symbolic link, else path itself.
std::filesystem::path WriteTarget(const std::filesystem::path& path) {
  std::error_code ec;
  if (!std::filesystem::is_symlink(path, ec)) return path;
  const std::filesystem::path target = std::filesystem::weakly_canonical(path, ec);
  return ec ? path : target;
}

// Opens a new file beside path; -1 with errno set when none can be made.
int CreateBeside(const std::filesystem::path& path, std::string& name) {
  const std::string base = path.string() + ".tmp" + std::to_string(::getpid()) + "-";
  for (int attempt = 0; attempt < kNameAttempts; ++attempt) {
    name = base + std::to_string(attempt);
    const int fd = ::open(name.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    if (fd >= 0 || errno != EEXIST) return fd;
  }
  return -1;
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
                                                  std::span<const std::uint8_t> bytes) {
  using Stage = FileWriteFault::Stage;
  const std::filesystem::path target = WriteTarget(path);
  std::string temporary;
  const int fd = CreateBeside(target, temporary);
  if (fd < 0) return FileWriteFault{Stage::Create, errno};
  const auto fail = [&](Stage stage, int error) {
    ::unlink(temporary.c_str());
    return FileWriteFault{stage, error};
  };
  struct stat existing;
  if (::stat(target.c_str(), &existing) == 0 && ::fchmod(fd, existing.st_mode & 07777) != 0) {
    const int error = errno;
    ::close(fd);
    return fail(Stage::Create, error);
  }
  if (!WriteAll(fd, bytes)) {
    const int error = errno;
    ::close(fd);
    return fail(Stage::Write, error);
  }
  if (::fsync(fd) != 0) {
    const int error = errno;
    ::close(fd);
    return fail(Stage::Flush, error);
  }
  // close reports late write errors of some file systems (NFS): it counts like a write.
  if (::close(fd) != 0) return fail(Stage::Flush, errno);
  if (std::rename(temporary.c_str(), target.c_str()) != 0) return fail(Stage::Replace, errno);
  FlushDirectory(target);
  return std::nullopt;
}

std::vector<std::uint8_t> ReadFileBytes(const std::filesystem::path& path, std::size_t limit) {
  const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) throw FileSystemError::FromErrno(errno);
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
