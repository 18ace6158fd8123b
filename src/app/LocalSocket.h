// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <optional>
#include <string>

namespace pentro {

// A stream socket of the Unix domain bound to or connected at a path, owning its descriptor.
// Every wait has a deadline; every talk is with a process of the same user only.
class LocalSocket {
 public:
  LocalSocket() = default;
  LocalSocket(const LocalSocket&) = delete;
  LocalSocket& operator=(const LocalSocket&) = delete;
  LocalSocket(LocalSocket&& other) noexcept;
  LocalSocket& operator=(LocalSocket&& other) noexcept;
  // Closes the descriptor; a listening socket removes its path too.
  ~LocalSocket();

  // A socket listening at path, which only its user may reach (mode 0600); whatever was at path
  // before is removed. Nothing when it cannot be made.
  static std::optional<LocalSocket> Listen(const std::string& path);
  // A socket connected to the listener at path, when that listener runs as this user and took
  // the connection within timeoutMs.
  static std::optional<LocalSocket> Connect(const std::string& path, int timeoutMs);

  // The next connection waiting on a listening socket, when its peer runs as this user; nothing
  // when none waits (the listener never blocks). Connections of other users are closed.
  std::optional<LocalSocket> Accept() const;

  // Writes all of bytes within timeoutMs; false on a failure or a peer gone.
  bool WriteAll(const std::string& bytes, int timeoutMs) const;
  // Reads what has arrived without waiting, appending it to into; false once the peer closed
  // the connection or it failed.
  bool ReadAvailable(std::string& into) const;
  // Reads up to and with the first newline within timeoutMs; nothing on a failure, the peer's
  // end or the deadline.
  std::optional<std::string> ReadLine(int timeoutMs) const;

  // The descriptor, to be watched for readiness; -1 for no socket.
  int Descriptor() const { return fd_; }

 private:
  LocalSocket(int fd, std::string boundPath) : fd_(fd), boundPath_(std::move(boundPath)) {}
  void Close();

  int fd_ = -1;
  // The path a listener made, removed when it closes.
  std::string boundPath_;
};

}  // namespace pentro
