// SPDX-License-Identifier: GPL-3.0-or-later
#include <fcntl.h>
#include <gtest/gtest.h>
#include <poll.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "CliRunner.h"
#include "base/FileLock.h"
#include "../support/TempDirFixture.h"

// pentrovane-cli's --status among other programs: the file has one owner at a time, and the ends
// that signals bring save it as the end of the input does.
namespace {

using Clock = std::chrono::steady_clock;
// Far beyond what any step takes on a busy machine; a test waits this long only when it fails.
constexpr auto kDeadline = std::chrono::seconds(30);

// pentrovane-cli running with its standard input and output on pipes.
class RunningCli {
 public:
  explicit RunningCli(const std::vector<std::string>& args) {
    int in[2];
    int out[2];
    // Not inherited by the next program a test starts, which would keep this one's input open.
    if (::pipe2(in, O_CLOEXEC) != 0 || ::pipe2(out, O_CLOEXEC) != 0) return;
    pid_ = ::fork();
    if (pid_ == 0) {
      ::dup2(in[0], STDIN_FILENO);
      ::dup2(out[1], STDOUT_FILENO);
      ::close(in[1]);
      ::close(out[0]);
      std::vector<char*> argv{const_cast<char*>(PENTRO_CLI_PATH)};
      for (const std::string& a : args)
        argv.push_back(const_cast<char*>(a.c_str()));
      argv.push_back(nullptr);
      ::execv(PENTRO_CLI_PATH, argv.data());
      ::_exit(127);
    }
    ::close(in[0]);
    ::close(out[1]);
    in_ = in[1];
    out_ = out[0];
  }
  ~RunningCli() {
    CloseInput();
    if (pid_ > 0 && !status_) {
      ::kill(pid_, SIGKILL);
      ::waitpid(pid_, nullptr, 0);
    }
    if (out_ >= 0) ::close(out_);
  }
  RunningCli(const RunningCli&) = delete;
  RunningCli& operator=(const RunningCli&) = delete;

  void Type(const std::string& text) {
    ASSERT_EQ(::write(in_, text.data(), text.size()), static_cast<ssize_t>(text.size()));
  }
  // Ends the input, as Ctrl+D or the end of a script does.
  void CloseInput() {
    if (in_ >= 0) ::close(in_);
    in_ = -1;
  }
  // What it printed, read until text appears (or the deadline passes).
  std::string OutputUntil(const std::string& text) {
    const auto end = Clock::now() + kDeadline;
    while (shown_.find(text) == std::string::npos && Clock::now() < end) {
      pollfd p{out_, POLLIN, 0};
      if (::poll(&p, 1, 100) <= 0) continue;
      char buf[512];
      const ssize_t n = ::read(out_, buf, sizeof buf);
      if (n <= 0) break;
      shown_.append(buf, static_cast<std::size_t>(n));
    }
    return shown_;
  }
  // Runs a line and waits until it has run: a save of the state beside the status file shows it
  // (what it prints waits in its buffer until it ends).
  void Run(const std::string& line, const std::filesystem::path& folder) {
    static int marks = 0;
    const std::filesystem::path mark = folder / ("mark" + std::to_string(++marks) + ".pnv");
    Type(line + "\n:save " + mark.string() + "\n");
    const auto end = Clock::now() + kDeadline;
    while (!std::filesystem::exists(mark) && Clock::now() < end)
      ::poll(nullptr, 0, 20);
    ASSERT_TRUE(std::filesystem::exists(mark)) << line;
  }
  // Waits until the program catches signal (its handlers are in place).
  void AwaitCatching(int signal) const {
    const auto end = Clock::now() + kDeadline;
    const std::string status = "/proc/" + std::to_string(pid_) + "/status";
    while (Clock::now() < end) {
      const std::string text = cli_test::ReadFile(status);
      const std::size_t at = text.find("SigCgt:");
      if (at != std::string::npos &&
          ((std::stoull(text.substr(at + 7), nullptr, 16) >> (signal - 1)) & 1) != 0)
        return;
      ::poll(nullptr, 0, 20);
    }
    ADD_FAILURE() << "the program never caught signal " << signal;
  }
  void Signal(int signal) const { ::kill(pid_, signal); }
  // The exit status; -1 when it did not end by the deadline or ended by a signal.
  int Wait() {
    const auto end = Clock::now() + kDeadline;
    while (!status_ && Clock::now() < end) {
      int raw = 0;
      if (::waitpid(pid_, &raw, WNOHANG) == pid_)
        status_ = raw;
      else
        ::poll(nullptr, 0, 20);
    }
    return status_ && WIFEXITED(*status_) ? WEXITSTATUS(*status_) : -1;
  }

 private:
  pid_t pid_ = -1;
  int in_ = -1;
  int out_ = -1;
  std::string shown_;
  std::optional<int> status_;
};

class StatusLockCli : public pentro::TempDirFixture {
 protected:
  StatusLockCli() : TempDirFixture("pentro_lockcli_") {}
  std::string File() const { return (dir_ / "work.pnv").string(); }
};

TEST_F(StatusLockCli, ASecondRunWaitsForTheFirstAndBothWorksAreKept) {
  RunningCli first({"--status", File()});
  first.Run("A = 111", dir_);
  // The first holds the file now; the second starts on it and can only wait.
  RunningCli second({"--status", File(), "B = 222", "A + B"});
  first.Type("C = 333\n");
  first.CloseInput();
  EXPECT_EQ(first.Wait(), 0);
  EXPECT_EQ(second.Wait(), 0);
  // The second computed on the first's saved work, and saved both.
  EXPECT_EQ(second.OutputUntil("333"), "B = 222\n333\n");
  const cli_test::CliRun after = cli_test::Cli("--status " + File() + " --quiet A B C");
  EXPECT_EQ(after.out, "111\n222\n333\n");
  EXPECT_FALSE(std::filesystem::exists(pentro::FileLock::LockFileOf(File())));
}

TEST_F(StatusLockCli, ARunOnAFileHeldTooLongFailsBeforeComputingAndWritesNothing) {
  RunningCli first({"--status", File()});
  first.Run("A = 111", dir_);
  const auto started = Clock::now();
  const cli_test::CliRun second = cli_test::Cli("--status " + File() + " 'B = 222'");
  EXPECT_GE(Clock::now() - started, std::chrono::seconds(10));
  EXPECT_EQ(second.status, 1);
  EXPECT_EQ(second.out, "");
  EXPECT_EQ(second.err, "pentrovane-cli: " + File() +
                            ": the status file is in use by another program (waited 10 seconds)\n");
  EXPECT_FALSE(std::filesystem::exists(File()));
  first.CloseInput();
  EXPECT_EQ(first.Wait(), 0);
  const cli_test::CliRun after = cli_test::Cli("--status " + File() + " --quiet A B");
  EXPECT_EQ(after.out, "111\n");
  EXPECT_EQ(after.status, 1);  // B was never defined
}

TEST_F(StatusLockCli, LoadAndSaveOfAFileAnotherProgramHoldsAreRefusedAndTheRunsOwnFileWorks) {
  RunningCli first({"--status", File()});
  first.Run("A = 111", dir_);
  const std::string refused =
      "pentrovane-cli: " + File() + ": the status file is in use by another program\n";
  for (const std::string command : {":load ", ":save "}) {
    SCOPED_TRACE(command);
    const cli_test::CliRun other = cli_test::Cli("'A = 5' '" + command + File() + "' A");
    EXPECT_EQ(other.status, 1);
    EXPECT_EQ(other.err, refused);
    // The refused load left the run's own state alone.
    EXPECT_EQ(other.out, "A = 5\n5\n");
  }
  // The run that holds the file saves and loads it again through the commands.
  first.Type("A = 222\n:save " + File() + "\nA = 333\n:load " + File() + "\nA\n");
  first.CloseInput();
  EXPECT_EQ(first.Wait(), 0);
  EXPECT_NE(first.OutputUntil("A = 222\nA = 333\n222\n").find("A = 222\nA = 333\n222\n"),
            std::string::npos);
  // Nothing of the refused runs reached the file, and no lock file is left.
  EXPECT_EQ(cli_test::Cli("--status " + File() + " --quiet A").out, "222\n");
  EXPECT_FALSE(std::filesystem::exists(pentro::FileLock::LockFileOf(File())));
}

TEST_F(StatusLockCli, SigtermAndSighupSaveTheWorkAndEndWithTheirStatus) {
  struct Case {
    int signal;
    int status;
  };
  for (const Case c : {Case{SIGTERM, 143}, Case{SIGHUP, 129}}) {
    SCOPED_TRACE(c.signal);
    std::filesystem::remove(File());
    RunningCli cli({"--status", File()});
    cli.Run("A = 111", dir_);
    // The input stays open: only the signal ends the program.
    cli.Signal(c.signal);
    EXPECT_EQ(cli.Wait(), c.status);
    const cli_test::CliRun after = cli_test::Cli("--status " + File() + " --quiet A");
    EXPECT_EQ(after.out, "111\n");
    EXPECT_FALSE(std::filesystem::exists(pentro::FileLock::LockFileOf(File())));
  }
}

TEST_F(StatusLockCli, SigtermInterruptsALongComputationRunsNoFurtherLineAndSaves) {
  RunningCli cli({"--status", File()});
  cli.Run("A = 111", dir_);
  // Summing far beyond any deadline, then a line that must not run.
  cli.Type("t\n:sum 1 1e15 1\nB = 222\n");
  cli.Signal(SIGTERM);
  EXPECT_EQ(cli.Wait(), 143);
  const cli_test::CliRun after = cli_test::Cli("--status " + File() + " --quiet A B");
  EXPECT_EQ(after.out, "111\n");
  EXPECT_NE(after.err.find("Undefined variable"), std::string::npos);
}

TEST_F(StatusLockCli, SigtermDuringAWaitForTheFileEndsWithoutTouchingIt) {
  RunningCli first({"--status", File()});
  first.Run("A = 111", dir_);
  RunningCli second({"--status", File(), "B = 222"});
  // Its handlers are set before it asks for the file, which it cannot get: it is waiting.
  second.AwaitCatching(SIGTERM);
  second.Signal(SIGTERM);
  EXPECT_EQ(second.Wait(), 143);
  first.CloseInput();
  EXPECT_EQ(first.Wait(), 0);
  EXPECT_EQ(cli_test::Cli("--status " + File() + " --quiet A").out, "111\n");
}

}  // namespace
