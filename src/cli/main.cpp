// SPDX-License-Identifier: GPL-3.0-or-later
// pentrovane-cli: the calculator's engines for the terminal and for scripts.
#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <clocale>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <iostream>
#include <optional>
#include <string>
#include <string_view>

#include "base/Exceptions.h"
#include "base/FileLock.h"
#include "cli/CliOptions.h"
#include "cli/CliSession.h"
#include "cli/HistoryFile.h"
#include "cli/LineReader.h"
#include "cli/TerminalInput.h"

namespace {

// Set by Ctrl+C; the next poll of a long computation interrupts the line, and a line being
// typed is discarded.
volatile std::sig_atomic_t interrupted = 0;
// The number of SIGTERM or SIGHUP once one came: the program then ends as at the end of its
// input, the line being computed interrupted, the status file saved, with 128 + that number.
volatile std::sig_atomic_t endingSignal = 0;
// The file being read for lines (-1: none, as at the prompt, whose line editor returns when a
// signal interrupts its read), and /dev/null open in advance: the end of the program puts the
// one over the other, so that a read that has not begun yet meets the end of the input instead
// of waiting.
volatile std::sig_atomic_t linesFd = -1;
int nullFd = -1;
// While lines run, the end interrupts a computation; a load or a save goes on to its end.
volatile std::sig_atomic_t linesRunning = 0;

// How long --status waits for another program to give the status file up.
constexpr std::chrono::seconds kLockPatience(10);

void OnInterrupt(int) {
  interrupted = 1;
}

void OnEnd(int signal) {
  if (endingSignal == 0) endingSignal = signal;
  if (nullFd >= 0 && linesFd >= 0) ::dup2(nullFd, linesFd);
}

// Ctrl+C, SIGTERM and SIGHUP interrupt a read instead of restarting it, so that the line editor
// returns.
void CatchSignals() {
  nullFd = ::open("/dev/null", O_RDONLY | O_CLOEXEC);
  struct sigaction action {};
  sigemptyset(&action.sa_mask);
  action.sa_flags = 0;
  action.sa_handler = OnInterrupt;
  sigaction(SIGINT, &action, nullptr);
  action.sa_handler = OnEnd;
  sigaction(SIGTERM, &action, nullptr);
  sigaction(SIGHUP, &action, nullptr);
}

// The name standard input goes by in the places of its lines.
constexpr std::string_view kStdinName = "<stdin>";

// Runs the lines of the open file fd, named name in the reports of their failures; false when a
// line failed or the file could not be read to its end.
bool RunLines(pentro::CliSession& session, int fd, std::string_view name) {
  bool allSucceeded = true;
  std::string line;
  linesFd = fd;
  pentro::LineReader input(fd, pentro::kMaxInputLine, &endingSignal);
  for (std::size_t number = 1; endingSignal == 0 && input.Next(line); ++number) {
    const pentro::LinePlace place{name, number};
    interrupted = 0;
    if (input.Cut())
      allSucceeded = session.RefuseLongLine(line, place) && allSucceeded;
    else
      allSucceeded = session.RunLine(line, place) && allSucceeded;
    if (session.QuitRequested()) break;
  }
  linesFd = -1;
  if (session.QuitRequested()) return allSucceeded;
  if (input.Failure() != 0) {
    std::cout.flush();
    std::cerr << "pentrovane-cli: " << name << ": " << std::strerror(input.Failure()) << '\n';
    return false;
  }
  return allSucceeded;
}

// Runs the lines of the file of "-f FILE" ("-" standard input); false when one failed or the
// file could not be opened or read.
bool RunFile(pentro::CliSession& session, const std::string& path) {
  if (path == "-") return RunLines(session, STDIN_FILENO, kStdinName);
  const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) {
    std::cout.flush();
    std::cerr << "pentrovane-cli: " << path << ": " << std::strerror(errno) << '\n';
    return false;
  }
  const bool succeeded = RunLines(session, fd, path);
  ::close(fd);
  return succeeded;
}

// The session at a terminal: a prompt, line editing in the user's character set, completion and
// a history of the lines, kept in the history file unless told not to.
bool RunPrompt(pentro::CliSession& session, bool history) {
  // Only the character type follows the locale: numbers are always written with a point. A
  // locale of plain ASCII (none set, as in many containers) takes UTF-8, what terminals send.
  const char* ctype = std::setlocale(LC_CTYPE, "");
  if (ctype == nullptr || std::string_view(ctype) == "C" || std::string_view(ctype) == "POSIX")
    std::setlocale(LC_CTYPE, "C.UTF-8");
  std::optional<std::filesystem::path> historyFile;
  if (history)
    historyFile = pentro::HistoryPath(std::getenv("XDG_STATE_HOME"), std::getenv("HOME"));
  pentro::TerminalInput input(session.Calc().State(), historyFile);
  bool allSucceeded = true;
  while (endingSignal == 0) {
    std::cout << std::flush;
    const std::optional<std::string> line = input.ReadLine("> ");
    if (endingSignal != 0) break;
    if (!line) {
      // Ctrl+C at the prompt discards the line being typed, as shells do; Ctrl+D ends the
      // session on a line of its own, so that the shell's prompt starts on a fresh one.
      const bool discarded = interrupted != 0;
      interrupted = 0;
      std::cout << '\n';
      if (discarded) continue;
      break;
    }
    interrupted = 0;
    allSucceeded = session.RunLine(*line) && allSucceeded;
    std::cout << std::flush;
    if (session.QuitRequested()) break;
  }
  return allSucceeded;
}

}  // namespace

int main(int argc, char** argv) {
  std::ios::sync_with_stdio(false);
  const pentro::CliOptions options =
      pentro::ParseOptions({argv + 1, static_cast<std::size_t>(argc > 0 ? argc - 1 : 0)});
  switch (options.action) {
    case pentro::CliOptions::Action::Help:
      std::cout << pentro::kCliHelp;
      return 0;
    case pentro::CliOptions::Action::Version:
      std::cout << "pentrovane-cli " PENTRO_VERSION "\n";
      return 0;
    case pentro::CliOptions::Action::Unusable:
      std::cerr << "pentrovane-cli: " << options.problem
                << "\nusage: pentrovane-cli [OPTION ...] [--] [LINE ...] (--help tells more)\n";
      return 2;
    case pentro::CliOptions::Action::Run:
      break;
  }

  pentro::CliSession session(std::cout, std::cerr);
  if (options.format) session.SetFormat(*options.format);
  session.SetPrecise(options.precise);
  session.SetEcho(options.echo);
  session.SetQuiet(options.quiet);

  CatchSignals();
  // A file size limit makes a write fail with its message instead of ending the program.
  std::signal(SIGXFSZ, SIG_IGN);
  session.SetPoll([] {
    if (interrupted != 0 || (endingSignal != 0 && linesRunning != 0)) {
      interrupted = 0;
      throw pentro::SilentAbort();
    }
  });
  // The status file is this run's alone: another program working on it is waited for, and
  // after that nothing is computed, loaded or saved.
  std::optional<pentro::FileLock> statusLock;
  if (options.statusFile) {
    statusLock = pentro::FileLock::Take(*options.statusFile, kLockPatience,
                                        [] { return endingSignal != 0 || interrupted != 0; });
    if (endingSignal != 0) return 128 + endingSignal;
    if (!statusLock) {
      std::cerr << "pentrovane-cli: " << *options.statusFile
                << ": the status file is in use by another program";
      // Ctrl+C stops the wait early.
      if (interrupted == 0) std::cerr << " (waited " << kLockPatience.count() << " seconds)";
      std::cerr << '\n';
      return 1;
    }
  }
  if (options.statusFile) session.SetOwnStatusFile(*options.statusFile);
  bool allSucceeded = true;
  if (options.statusFile) allSucceeded = session.LoadStatusFile(*options.statusFile);
  // An angle option given with a status file overrides the file's angle mode.
  if (options.angleMode)
    session.Calc().State().angleMode = static_cast<std::uint8_t>(*options.angleMode);

  // A signal that came while the status file was loaded lets no line run.
  linesRunning = 1;
  if (!options.inputs.empty()) {
    for (const pentro::CliInput& input : options.inputs) {
      if (endingSignal != 0) break;
      interrupted = 0;
      const bool succeeded = input.kind == pentro::CliInput::Kind::File
                                 ? RunFile(session, input.text)
                                 : session.RunLine(input.text);
      allSucceeded = succeeded && allSucceeded;
      if (session.QuitRequested()) break;
    }
  } else if (isatty(STDIN_FILENO) != 0) {
    allSucceeded = RunPrompt(session, options.history) && allSucceeded;
  } else {
    allSucceeded = RunLines(session, STDIN_FILENO, kStdinName) && allSucceeded;
  }
  linesRunning = 0;
  // A file that could not be read is kept beside the new one rather than lost.
  if (options.statusFile)
    allSucceeded = session.SaveStatusFile(*options.statusFile) && allSucceeded;
  std::cout.flush();
  if (endingSignal != 0) return 128 + endingSignal;
  return allSucceeded ? 0 : 1;
}
