// SPDX-License-Identifier: GPL-3.0-or-later
// pentro_cli_commands: writes the command table of pentrovane-cli as JSON for the build, which
// makes the man page's command list (the entries of ":help") and the bash completion (the words
// of the commands) from it.
#include <cstdio>
#include <fstream>
#include <iostream>
#include <string>
#include <string_view>

#include "cli/CommandTable.h"

namespace {

std::string Quoted(std::string_view text) {
  std::string json = "\"";
  for (const char c : text) {
    if (c == '"' || c == '\\') {
      json += '\\';
      json += c;
    } else if (c == '\n') {
      json += "\\n";
    } else if (static_cast<unsigned char>(c) < 0x20) {
      char escape[8];
      std::snprintf(escape, sizeof escape, "\\u%04x", static_cast<unsigned>(c));
      json += escape;
    } else {
      json += c;
    }
  }
  return json + '"';
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::cerr << "usage: pentro_cli_commands OUTPUT.json\n";
    return 2;
  }
  std::ofstream out(argv[1], std::ios::binary);
  out << "{\n  \"help\": [";
  const char* separator = "\n";
  for (const pentro::HelpEntry& entry : pentro::HelpEntries()) {
    out << separator << "    {\"synopsis\": " << Quoted(entry.synopsis)
        << ", \"text\": " << Quoted(entry.text) << "}";
    separator = ",\n";
  }
  out << "\n  ],\n  \"words\": [";
  separator = "";
  for (const std::string_view word : pentro::CommandWords()) {
    out << separator << Quoted(word);
    separator = ", ";
  }
  out << "]\n}\n";
  out.close();
  if (!out) {
    std::cerr << "pentro_cli_commands: cannot write " << argv[1] << '\n';
    return 1;
  }
  return 0;
}
