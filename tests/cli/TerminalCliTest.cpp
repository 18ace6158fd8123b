// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>
#include <poll.h>
#include <pty.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <initializer_list>
#include <string>
#include <vector>

#include "cli/HistoryFile.h"

// pentrovane-cli at a terminal: a pseudo-terminal stands for the user's, in a UTF-8 locale.
namespace {

// The folder of this test program's history files, in place of the user's.
std::string StateHome() {
  return ::testing::TempDir() + "pentro_state_" + std::to_string(getpid());
}

class Terminal {
 public:
  // A terminal whose user's locale is LANG (nullptr: none set), running pentrovane-cli with
  // options, its history kept under stateHome.
  explicit Terminal(std::initializer_list<const char*> options, const char* lang = "C.UTF-8",
                    const std::string& stateHome = StateHome()) {
    std::vector<const char*> argv{PENTRO_CLI_PATH};
    argv.insert(argv.end(), options.begin(), options.end());
    argv.push_back(nullptr);
    pid_ = forkpty(&fd_, nullptr, nullptr, nullptr);
    if (pid_ == 0) {
      if (lang != nullptr)
        setenv("LANG", lang, 1);
      else
        unsetenv("LANG");
      unsetenv("LC_ALL");
      unsetenv("LC_CTYPE");
      setenv("TERM", "vt100", 1);
      setenv("XDG_STATE_HOME", stateHome.c_str(), 1);
      execv(PENTRO_CLI_PATH, const_cast<char* const*>(argv.data()));
      _exit(127);
    }
  }
  ~Terminal() {
    if (pid_ > 0) {
      kill(pid_, SIGKILL);
      waitpid(pid_, nullptr, 0);
    }
    if (fd_ >= 0) close(fd_);
  }
  Terminal(const Terminal&) = delete;
  Terminal& operator=(const Terminal&) = delete;

  bool Started() const { return pid_ > 0; }

  // Types text and collects what the terminal shows until the next prompt ("> ") appears.
  std::string Type(const std::string& text) {
    if (!text.empty() && write(fd_, text.data(), text.size()) < 0) return {};
    return UntilPrompt();
  }

  std::string UntilPrompt() {
    std::string shown;
    const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (std::chrono::steady_clock::now() < end) {
      pollfd p{fd_, POLLIN, 0};
      if (poll(&p, 1, 100) <= 0) continue;
      char buf[512];
      const ssize_t n = read(fd_, buf, sizeof buf);
      if (n <= 0) break;
      shown.append(buf, static_cast<std::size_t>(n));
      if (shown.size() >= 2 && shown.ends_with("> ")) break;
    }
    return shown;
  }

  // What the terminal showed while EndOfInput ended the session.
  const std::string& LastShown() const { return lastShown_; }

  // Ends the session with Ctrl+D on an empty line and returns its exit status; -1 when the
  // program has not ended within 10 s (it is then killed, so that no test waits for ever).
  int EndOfInput() {
    lastShown_.clear();
    const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    auto next = std::chrono::steady_clock::now();
    int status = 0;
    while (std::chrono::steady_clock::now() < end) {
      // Ctrl+U empties a line that still holds something, where Ctrl+D would delete a character.
      if (std::chrono::steady_clock::now() >= next) {
        if (write(fd_, "\x15\x04", 2) < 0) break;
        next += std::chrono::seconds(2);
      }
      const bool ended = waitpid(pid_, &status, WNOHANG) == pid_;
      // Keep the terminal flowing, and what it shows. Once the program has ended, what it
      // wrote last can still be read, and then the reads fail.
      pollfd p{fd_, POLLIN, 0};
      char buf[512];
      ssize_t n = 0;
      while (poll(&p, 1, ended ? 0 : 20) > 0 && (n = read(fd_, buf, sizeof buf)) > 0)
        lastShown_.append(buf, static_cast<std::size_t>(n));
      if (ended) {
        pid_ = -1;
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
      }
      usleep(20000);
    }
    return -1;
  }

 private:
  int fd_ = -1;
  pid_t pid_ = -1;
  std::string lastShown_;
};

bool Shows(const std::string& shown, const std::string& text) {
  return shown.find(text) != std::string::npos;
}

TEST(TerminalCli, GlyphsTypedAtThePromptReachTheCalculator) {
  // A UTF-8 locale, and none at all, where the terminal's UTF-8 is taken.
  for (const char* lang : {"C.UTF-8", static_cast<const char*>(nullptr)}) {
    Terminal t({"--deg"}, lang);
    ASSERT_TRUE(t.Started());
    t.UntilPrompt();
    struct Case {
      const char* typed;
      const char* shown;
    };
    const Case cases[] = {
        {"30\u2032\r", "\r\n0.5\r\n"},  // 30 minutes of arc are half a degree
        {"2\u00B73\r", "\r\n6\r\n"},    // a dot between numbers is a product
        // mpmath: pi^2 = 9.86960440108935861883...
        {"\u03C0\u00B2\r", "\r\n9.869604401089359\r\n"},
    };
    for (const Case& c : cases)
      EXPECT_TRUE(Shows(t.Type(c.typed), c.shown)) << c.typed << (lang ? lang : " without LANG");
    EXPECT_EQ(t.EndOfInput(), 0);
  }
}

TEST(TerminalCli, TabCompletesNamesAndCtrlCDiscardsTheLineBeingTyped) {
  Terminal t({"--deg"});
  ASSERT_TRUE(t.Started());
  t.UntilPrompt();
  EXPECT_TRUE(Shows(t.Type("asi\t1\r"), "\r\n90\r\n"));  // "asin "
  t.Type(":def pqrs t+1\r");
  EXPECT_TRUE(Shows(t.Type("pqr\t(2)\r"), "\r\n3\r\n"));  // a user function
  EXPECT_TRUE(Shows(t.Type("A = 4\r"), "A = 4"));
  EXPECT_TRUE(Shows(t.Type("sqr \t4\r"), "\r\n2\r\n"));  // no name, no file names: nothing
  EXPECT_TRUE(Shows(t.Type("sqr \tA\r"), "\r\n2\r\n"));
  // Ctrl+C discards "123" and the session goes on.
  t.Type("123\x03");
  const std::string after = t.Type("7\r");
  EXPECT_TRUE(Shows(after, "\r\n7\r\n")) << after;
  EXPECT_FALSE(Shows(after, "1237"));
  EXPECT_EQ(t.EndOfInput(), 0);
}

// Up recalls the lines of earlier sessions, kept in the history file under XDG_STATE_HOME,
// the oldest dropped beyond 1000; --no-history neither reads nor writes it.
TEST(TerminalCli, TheHistoryOfTheLinesIsKeptFromSessionToSession) {
  const std::string home = StateHome() + "_kept";
  std::filesystem::remove_all(home);
  const std::filesystem::path file = std::filesystem::path(home) / "pentrovane" / "history";
  {
    Terminal t({}, "C.UTF-8", home);
    ASSERT_TRUE(t.Started());
    t.UntilPrompt();
    t.Type("A = 6\r");
    t.Type("\u03C0\u00B2\r");
    EXPECT_EQ(t.EndOfInput(), 0);
  }
  EXPECT_EQ(pentro::LoadHistory(file), (std::vector<std::string>{"A = 6", "\u03C0\u00B2"}));
  EXPECT_EQ(std::filesystem::status(file).permissions() & std::filesystem::perms::all,
            std::filesystem::perms::owner_read | std::filesystem::perms::owner_write);
  {
    Terminal t({}, "C.UTF-8", home);
    t.UntilPrompt();
    // Up twice: the first line of the session before.
    EXPECT_TRUE(Shows(t.Type("\x1b[A\x1b[A\r"), "A = 6\r\n"));
    EXPECT_EQ(t.EndOfInput(), 0);
  }
  EXPECT_EQ(pentro::LoadHistory(file).size(), 3u);
  {
    Terminal t({"--no-history"}, "C.UTF-8", home);
    t.UntilPrompt();
    // Nothing to recall: Up leaves the line empty, and an empty line is no line.
    const std::string shown = t.Type("\x1b[A\r7\r");
    EXPECT_FALSE(Shows(shown, "A = 6")) << shown;
    EXPECT_EQ(t.EndOfInput(), 0);
  }
  EXPECT_EQ(pentro::LoadHistory(file).size(), 3u);
  std::filesystem::remove_all(home);
}

TEST(TerminalCli, AHistoryThatCannotBeWrittenLeavesTheSessionAsItWas) {
  // The history's folder is a file: it can be neither read nor written.
  const std::string home = StateHome() + "_blocked";
  std::filesystem::remove_all(home);
  std::filesystem::create_directories(home);
  std::ofstream(home + "/pentrovane") << "not a folder\n";
  Terminal t({}, "C.UTF-8", home);
  t.UntilPrompt();
  const std::string first = t.Type("2+2\r");
  EXPECT_TRUE(Shows(first, "\r\n4\r\n")) << first;
  EXPECT_TRUE(Shows(first, "the history cannot be kept in")) << first;
  // Told once; the session goes on.
  const std::string second = t.Type("3+3\r");
  EXPECT_TRUE(Shows(second, "\r\n6\r\n")) << second;
  EXPECT_FALSE(Shows(second, "history")) << second;
  EXPECT_EQ(t.EndOfInput(), 0);
  std::filesystem::remove_all(home);
}

TEST(TerminalCli, CtrlDEndsTheSessionOnALineOfItsOwn) {
  Terminal t({"--no-history"});
  t.UntilPrompt();
  t.Type("1\r");
  EXPECT_EQ(t.EndOfInput(), 0);
  EXPECT_TRUE(t.LastShown().ends_with("\r\n")) << t.LastShown();
}

}  // namespace
