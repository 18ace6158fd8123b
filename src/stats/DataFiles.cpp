// SPDX-License-Identifier: GPL-3.0-or-later
#include "stats/DataFiles.h"

#include <charconv>
#include <cmath>
#include <filesystem>
#include <sstream>

#include "base/Exceptions.h"
#include "base/FileReplace.h"
#include "base/FileSystemError.h"
#include "base/SafeFileWrite.h"
#include "numlib/NumberText.h"

namespace pentro {

namespace {

bool IsBlank(int c) {
  return c == ' ' || c == '\t' || c == '\r';
}

// One line of a data file: its first words, each cut off after kMaxDataWord + 1 characters
// (enough to know that it is too long), the rest of the line skipped.
struct DataLine {
  int words = 0;
  std::string word[2];
};

// Reads the next line; false at the end of the text.
bool ReadLine(std::streambuf& source, int wanted, DataLine& line) {
  using Traits = std::streambuf::traits_type;
  line.words = 0;
  line.word[0].clear();
  line.word[1].clear();
  int c = source.sbumpc();
  if (c == Traits::eof()) return false;
  bool inWord = false;
  for (; c != Traits::eof() && c != '\n'; c = source.sbumpc()) {
    if (IsBlank(c)) {
      inWord = false;
      continue;
    }
    if (!inWord) {
      inWord = true;
      ++line.words;
    }
    const int w = line.words - 1;
    if (w < wanted && line.word[w].size() <= kMaxDataWord)
      line.word[w].push_back(static_cast<char>(c));
  }
  return true;
}

// The value of word w of a line, or BadValue (and bad set) when it is missing or no number.
Real80 LineValue(const DataLine& line, int w, bool& bad) {
  if (w < line.words) {
    if (const auto value = ParseDataValue(line.word[w])) return *value;
  }
  bad = true;
  return BadValue();
}

}  // namespace

std::optional<BufferMode> DataFileMode(std::string_view path) {
  const std::size_t dot = path.rfind('.');
  if (dot == std::string_view::npos || path.find('/', dot) != std::string_view::npos)
    return std::nullopt;
  std::string extension;
  for (char c : path.substr(dot + 1))
    extension.push_back(c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c);
  if (extension == "x") return BufferMode::XOnly;
  if (extension == "xy") return BufferMode::XY;
  return std::nullopt;
}

std::optional<Real80> ParseDataValue(std::string_view word) {
  bool negative = false;
  if (!word.empty() && (word.front() == '-' || word.front() == '+')) {
    negative = word.front() == '-';
    word.remove_prefix(1);
  }
  if (word.size() > kMaxDataWord) return std::nullopt;
  // The program's own conversion takes only the lexer's decimal form: "inf", "nan" and
  // hexadecimal numbers are no numbers to it.
  const std::optional<Real80> value = ConvertDecimal(word);
  if (!value || IsNotFinite(*value)) return std::nullopt;
  return negative ? -*value : *value;
}

void ReadDataText(TDataBuffer& buffer, std::istream& in) {
  std::streambuf* source = in.rdbuf();
  if (source == nullptr) throw Error(ErrorCode::ErrorOpeningFile);
  const int wanted = buffer.IsXY() ? 2 : 1;
  bool anyBad = false;
  DataLine line;
  while (ReadLine(*source, wanted, line)) {
    // Lines without a word (a last line end, blank lines) hold no point.
    if (line.words == 0) continue;
    const Real80 x = LineValue(line, 0, anyBad);
    const Real80 y = wanted == 2 ? LineValue(line, 1, anyBad) : Real80{0};
    if (!buffer.InsertPoint(buffer.Count() + 1, x, y)) throw Error(ErrorCode::DataBufferFull);
  }
  if (anyBad) throw Error(ErrorCode::BadPoints);
}

void ReadDataFile(TDataBuffer& buffer, const std::string& path) {
  // Only a regular file is read, never waiting on a pipe, and never more of it than a data file
  // can sensibly hold.
  std::vector<std::uint8_t> bytes;
  try {
    bytes = ReadFileBytes(path, kMaxDataFileBytes);
  } catch (const FileSystemError&) {
    throw Error(ErrorCode::ErrorOpeningFile);
  }
  if (bytes.size() > kMaxDataFileBytes) throw Error(ErrorCode::ErrorOpeningFile);
  std::istringstream in(std::string(bytes.begin(), bytes.end()), std::ios::binary);
  ReadDataText(buffer, in);
}

std::string DataValueText(Real80 x) {
  if (IsNotFinite(x)) return "?";
  if (x == 0) return std::signbit(x) ? "-0" : "0";

  // The shortest digits that read back exactly, as d.ddde<exp>.
  char buffer[64];
  const auto [end, ec] =
      std::to_chars(buffer, buffer + sizeof buffer, std::fabs(x), std::chars_format::scientific);
  if (ec != std::errc()) return "?";
  const std::string_view sci(buffer, static_cast<std::size_t>(end - buffer));
  const std::size_t ePos = sci.find('e');
  std::string digits;
  for (char c : sci.substr(0, ePos))
    if (c != '.') digits.push_back(c);
  int exponent = 0;
  std::from_chars(sci.data() + ePos + 1 + (sci[ePos + 1] == '+' ? 1 : 0), sci.data() + sci.size(),
                  exponent);

  std::string text = x < 0 ? "-" : "";
  if (exponent < -4 || exponent > 3) {
    // Exponent form, as the compact text writes numbers from 10000 up and below 0.0001.
    text += digits[0];
    if (digits.size() > 1) text += "." + digits.substr(1);
    text += "E" + std::to_string(exponent);
  } else if (exponent < 0) {
    // No "0" before the point.
    text += "." + std::string(static_cast<std::size_t>(-exponent - 1), '0') + digits;
  } else {
    const auto whole = static_cast<std::size_t>(exponent + 1);
    if (digits.size() <= whole) {
      text += digits + std::string(whole - digits.size(), '0');
    } else {
      text += digits.substr(0, whole) + "." + digits.substr(whole);
    }
  }
  return text;
}

std::string DataFileText(const TDataBuffer& buffer) {
  std::string text;
  for (int i = 1; i <= buffer.Count(); ++i) {
    text += ' ';
    text += DataValueText(buffer.X(i));
    if (buffer.IsXY()) {
      text += ' ';
      text += DataValueText(buffer.Y(i));
    }
    text += "\r\n";
  }
  return text;
}

void WriteDataFile(const TDataBuffer& buffer, const std::string& path) {
  if (!SafeFileWrite(path, DataFileText(buffer))) throw Error(ErrorCode::WriteError);
}

}  // namespace pentro
