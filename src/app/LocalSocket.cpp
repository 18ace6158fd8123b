// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/LocalSocket.h"

#include <poll.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstring>
#include <thread>
#include <utility>

namespace pentro {

namespace {

using Clock = std::chrono::steady_clock;

// How long a connect waits before it asks again while the listener's queue is full.
constexpr auto kFullQueuePause = std::chrono::milliseconds(5);
// Connections waiting for the listener beyond this many are refused.
constexpr int kQueueLength = 8;

// The address of path; false when the path does not fit into one.
bool AddressOf(const std::string& path, sockaddr_un& address) {
  address = {};
  address.sun_family = AF_UNIX;
  if (path.empty() || path.size() >= sizeof(address.sun_path)) return false;
  std::memcpy(address.sun_path, path.data(), path.size());
  return true;
}

// True when the process at the other end of a connected socket runs as this process's user.
bool PeerIsOwnUser(int fd) {
  ucred peer{};
  socklen_t size = sizeof(peer);
  return ::getsockopt(fd, SOL_SOCKET, SO_PEERCRED, &peer, &size) == 0 && size == sizeof(peer) &&
         peer.uid == ::geteuid();
}

// The milliseconds left until the deadline, never below 0.
int MsLeft(Clock::time_point deadline) {
  const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now());
  return left.count() > 0 ? static_cast<int>(left.count()) : 0;
}

// Waits until fd is ready for events or the deadline passed; true when it is ready.
bool WaitFor(int fd, short events, Clock::time_point deadline) {
  while (true) {
    pollfd watched{fd, events, 0};
    const int ready = ::poll(&watched, 1, MsLeft(deadline));
    if (ready > 0) return true;
    if (ready == 0 || errno != EINTR) return false;
  }
}

int NewSocket() {
  return ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0);
}

}  // namespace

LocalSocket::LocalSocket(LocalSocket&& other) noexcept
    : fd_(std::exchange(other.fd_, -1)), boundPath_(std::move(other.boundPath_)) {
  other.boundPath_.clear();
}

LocalSocket& LocalSocket::operator=(LocalSocket&& other) noexcept {
  if (this != &other) {
    Close();
    fd_ = std::exchange(other.fd_, -1);
    boundPath_ = std::move(other.boundPath_);
    other.boundPath_.clear();
  }
  return *this;
}

LocalSocket::~LocalSocket() {
  Close();
}

void LocalSocket::Close() {
  if (fd_ < 0) return;
  // The path goes first, so that no one connects to a socket about to close.
  if (!boundPath_.empty()) ::unlink(boundPath_.c_str());
  ::close(fd_);
  fd_ = -1;
  boundPath_.clear();
}

std::optional<LocalSocket> LocalSocket::Listen(const std::string& path) {
  sockaddr_un address;
  if (!AddressOf(path, address)) return std::nullopt;
  ::unlink(path.c_str());
  const int fd = NewSocket();
  if (fd < 0) return std::nullopt;
  // The bound socket's mode comes from the umask; it is narrowed at once, and a peer of another
  // user that came in between is refused by Accept.
  if (::bind(fd, reinterpret_cast<const sockaddr*>(&address), sizeof(address)) != 0) {
    ::close(fd);
    return std::nullopt;
  }
  LocalSocket listener(fd, path);
  if (::chmod(path.c_str(), S_IRUSR | S_IWUSR) != 0 || ::listen(fd, kQueueLength) != 0)
    return std::nullopt;
  return listener;
}

std::optional<LocalSocket> LocalSocket::Connect(const std::string& path, int timeoutMs) {
  sockaddr_un address;
  if (!AddressOf(path, address)) return std::nullopt;
  const auto deadline = Clock::now() + std::chrono::milliseconds(timeoutMs);
  LocalSocket socket(NewSocket(), {});
  if (socket.fd_ < 0) return std::nullopt;
  while (::connect(socket.fd_, reinterpret_cast<const sockaddr*>(&address), sizeof(address)) != 0) {
    if (errno == EINTR) continue;
    if (errno == EINPROGRESS) {
      int failure = 0;
      socklen_t size = sizeof(failure);
      if (!WaitFor(socket.fd_, POLLOUT, deadline) ||
          ::getsockopt(socket.fd_, SOL_SOCKET, SO_ERROR, &failure, &size) != 0 || failure != 0)
        return std::nullopt;
      break;
    }
    // A full queue of the listener: asked again until the deadline.
    if (errno != EAGAIN || MsLeft(deadline) == 0) return std::nullopt;
    std::this_thread::sleep_for(kFullQueuePause);
  }
  if (!PeerIsOwnUser(socket.fd_)) return std::nullopt;
  return socket;
}

std::optional<LocalSocket> LocalSocket::Accept() const {
  while (true) {
    const int fd = ::accept4(fd_, nullptr, nullptr, SOCK_CLOEXEC | SOCK_NONBLOCK);
    if (fd < 0) {
      if (errno == EINTR || errno == ECONNABORTED) continue;
      return std::nullopt;
    }
    if (PeerIsOwnUser(fd)) return LocalSocket(fd, {});
    ::close(fd);
  }
}

bool LocalSocket::WriteAll(const std::string& bytes, int timeoutMs) const {
  const auto deadline = Clock::now() + std::chrono::milliseconds(timeoutMs);
  std::size_t sent = 0;
  while (sent < bytes.size()) {
    const ssize_t n = ::send(fd_, bytes.data() + sent, bytes.size() - sent, MSG_NOSIGNAL);
    if (n > 0) {
      sent += static_cast<std::size_t>(n);
    } else if (n < 0 && errno == EINTR) {
      continue;
    } else if (n < 0 && errno == EAGAIN) {
      if (!WaitFor(fd_, POLLOUT, deadline)) return false;
    } else {
      return false;
    }
  }
  return true;
}

bool LocalSocket::ReadAvailable(std::string& into) const {
  char buffer[256];
  while (true) {
    const ssize_t n = ::recv(fd_, buffer, sizeof(buffer), 0);
    if (n > 0) {
      into.append(buffer, static_cast<std::size_t>(n));
    } else if (n == 0) {
      return false;
    } else if (errno == EINTR) {
      continue;
    } else {
      return errno == EAGAIN;
    }
  }
}

std::optional<std::string> LocalSocket::ReadLine(int timeoutMs) const {
  const auto deadline = Clock::now() + std::chrono::milliseconds(timeoutMs);
  std::string line;
  while (true) {
    const bool open = ReadAvailable(line);
    if (const auto end = line.find('\n'); end != std::string::npos) return line.substr(0, end + 1);
    if (!open || !WaitFor(fd_, POLLIN, deadline)) return std::nullopt;
  }
}

}  // namespace pentro
