// SPDX-License-Identifier: GPL-3.0-or-later
#include "expr/Lexer.h"

#include <cctype>

#include "base/Exceptions.h"
#include "numlib/ElementaryConstants.h"
#include "numlib/NumberText.h"

namespace pentro {

namespace {

// Turns the raw text of a line into token records and a canonical spelling, and writes tokens back
// as text. Tokenize takes tokens off the front of line.raw, trying ScanNumber before ScanName, and
// hands each to one LineLexer, which inserts implicit multiplications and fills line.seq and
// line.canonical together. The scanners erase what they recognise and leave a copy in tokenText,
// so that a token that cannot be appended can be put back.
bool IsDigit(char c) {
  return c >= '0' && c <= '9';
}
bool IsAngleUnit(char c) {
  return c == '\\' || c == '\'' || c == '"';
}

void DropLeadingSpaces(std::string& s) {
  std::size_t i = 0;
  while (i < s.size() && s[i] == ' ')
    ++i;
  s.erase(0, i);
}

// The state of one tokenizing: the line being filled and the lexer memory.
class LineLexer {
 public:
  LineLexer(Line& line, const CalcState& names) : line_(line), names_(names) {}

  void AppendToken(int c);
  void AppendNumber(int kind, Real80 x);

 private:
  // Records are numbered from 1, so the last token sits at index count; 0 means no token yet.
  int LastCode() const {
    return line_.seq.count == 0 ? 0
                                : line_.seq.records[static_cast<std::size_t>(line_.seq.count)].code;
  }

  Line& line_;
  const CalcState& names_;
  int memory_ = 0;  // the token before the last appended one
};

// Tokens after which an operand-like token gets an implicit multiplication.
bool EndsOperand(int p) {
  return p == tok::kNumber || p == tok::kEnd || p == tok::kClose ||
         (p >= tok::kSquare && p <= tok::kFactorial) || IsOperand(p);
}

// Tokens that start an operand and take an implicit multiplication after an operand.
bool StartsOperand(int c) {
  return c == tok::kUnaryPlus || c == tok::kUnaryMinus || c == tok::kOpen ||
         (c >= tok::kSqr && c <= tok::kRpoi) || (c >= tok::kFetchX && c <= tok::kArgument);
}

// No space follows these tokens in the canonical text.
bool TakesNoSpaceAfter(int p) {
  return p == 0 || p == tok::kUnaryPlus || p == tok::kUnaryMinus || p == tok::kImplicitMul ||
         (p >= tok::kPlus && p <= tok::kComma) || p == tok::kFetchX || p == tok::kFetchY ||
         (p >= tok::kFetchU && p <= tok::kFetchW);
}

// No space precedes operators, parentheses, the comma and the postfix operators.
bool TakesNoSpaceBefore(int c) {
  return (c >= tok::kImplicitMul && c <= tok::kComma) ||
         (c >= tok::kSquare && c <= tok::kFactorial);
}

// A dot is hidden before "(", a constant or letter variable, and the argument.
bool HidesDotBefore(int c) {
  return c == tok::kOpen || (c >= tok::kPi && c <= tok::kLastLetter) || c == tok::kArgument;
}

// Appends c, calling itself first for the implicit multiplication when c starts an operand right
// after another one ended. For 2 followed by the argument x, the inner call writes the dot and
// sets memory_ to the number; the outer call then removes the dot again, so the text reads 2x
// while the sequence holds three tokens.
void LineLexer::AppendToken(int c) {
  TokenSequence& seq = line_.seq;
  int p = LastCode();
  if (seq.count == 0) memory_ = 0;
  if (c == 0) return;
  if (seq.count == kMaxTokens) throw Error(ErrorCode::ExpressionTooLong);
  if (EndsOperand(p) && StartsOperand(c)) {
    // The dot and c take two records, so room for both is checked before either is written.
    if (seq.count >= kMaxTokens - 1) throw Error(ErrorCode::ExpressionTooLong);
    AppendToken(tok::kImplicitMul);
    p = tok::kImplicitMul;
  }
  std::string& text = line_.canonical;
  if (p == tok::kImplicitMul && memory_ != tok::kImplicitMul && !IsStatVariable(memory_) &&
      HidesDotBefore(c)) {
    // Only the character goes; the multiplication keeps its record.
    text.pop_back();
  } else if (!TakesNoSpaceAfter(p) && !TakesNoSpaceBefore(c)) {
    text.push_back(' ');
  }
  const std::string_view name = names_.TokenName(c);
  // Tested before the count changes, so a name that does not fit adds no record. The limit of 120
  // also keeps textPos within its 8 bits.
  if (text.size() + name.size() >= kCanonicalLimit) throw Error(ErrorCode::LineTooLong);
  seq.count += 1;
  TokenRecord& r = seq.records[static_cast<std::size_t>(seq.count)];
  r = TokenRecord::Make(c);
  r.textPos = static_cast<std::uint8_t>(text.size());
  text.append(name);
  // When a dot was inserted, p is that dot and not the operand before it.
  memory_ = p;
}

// Stores an angle in the current angle mode, whatever unit it was written in: 30 minutes become
// 30/60 = 0.5 in degree mode, and that times pi/180 otherwise. A combined constant arrives from
// ScanAngle already in degrees, so it takes the radian factor alone.
void LineLexer::AppendNumber(int kind, Real80 x) {
  if (kind != tok::kNumber) {
    if (!names_.Degrees()) x *= kDegToRad;
    if (kind == tok::kMinutes) x *= kOneSixtieth;
    if (kind == tok::kSeconds) x *= kOne3600th;
  }
  // Written as a negated range test so that a value that is not a number fails too; the limits
  // themselves are excluded.
  if (!(x < kValueLimit && x > -kValueLimit)) throw Error(ErrorCode::ValueOutOfRange);
  AppendToken(kind);
  TokenRecord& r = line_.seq.records[static_cast<std::size_t>(line_.seq.count)];
  r.value = x;
  // The canonical text is made from the stored value, not copied from the typed digits.
  std::string written = NumberTokenText(r, names_);
  if (written.size() > kNumberTextLimit) written.resize(kNumberTextLimit);
  if (line_.canonical.size() + written.size() >= kCanonicalLimit)
    throw Error(ErrorCode::LineTooLong);
  line_.canonical += written;
}

}  // namespace

// Returns the token code, or 0 when no number is in front; then, as on an error, text has lost
// nothing but leading spaces. A first pass finds the length n, and the character after it decides
// the kind.
int ScanNumber(std::string& text, std::string& tokenText, Real80& value) {
  DropLeadingSpaces(text);
  bool digit = false;
  bool exponent = false;
  bool exponentSign = false;
  bool point = false;
  std::size_t n = 0;
  while (n < text.size()) {
    const char c = text[n];
    if (IsDigit(c)) {
      digit = true;
    } else if ((c == 'E' || c == 'e') && digit) {
      if (exponent) throw Error(ErrorCode::WrongNumberFormat);
      exponent = true;
    } else if (c == '.') {
      if (point || exponent || exponentSign) throw Error(ErrorCode::WrongNumberFormat);
      point = true;
    } else if ((c == '+' || c == '-') && n > 0 && (text[n - 1] == 'E' || text[n - 1] == 'e')) {
      // A sign belongs to the number only directly after the exponent mark, so 2-3 stops at the
      // minus and 2E-3 is read whole.
      exponentSign = true;
    } else {
      break;
    }
    ++n;
  }
  // An exponent mark or sign with nothing after it belongs to the names that follow.
  while (n > 0 && !IsDigit(text[n - 1]) && text[n - 1] != '.')
    --n;
  // After the backing off, 2e+x has gone from n = 3 to n = 1, and e+x stays for the names.
  if (n == 1 && text[0] == '.') throw Error(ErrorCode::WrongNumberFormat);
  if (n == 0) return 0;

  int kind = tok::kNumber;
  if (n < text.size() && IsAngleUnit(text[n])) {
    kind = text[n] == '\\' ? tok::kDegrees : text[n] == '\'' ? tok::kMinutes : tok::kSeconds;
    // A digit right after the unit means that more parts may follow, so ScanAngle reads the
    // constant again from its start.
    if (n + 1 < text.size() && IsDigit(text[n + 1])) kind = tok::kDegMinSec;
  }
  if (kind == tok::kDegMinSec) {
    // ScanAngle takes whole numbers only: 1.5'30 stops at the point before any unit and fails
    // here.
    if (!ScanAngle(text, tokenText, value)) throw Error(ErrorCode::IllegalAngularConstant);
    return kind;
  }
  const std::optional<Real80> converted = ConvertDecimal(std::string_view(text).substr(0, n));
  if (!converted) throw Error(ErrorCode::ValueOutOfRange);
  value = *converted;
  const std::size_t taken = kind == tok::kNumber ? n : n + 1;
  tokenText = text.substr(0, taken);
  text.erase(0, taken);
  return kind;
}

// Each unit may occur once, and seconds end the constant: 12\30'15" gives 12 + 30/60 + 15/3600,
// about 12.50417 degrees. Nothing but leading spaces is removed unless it succeeds.
bool ScanAngle(std::string& text, std::string& tokenText, Real80& value) {
  DropLeadingSpaces(text);
  bool degreesFree = true;
  bool minutesFree = true;
  bool secondsFree = true;
  long long accumulator = 0;
  long long part[3] = {0, 0, 0};
  std::size_t end = 0;
  for (std::size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    if (IsDigit(c)) {
      // With the test after each digit the accumulator never exceeds 2147483647 * 10 + 9, far
      // inside 64 bits.
      accumulator = accumulator * 10 + (c - '0');
      // The parts are whole numbers of a 32-bit range; a longer run of digits cannot convert.
      if (accumulator > 2147483647LL) throw Error(ErrorCode::ValueTooLargeToConvert);
      continue;
    }
    bool* free = c == '\\'   ? &degreesFree
                 : c == '\'' ? &minutesFree
                 : c == '"'  ? &secondsFree
                             : nullptr;
    if (free == nullptr || !*free) break;
    *free = false;
    // Only a unit moves end, so digits without a unit after them stay in text for the next token.
    end = i + 1;
    part[c == '\\' ? 0 : c == '\'' ? 1 : 2] = accumulator;
    if (c == '"') break;
    accumulator = 0;
  }
  // Here end is 0 when no unit was found, and 1 when the only one accepted stands first with no
  // digits before it.
  if (end <= 1) return false;
  value = static_cast<Real80>(part[0]) + static_cast<Real80>(part[1]) * kOneSixtieth +
          static_cast<Real80>(part[2]) * kOne3600th;
  tokenText = text.substr(0, end);
  text.erase(0, end);
  return true;
}

// Compares every name with the front of text and keeps the longest; between equal lengths the
// lower code stays. A small letter stands for the capital letter variable only when no name
// matched at all.
int ScanName(std::string& text, std::string& tokenText, const CalcState& names) {
  int best = 0;
  std::size_t bestLength = 0;
  for (int code = tok::kImplicitMul; code < tok::kCount; ++code) {
    const std::string_view name = names.TokenName(code);
    if (name.empty() || name.size() <= bestLength || bestLength >= text.size()) continue;
    if (std::string_view(text).substr(0, name.size()) == name) {
      best = code;
      bestLength = name.size();
    }
  }
  if (best == 0 && !text.empty() && text[0] >= 'a' && text[0] <= 'z') {
    const char upper = static_cast<char>(text[0] - 'a' + 'A');
    for (int code = tok::kFirstLetter; code <= tok::kLastLetter; ++code) {
      // Reads the first character unchecked, so each letter variable needs a name that is not
      // empty.
      if (names.TokenName(code)[0] == upper) {
        best = code;
        bestLength = 1;
        break;
      }
    }
  }
  if (best == 0) return 0;
  tokenText = text.substr(0, bestLength);
  text.erase(0, bestLength);
  return best;
}

void Tokenize(Line& line, const CalcState& names) {
  if (line.state != LineState::Text) return;
  TokenSequence& seq = line.seq;
  seq.Clear();
  std::string& raw = line.raw;
  // Trailing spaces must go first: left alone, they would start another round in which neither
  // scanner finds a token, and the line would end in IllegalSymbol.
  while (!raw.empty() && raw.back() == ' ')
    raw.pop_back();
  LineLexer lexer(line, names);
  std::string tokenText;
  try {
    while (!raw.empty()) {
      // Otherwise a scanner that throws would leave the previous token here, and the handler would
      // insert it a second time.
      tokenText.clear();
      Real80 value = 0;
      int k = ScanNumber(raw, tokenText, value);
      if (k == 0) k = ScanName(raw, tokenText, names);
      if (k == 0) throw Error(ErrorCode::IllegalSymbol);
      if (IsNumber(k)) {
        lexer.AppendNumber(k, value);
      } else {
        lexer.AppendToken(k);
      }
    }
  } catch (const Error&) {
    // Show what was read in canonical form, then the unread rest from the failing token on.
    if (!line.canonical.empty() && !raw.empty() && (raw[0] == '.' || IsDigit(raw[0])))
      line.canonical.push_back(' ');
    // A token that was scanned but refused by the lexer has already left raw, so it returns to the
    // front; after a failed scan tokenText is empty.
    raw.insert(0, tokenText);
    if (raw.size() > kLineTextCapacity) raw.resize(kLineTextCapacity);
    line.caret = static_cast<std::uint16_t>(line.canonical.size());
    // The state is still Text here, so a later call reads raw again.
    throw;
  }
  line.state = LineState::Tokenized;
  line.caret = static_cast<std::uint16_t>(line.canonical.size());
}

// Reverses the conversion of AppendNumber, so the angle mode must still be the one in which the
// value was stored. A minutes token holding 0.5 in degree mode is written from 0.5 * 60 = 30.
std::string NumberTokenText(const TokenRecord& record, const CalcState& names) {
  const int c = record.code;
  if (!IsNumber(c)) return std::string(names.TokenName(c));
  const Real80 w = (c == tok::kNumber || names.Degrees()) ? record.value : record.value * kRadToDeg;
  switch (c) {
    case tok::kNumber:
      return CompactText(w, 18);
    case tok::kDegrees:
      return CompactText(w, 18) + "\\";
    case tok::kMinutes:
      return CompactText(w * 60, 18) + "'";
    case tok::kSeconds:
      return CompactText(w * 3600, 18) + "\"";
    default: {
      const std::optional<std::string> text = DegMinSecText(w, false);
      if (!text) throw Error(ErrorCode::ValueTooLargeToConvert);
      return *text;
    }
  }
}

// Record 0 is read as the token before the first one; its code must be 0 for the text to start
// without a space by that rule.
std::string TokensToText(const TokenSequence& seq, const CalcState& names) {
  std::string text;
  bool hiding = false;
  for (int i = 1; i <= seq.count && i <= kMaxTokens; ++i) {
    const int p = seq.records[static_cast<std::size_t>(i - 1)].code;
    const TokenRecord& r = seq.records[static_cast<std::size_t>(i)];
    const int c = r.code;
    // Decided at the dot, while the token before it is still p; one step later, p is the dot
    // itself.
    if (c == tok::kImplicitMul) hiding = !IsStatVariable(p);
    if (p == tok::kImplicitMul && hiding && HidesDotBefore(c)) {
      if (!text.empty()) text.pop_back();
      hiding = false;
    } else if (!(p == 0 || (p >= tok::kUnaryMinus && p <= tok::kComma) || TakesNoSpaceBefore(c) ||
                 p == tok::kFetchX || p == tok::kFetchY ||
                 (p >= tok::kFetchU && p <= tok::kFetchW))) {
      text.push_back(' ');
    }
    text += NumberTokenText(r, names);
  }
  return text;
}

}  // namespace pentro
