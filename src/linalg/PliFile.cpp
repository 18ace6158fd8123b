// SPDX-License-Identifier: GPL-3.0-or-later
#include "linalg/PliFile.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <optional>
#include <vector>

#include "base/Exceptions.h"
#include "base/FileReplace.h"
#include "base/FileSystemError.h"
#include "base/SafeFileWrite.h"
#include "numlib/NumberText.h"

namespace pentro {

namespace {

constexpr LinObject kVectors[] = {LinObject::U, LinObject::V, LinObject::W};
constexpr LinObject kMatrices[] = {LinObject::A, LinObject::B, LinObject::C};

// Digits of a written value, and the longest text of a value.
constexpr int kValueDigits = 18;
constexpr std::size_t kValueTextLength = 32;
// The compact text has an exponent from this magnitude on.
constexpr Real80 kExponentFrom = 10000;
// The largest number of 18 digits below the largest extended value, 1.18973149535723176502E4932.
constexpr char kLargestValueText[] = "1.18973149535723176E4932";

// Six objects of size 16 written in full take about 25 kB; anything much larger is no such file.
constexpr std::size_t kMaxFileBytes = 1 << 20;

void AppendInteger(std::string& out, int n) {
  char digits[16];
  const auto end = std::to_chars(digits, digits + sizeof digits, n).ptr;
  out.append(digits, end);
}

// The compact text of x with 18 digits, chosen so that the text read back writes the same text
// again: its form follows the value the digits stand for (a value just below 10000 whose digits
// round up to 10000 is written as 10000 is, "1E4"), and digits that round beyond the extended
// range are written as the largest 18-digit number within it.
std::string ValueText(Real80 x) {
  std::string text = CompactText(x, kValueDigits);
  const std::string_view digits = std::string_view(text).substr(x < 0 ? 1 : 0);
  if (digits == "10000") {
    text = CompactText(std::copysign(kExponentFrom, x), kValueDigits);
  } else if (!ConvertDecimal(digits)) {
    text = std::string(x < 0 ? "-" : "") + kLargestValueText;
  }
  return text.substr(0, kValueTextLength);
}

void AppendValue(std::string& out, Real80 x) {
  out += ' ';
  if (IsNotFinite(x))
    out += '?';
  else
    out += ValueText(x);
}

bool IsBlank(char c) {
  return c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '\f' || c == '\v';
}

bool IsDigit(char c) {
  return c >= '0' && c <= '9';
}

// Reads blank-separated words and skips to line ends.
class PliScanner {
 public:
  explicit PliScanner(std::string_view text) : text_(text) {}

  // A whole number; sizes far outside any range saturate, which keeps them outside it.
  int Size() {
    std::string_view word = Word();
    const bool negative = word.front() == '-';
    if (word.front() == '+' || word.front() == '-') word.remove_prefix(1);
    if (word.empty()) throw Error(ErrorCode::WrongDataFormat);
    // Counted in 64 bits and saturated at a billion before the conversion, so that no size
    // word wraps into a small size.
    constexpr long long kSaturated = 1000000000LL;
    long long n = 0;
    for (char c : word) {
      if (!IsDigit(c)) throw Error(ErrorCode::WrongDataFormat);
      n = std::min(kSaturated, 10 * n + (c - '0'));
    }
    return static_cast<int>(negative ? -n : n);
  }

  // A number, or "?" for the missing value.
  Real80 Value() {
    std::string_view word = Word();
    if (word == "?") return BadValue();
    const bool negative = word.front() == '-';
    if (word.front() == '+' || word.front() == '-') word.remove_prefix(1);
    // Only the characters of a decimal number reach the conversion, so that words such as
    // "inf", "nan" or hexadecimal floats never become values.
    for (char c : word)
      if (!IsDigit(c) && c != '.' && c != 'E' && c != 'e' && c != '+' && c != '-')
        throw Error(ErrorCode::WrongDataFormat);
    const std::optional<Real80> x = word.empty() ? std::nullopt : ConvertDecimal(word);
    if (!x) throw Error(ErrorCode::WrongDataFormat);
    return negative ? -*x : *x;
  }

  // Skips what is left of the current line.
  void SkipLine() {
    const std::size_t end = text_.find('\n', pos_);
    pos_ = end == std::string_view::npos ? text_.size() : end + 1;
  }

 private:
  std::string_view Word() {
    while (pos_ < text_.size() && IsBlank(text_[pos_]))
      ++pos_;
    if (pos_ == text_.size()) throw Error(ErrorCode::UnexpectedEndOfFile);
    const std::size_t start = pos_;
    while (pos_ < text_.size() && !IsBlank(text_[pos_]))
      ++pos_;
    return text_.substr(start, pos_ - start);
  }

  std::string_view text_;
  std::size_t pos_ = 0;
};

// Reads an object's size line, which must repeat the common size.
void ExpectSize(PliScanner& in, int n) {
  if (in.Size() != n) throw Error(ErrorCode::SizeMismatch);
  in.SkipLine();
}

}  // namespace

std::string PliText(const LinearAlgebra& objects) {
  std::string out;
  AppendInteger(out, objects.CommonSize());
  out += "\r\n";
  for (LinObject object : kVectors) {
    const TVector& v = objects.Vector(object);
    AppendInteger(out, v.Size());
    out += "\r\n";
    for (int i = 1; i <= v.Size(); ++i)
      AppendValue(out, v.At(i));
    out += "\r\n";
  }
  for (LinObject object : kMatrices) {
    const TMatrix& m = objects.Matrix(object);
    AppendInteger(out, m.Size());
    out += "\r\n";
    for (int i = 1; i <= m.Size(); ++i) {
      for (int j = 1; j <= m.Size(); ++j)
        AppendValue(out, m.At(i, j));
      out += "\r\n";
    }
  }
  return out;
}

void ReadPliText(std::string_view text, LinearAlgebra& objects) {
  PliScanner in(text);
  int n = in.Size();
  in.SkipLine();
  if (n > kMaxObjectSize) n = kMaxObjectSize;
  if (n < kMinCommonSize) n = kMinCommonSize;

  LinearAlgebra loaded = objects;
  loaded.SetAllSizes(n);
  for (LinObject object : kVectors) {
    ExpectSize(in, n);
    TVector& v = loaded.Vector(object);
    for (int i = 1; i <= n; ++i)
      v.At(i) = in.Value();
  }
  for (LinObject object : kMatrices) {
    ExpectSize(in, n);
    TMatrix& m = loaded.Matrix(object);
    for (int i = 1; i <= n; ++i)
      for (int j = 1; j <= n; ++j)
        m.At(i, j) = in.Value();
  }
  objects = loaded;
}

void WritePliFile(const std::filesystem::path& path, const LinearAlgebra& objects) {
  if (!SafeFileWrite(path, PliText(objects))) throw Error(ErrorCode::WriteError);
}

void ReadPliFile(const std::filesystem::path& path, LinearAlgebra& objects) {
  // Only a regular file is read, never waiting on a pipe, and never more than such a file
  // can hold.
  std::vector<std::uint8_t> bytes;
  try {
    bytes = ReadFileBytes(path, kMaxFileBytes);
  } catch (const FileSystemError&) {
    throw Error(ErrorCode::ErrorOpeningFile);
  }
  if (bytes.size() > kMaxFileBytes) throw Error(ErrorCode::WrongDataFormat);
  ReadPliText(std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()), objects);
}

}  // namespace pentro
