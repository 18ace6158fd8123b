// pentrovane-cli: the calculator's engines for the terminal and for scripts.
#include <editline/readline.h>
#include <unistd.h>

#include <csignal>
#include <cstdlib>
#include <iostream>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/Exceptions.h"
#include "cli/CliSession.h"
#include "cli/LineReader.h"

namespace {

// Set by Ctrl+C; the next poll of a long computation interrupts the line.
volatile std::sig_atomic_t interrupted = 0;

void OnInterrupt(int) {
  interrupted = 1;
}

constexpr std::string_view kUsage =
    "usage: pentrovane-cli [--deg | --rad] [--format KIND[:DIGITS]] [--precise] [--echo] "
    "[--status FILE] [LINE ...]\n";

}  // namespace

int main(int argc, char** argv) {
  std::ios::sync_with_stdio(false);
  pentro::CliSession session(std::cout, std::cerr);
  std::vector<std::string> lines;
  std::optional<std::string> statusFile;
  std::optional<int> angleMode;
  bool optionsDone = false;
  for (int i = 1; i < argc; ++i) {
    const std::string_view arg = argv[i];
    if (optionsDone || arg.size() < 2 || arg.substr(0, 2) != "--") {
      lines.emplace_back(arg);
    } else if (arg == "--") {
      optionsDone = true;
    } else if (arg == "--deg") {
      angleMode = 1;
    } else if (arg == "--rad") {
      angleMode = 0;
    } else if (arg == "--status") {
      if (i + 1 >= argc) {
        std::cerr << kUsage;
        return 2;
      }
      statusFile = argv[++i];
    } else if (arg == "--precise") {
      session.SetPrecise(true);
    } else if (arg == "--echo") {
      session.SetEcho(true);
    } else if (arg == "--format" || arg.substr(0, 9) == "--format=") {
      std::string_view value;
      if (arg == "--format") {
        if (i + 1 >= argc) {
          std::cerr << kUsage;
          return 2;
        }
        value = argv[++i];
      } else {
        value = arg.substr(9);
      }
      const auto format = pentro::ParseFormat(value, {});
      if (!format) {
        std::cerr << "pentrovane-cli: unknown format " << value << '\n' << kUsage;
        return 2;
      }
      session.SetFormat(*format);
    } else if (arg == "--help") {
      std::cout << kUsage;
      return 0;
    } else {
      std::cerr << "pentrovane-cli: unknown option " << arg << '\n' << kUsage;
      return 2;
    }
  }

  std::signal(SIGINT, OnInterrupt);
  // A file size limit makes a write fail with its message instead of ending the program.
  std::signal(SIGXFSZ, SIG_IGN);
  session.SetPoll([] {
    if (interrupted != 0) {
      interrupted = 0;
      throw pentro::SilentAbort();
    }
  });
  bool allSucceeded = true;
  if (statusFile) allSucceeded = session.LoadStatusFile(*statusFile).Ok();
  // An angle option given with a status file overrides the file's angle mode.
  if (angleMode) session.Calc().State().angleMode = static_cast<std::uint8_t>(*angleMode);

  if (!lines.empty()) {
    for (const std::string& line : lines) {
      allSucceeded = session.RunLine(line) && allSucceeded;
      if (session.QuitRequested()) break;
    }
  } else {
    const bool interactive = isatty(STDIN_FILENO) != 0;
    std::string line;
    pentro::LineReader input(STDIN_FILENO);
    while (true) {
      if (interactive) {
        // A terminal gets a prompt, line editing and a history of the session's lines.
        std::cout << std::flush;
        char* read = readline("> ");
        if (read == nullptr) break;
        line = read;
        if (!line.empty()) add_history(read);
        std::free(read);
      } else if (!input.Next(line)) {
        break;
      } else if (input.Cut()) {
        pentro::ReportLongLine(std::cerr, line);
        allSucceeded = false;
        continue;
      }
      interrupted = 0;
      allSucceeded = session.RunLine(line) && allSucceeded;
      if (interactive) std::cout << std::flush;
      if (session.QuitRequested()) break;
    }
  }
  // A file that could not be read is kept beside the new one rather than lost.
  if (statusFile) allSucceeded = session.SaveStatusFile(*statusFile).Ok() && allSucceeded;
  std::cout.flush();
  return allSucceeded ? 0 : 1;
}
