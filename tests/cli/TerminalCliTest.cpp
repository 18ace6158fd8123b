#include <gtest/gtest.h>
#include <poll.h>
#include <pty.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <cstdlib>
#include <string>

// pentrovane-cli at a terminal: a pseudo-terminal stands for the user's, in a UTF-8 locale.
namespace {

class Terminal {
 public:
  // A terminal whose user's locale is LANG (nullptr: none set).
  explicit Terminal(const char* option, const char* lang = "C.UTF-8") {
    pid_ = forkpty(&fd_, nullptr, nullptr, nullptr);
    if (pid_ == 0) {
      if (lang != nullptr)
        setenv("LANG", lang, 1);
      else
        unsetenv("LANG");
      unsetenv("LC_ALL");
      unsetenv("LC_CTYPE");
      setenv("TERM", "vt100", 1);
      execl(PENTRO_CLI_PATH, PENTRO_CLI_PATH, option, static_cast<char*>(nullptr));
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

  // Ends the session with Ctrl+D on an empty line and returns its exit status; -1 when the
  // program has not ended within 10 s (it is then killed, so that no test waits for ever).
  int EndOfInput() {
    const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    auto next = std::chrono::steady_clock::now();
    int status = 0;
    while (std::chrono::steady_clock::now() < end) {
      // Ctrl+U empties a line that still holds something, where Ctrl+D would delete a character.
      if (std::chrono::steady_clock::now() >= next) {
        if (write(fd_, "\x15\x04", 2) < 0) break;
        next += std::chrono::seconds(2);
      }
      if (waitpid(pid_, &status, WNOHANG) == pid_) {
        pid_ = -1;
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
      }
      // What the program shows meanwhile is not read by anyone: keep the terminal flowing. Once
      // the program has ended, the terminal reads fail until it is reaped.
      pollfd p{fd_, POLLIN, 0};
      char buf[512];
      if (poll(&p, 1, 20) <= 0 || read(fd_, buf, sizeof buf) < 0) usleep(20000);
    }
    return -1;
  }

 private:
  int fd_ = -1;
  pid_t pid_ = -1;
};

bool Shows(const std::string& shown, const std::string& text) {
  return shown.find(text) != std::string::npos;
}

TEST(TerminalCli, GlyphsTypedAtThePromptReachTheCalculator) {
  // A UTF-8 locale, and none at all, where the terminal's UTF-8 is taken.
  for (const char* lang : {"C.UTF-8", static_cast<const char*>(nullptr)}) {
    Terminal t("--deg", lang);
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
  Terminal t("--deg");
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

}  // namespace
