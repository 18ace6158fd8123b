// pentrovane-cli: the calculator's engines for the terminal and for scripts.
#include <unistd.h>

#include <clocale>
#include <csignal>
#include <iostream>
#include <optional>
#include <string>
#include <string_view>

#include "base/Exceptions.h"
#include "cli/CliOptions.h"
#include "cli/CliSession.h"
#include "cli/LineReader.h"
#include "cli/TerminalInput.h"

namespace {

// Set by Ctrl+C; the next poll of a long computation interrupts the line, and a line being
// typed is discarded.
volatile std::sig_atomic_t interrupted = 0;

void OnInterrupt(int) {
  interrupted = 1;
}

// Ctrl+C interrupts a read instead of restarting it, so that the line editor returns.
void CatchInterrupt() {
  struct sigaction action {};
  action.sa_handler = OnInterrupt;
  sigemptyset(&action.sa_mask);
  action.sa_flags = 0;
  sigaction(SIGINT, &action, nullptr);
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

  CatchInterrupt();
  // A file size limit makes a write fail with its message instead of ending the program.
  std::signal(SIGXFSZ, SIG_IGN);
  session.SetPoll([] {
    if (interrupted != 0) {
      interrupted = 0;
      throw pentro::SilentAbort();
    }
  });
  bool allSucceeded = true;
  if (options.statusFile) allSucceeded = session.LoadStatusFile(*options.statusFile);
  // An angle option given with a status file overrides the file's angle mode.
  if (options.angleMode)
    session.Calc().State().angleMode = static_cast<std::uint8_t>(*options.angleMode);

  if (!options.lines.empty()) {
    for (const std::string& line : options.lines) {
      allSucceeded = session.RunLine(line) && allSucceeded;
      if (session.QuitRequested()) break;
    }
  } else if (isatty(STDIN_FILENO) != 0) {
    // A terminal gets a prompt, line editing in the user's character set, completion and a
    // history of the session's lines. Only the character type follows the locale: numbers are
    // always written with a point.
    // A locale of plain ASCII (none set, as in many containers) takes UTF-8, what terminals send.
    const char* ctype = std::setlocale(LC_CTYPE, "");
    if (ctype == nullptr || std::string_view(ctype) == "C" || std::string_view(ctype) == "POSIX")
      std::setlocale(LC_CTYPE, "C.UTF-8");
    pentro::TerminalInput input(session.Calc().State());
    while (true) {
      std::cout << std::flush;
      const std::optional<std::string> line = input.ReadLine("> ");
      if (!line) {
        // Ctrl+C at the prompt discards the line being typed, as shells do.
        if (interrupted == 0) break;
        interrupted = 0;
        std::cout << '\n';
        continue;
      }
      interrupted = 0;
      allSucceeded = session.RunLine(*line) && allSucceeded;
      std::cout << std::flush;
      if (session.QuitRequested()) break;
    }
  } else {
    std::string line;
    pentro::LineReader input(STDIN_FILENO);
    while (input.Next(line)) {
      if (input.Cut()) {
        allSucceeded = session.RefuseLongLine(line) && allSucceeded;
        continue;
      }
      interrupted = 0;
      allSucceeded = session.RunLine(line) && allSucceeded;
      if (session.QuitRequested()) break;
    }
  }
  // A file that could not be read is kept beside the new one rather than lost.
  if (options.statusFile)
    allSucceeded = session.SaveStatusFile(*options.statusFile) && allSucceeded;
  std::cout.flush();
  return allSucceeded ? 0 : 1;
}
