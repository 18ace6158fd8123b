// SPDX-License-Identifier: GPL-3.0-or-later
#include <fcntl.h>
#include <gtest/gtest.h>
#include <poll.h>
#include <sys/types.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <csignal>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>

namespace {

using Clock = std::chrono::steady_clock;
using namespace std::chrono_literals;

// pentrovane-cli as a running process: its standard input a pipe the test writes to, its
// standard output and error pipes the test reads as they come.
class CliProcess {
 public:
  CliProcess() {
    int in[2], out[2], err[2];
    if (pipe2(in, O_CLOEXEC) != 0 || pipe2(out, O_CLOEXEC) != 0 || pipe2(err, O_CLOEXEC) != 0)
      return;
    pid_ = fork();
    if (pid_ == 0) {
      dup2(in[0], STDIN_FILENO);
      dup2(out[1], STDOUT_FILENO);
      dup2(err[1], STDERR_FILENO);
      execl(PENTRO_CLI_PATH, PENTRO_CLI_PATH, static_cast<char*>(nullptr));
      _exit(127);
    }
    close(in[0]);
    close(out[1]);
    close(err[1]);
    input_ = in[1];
    output_[0] = out[0];
    output_[1] = err[0];
    for (int fd : output_)
      fcntl(fd, F_SETFL, fcntl(fd, F_GETFL) | O_NONBLOCK);
  }
  CliProcess(const CliProcess&) = delete;
  CliProcess& operator=(const CliProcess&) = delete;
  ~CliProcess() {
    CloseInput();
    if (pid_ > 0 && !status_) {
      kill(pid_, SIGKILL);
      waitpid(pid_, nullptr, 0);
    }
    for (int fd : output_)
      if (fd >= 0) close(fd);
  }

  bool Started() const { return pid_ > 0; }
  pid_t Pid() const { return pid_; }
  const std::string& Out() const { return text_[0]; }
  const std::string& Err() const { return text_[1]; }

  void Write(const std::string& text) {
    std::size_t done = 0;
    while (done < text.size()) {
      const ssize_t n = write(input_, text.data() + done, text.size() - done);
      if (n < 0 && errno == EINTR) continue;
      if (n <= 0) return;
      done += static_cast<std::size_t>(n);
    }
  }
  void CloseInput() {
    if (input_ >= 0) close(input_);
    input_ = -1;
  }

  // The processor time the program has used so far, in clock ticks.
  long CpuTicks() const {
    std::ifstream in("/proc/" + std::to_string(pid_) + "/stat");
    std::stringstream s;
    s << in.rdbuf();
    const std::string stat = s.str();
    // After the command name in parentheses: state, then fields 4..13, then utime and stime.
    const std::size_t end = stat.rfind(')');
    if (end == std::string::npos) return -1;
    std::istringstream fields(stat.substr(end + 1));
    std::string field;
    for (int i = 3; i <= 13; ++i)
      fields >> field;
    long user = 0, system = 0;
    fields >> user >> system;
    return user + system;
  }

  // Waits until done() holds, reading what the program writes, or until the deadline; false then.
  template <class Done>
  bool WaitFor(Done&& done, Clock::duration deadline) {
    const Clock::time_point end = Clock::now() + deadline;
    while (!done()) {
      if (Clock::now() >= end) return false;
      ReadSome(10ms);
    }
    return true;
  }

  // Waits for the program to end; its exit status, none when it did not end by the deadline or
  // ended by a signal.
  std::optional<int> WaitForExit(Clock::duration deadline) {
    int raw = 0;
    const bool ended = WaitFor(
        [&] {
          if (!status_ && waitpid(pid_, &raw, WNOHANG) == pid_) status_ = raw;
          return status_.has_value();
        },
        deadline);
    // What is left in the pipes.
    while (ReadSome(0ms)) {
    }
    if (!ended || !WIFEXITED(*status_)) return std::nullopt;
    return WEXITSTATUS(*status_);
  }

 private:
  // Reads what is there or comes within wait; true when something was read.
  bool ReadSome(std::chrono::milliseconds wait) {
    // A pipe at its end is closed, and poll passes over it from then on.
    pollfd fds[2] = {{output_[0], POLLIN, 0}, {output_[1], POLLIN, 0}};
    if (poll(fds, 2, static_cast<int>(wait.count())) <= 0) return false;
    bool read = false;
    char buffer[4096];
    for (int k = 0; k < 2; ++k) {
      if (output_[k] < 0 || (fds[k].revents & (POLLIN | POLLHUP | POLLERR)) == 0) continue;
      const ssize_t n = ::read(output_[k], buffer, sizeof buffer);
      if (n > 0) {
        text_[k].append(buffer, static_cast<std::size_t>(n));
        read = true;
      } else if (n == 0 || (errno != EINTR && errno != EAGAIN)) {
        close(output_[k]);
        output_[k] = -1;
      }
    }
    return read;
  }

  pid_t pid_ = -1;
  int input_ = -1;
  int output_[2] = {-1, -1};
  std::string text_[2];
  std::optional<int> status_;
};

int Count(const std::string& text, const std::string& part) {
  int n = 0;
  for (std::size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1))
    ++n;
  return n;
}

std::string ChainName(int k) {
  return std::string("f") + static_cast<char>('a' + k);
}

TEST(InterruptCli, ALineOfNestedFunctionsEndsAtCtrlCAtEveryDepth) {
  CliProcess cli;
  ASSERT_TRUE(cli.Started());
  // fa(t) = t^2+1, and each next function the one before called ten times, up to fl.
  std::string definitions = ":def fa t^2+1\n";
  for (int k = 1; k < 12; ++k) {
    definitions += ":def " + ChainName(k) + " " + ChainName(k - 1) + "(t)";
    for (int i = 1; i < 10; ++i)
      definitions += "+" + ChainName(k - 1) + "(t)";
    definitions += "\n";
  }
  cli.Write(definitions);
  for (int depth = 8; depth <= 12; ++depth) {
    // Ten calls of the outer function, so that even eight levels take far longer than the wait
    // for the line to run; a result line after it shows that the next line runs.
    std::string line = ChainName(depth - 1) + "(2)";
    for (int x = 3; x <= 11; ++x)
      line += "+" + ChainName(depth - 1) + "(" + std::to_string(x) + ")";
    const long idle = cli.CpuTicks();
    cli.Write(line + "\n1+" + std::to_string(depth) + "\n");
    // Running: it has computed for a fifth of a second since it read the line (reading a line
    // takes microseconds, and Ctrl+C before the line starts would be the prompt's).
    const long ticks = sysconf(_SC_CLK_TCK) / 5;
    ASSERT_TRUE(cli.WaitFor([&] { return cli.CpuTicks() >= idle + ticks; }, 60s))
        << "depth " << depth << " did not start: " << cli.Err();
    const int before = Count(cli.Err(), "Interrupted\n");
    kill(cli.Pid(), SIGINT);
    // The line polls every fraction of a millisecond: five seconds leave a busy machine room.
    EXPECT_TRUE(cli.WaitFor([&] { return Count(cli.Err(), "Interrupted\n") > before; }, 5s))
        << "depth " << depth << " not interrupted: " << cli.Err();
  }
  cli.CloseInput();
  const std::optional<int> status = cli.WaitForExit(5s);
  // The interrupted lines failed and printed nothing; every line after them ran.
  EXPECT_EQ(status, 1);
  EXPECT_EQ(cli.Out(), "9\n10\n11\n12\n13\n");
  // Each interrupted line is named by its place in standard input (the twelve definitions, then
  // a computed and a result line per depth).
  EXPECT_EQ(cli.Err(),
            "<stdin>:13: Interrupted\n<stdin>:15: Interrupted\n<stdin>:17: Interrupted\n"
            "<stdin>:19: Interrupted\n<stdin>:21: Interrupted\n");
}

}  // namespace
