// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <gtest/gtest.h>

#include <clocale>
#include <cstdlib>
#include <filesystem>
#include <string>

// Switches the process to a German locale, whose decimal separator is a comma, for the tests that
// number text ignores the locale. A machine without it installed gets one compiled from the
// system's locale sources into a temporary directory (LOCPATH is read at each setlocale).
namespace pentro::test {

inline bool SetCommaLocale(int category) {
  if (std::setlocale(category, "de_DE.UTF-8") != nullptr) return true;
  const std::filesystem::path dir = std::filesystem::path(::testing::TempDir()) / "pentro_locale";
  const std::filesystem::path compiled = dir / "de_DE.UTF-8";
  if (!std::filesystem::exists(compiled / "LC_NUMERIC") &&
      std::filesystem::exists("/usr/share/i18n/locales/de_DE")) {
    std::filesystem::create_directories(dir);
    const std::string command =
        "localedef -i de_DE -f UTF-8 '" + compiled.string() + "' >/dev/null 2>&1";
    if (std::system(command.c_str()) != 0 && !std::filesystem::exists(compiled / "LC_NUMERIC"))
      return false;
  }
  setenv("LOCPATH", dir.c_str(), 1);
  const bool ok = std::setlocale(category, "de_DE.UTF-8") != nullptr;
  unsetenv("LOCPATH");
  return ok;
}

}  // namespace pentro::test
