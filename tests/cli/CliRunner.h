// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>

// Runs pentrovane-cli as a separate program and collects what it wrote.
namespace cli_test {

struct CliRun {
  std::string out;
  std::string err;
  int status = -1;
};

inline std::string ReadFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

// Runs pentrovane-cli with the given shell-quoted arguments and optional standard input.
inline CliRun Cli(const std::string& args, const std::string& input = "") {
  // CTest runs the tests of this file in parallel processes: each run gets its own files.
  static int runs = 0;
  const std::string dir = ::testing::TempDir() + "pentro_cli_" + std::to_string(getpid()) + "_" +
                          std::to_string(++runs) + "_";
  const std::string in = dir + "in.txt";
  const std::string out = dir + "out.txt";
  const std::string err = dir + "err.txt";
  std::ofstream(in, std::ios::binary) << input;
  const std::string command =
      std::string(PENTRO_CLI_PATH) + " " + args + " <" + in + " >" + out + " 2>" + err;
  const int raw = std::system(command.c_str());
  CliRun run;
  run.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
  run.out = ReadFile(out);
  run.err = ReadFile(err);
  std::remove(in.c_str());
  std::remove(out.c_str());
  std::remove(err.c_str());
  return run;
}

}  // namespace cli_test
