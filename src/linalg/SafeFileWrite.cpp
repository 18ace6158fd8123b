#include "linalg/SafeFileWrite.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <string>

namespace pentro {

namespace {

// Attempts at a free temporary name before giving up.
constexpr int kNameAttempts = 100;

// Creates a new file beside path; -1 when none can be made.
int CreateBeside(const std::filesystem::path& path, std::string& name) {
  const std::string base = path.string() + ".tmp" + std::to_string(::getpid()) + "-";
  for (int attempt = 0; attempt < kNameAttempts; ++attempt) {
    name = base + std::to_string(attempt);
    const int fd = ::open(name.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    if (fd >= 0 || errno != EEXIST) return fd;
  }
  return -1;
}

bool WriteAll(int fd, std::string_view bytes) {
  while (!bytes.empty()) {
    const ssize_t n = ::write(fd, bytes.data(), bytes.size());
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return false;
    bytes.remove_prefix(static_cast<std::size_t>(n));
  }
  return true;
}

}  // namespace

bool SafeFileWrite(const std::filesystem::path& path, std::string_view bytes) {
  std::string temporary;
  const int fd = CreateBeside(path, temporary);
  if (fd < 0) return false;
  // A file that is replaced keeps its permissions.
  struct stat existing;
  bool ok = true;
  if (::stat(path.c_str(), &existing) == 0) ok = ::fchmod(fd, existing.st_mode & 07777) == 0;
  ok = ok && WriteAll(fd, bytes) && ::fsync(fd) == 0;
  // close reports late write errors of some file systems; it is checked like the writes.
  ok = ::close(fd) == 0 && ok;
  ok = ok && std::rename(temporary.c_str(), path.c_str()) == 0;
  if (!ok) ::unlink(temporary.c_str());
  return ok;
}

}  // namespace pentro
