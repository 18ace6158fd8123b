// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/CliSession.h"

#include <array>
#include <charconv>
#include <ostream>

#include "base/Exceptions.h"
#include "cli/CliError.h"
#include "cli/CommandTable.h"
#include "cli/CommandWords.h"
#include "cli/LineReader.h"
#include "expr/Glyphs.h"

namespace pentro {

namespace {

// Runs input lines on one calculator and prints their results and failures. RunLine goes through
// Guarded to RunOneLine, which hands the line to a command or to Compute; a failure travels up as
// an exception, and Guarded turns it into a report and a false result. Compute also records the
// expression that PrepareFunction later uses as f(t). The position of a name in this table is the
// kind number that ParseFormat stores and the result display receives, so the order of the names
// matters.
constexpr std::array<std::string_view, kResultFormatCount> kFormatNames = {
    "default", "fixed", "exp", "fraction", "dms", "deg", "min", "sec", "ftin", "lboz", "hms"};

// The messages of a status file's load or save, one a line, as the terminal shows them.
std::string StatusMessages(const StatusReport& report) {
  std::string text;
  for (const std::string& message : report.errors)
    text += (text.empty() ? "" : "\n") + LanguageToTerminal(message);
  return text;
}

}  // namespace

// "fixed:4" and "fixed" with "4" both give kind 1 and 4 digits. Without digits, also in "fixed:",
// the default of 16 stays. Digits are accepted with every kind.
std::optional<CliFormat> ParseFormat(std::string_view kind, std::string_view digits) {
  CliFormat format;
  const auto colon = kind.find(':');
  if (colon != std::string_view::npos) {
    // Digits given both after the colon and as a word of their own are refused.
    if (!digits.empty()) return std::nullopt;
    digits = kind.substr(colon + 1);
    kind = kind.substr(0, colon);
  }
  int k = 0;
  while (k < kResultFormatCount && kFormatNames[static_cast<std::size_t>(k)] != kind)
    ++k;
  if (k == kResultFormatCount) return std::nullopt;
  format.kind = k;
  if (!digits.empty()) {
    int d = 0;
    const auto [end, ec] = std::from_chars(digits.data(), digits.data() + digits.size(), d);
    // from_chars stops at the first character that is no digit, so the test of end refuses "4x";
    // ec catches text without a number and overflow, and the range test refuses 0 and 17.
    if (ec != std::errc() || end != digits.data() + digits.size() || d < 1 || d > 16)
      return std::nullopt;
    format.digits = d;
  }
  return format;
}

template <class Step>
bool CliSession::Guarded(Step&& step, std::optional<LinePlace> place) {
  // CliError is a BaseException and has to be caught first, or its line and caret column would be
  // lost. Exceptions of other types pass through to the caller.
  try {
    step();
    return true;
  } catch (const CliError& failure) {
    Report(failure, place);
  } catch (const BaseException& e) {
    Report(CliError(LanguageToTerminal(e.Message())), place);
  } catch (const SilentAbort&) {
    // An interrupted computation stores nothing; the next line runs.
    Report(CliError("Interrupted"), place);
  }
  return false;
}

void CliSession::Report(const CliError& failure, const std::optional<LinePlace>& place) {
  // What the lines before printed comes first, also when both streams go to one file.
  out_.flush();
  // A line of a file is reported as compilers report theirs, so that editors can go to it: the
  // place and the message first, then the text and its caret.
  if (place) err_ << place->file << ':' << place->line << ": " << failure.Message() << '\n';
  // A column of 3 writes three blanks and puts the caret under the fourth character.
  if (failure.Line())
    err_ << *failure.Line() << '\n' << std::string(failure.Column(), ' ') << "^\n";
  if (!place) err_ << failure.Message() << '\n';
}

bool CliSession::RunLine(std::string_view input, std::optional<LinePlace> place) {
  return Guarded([&] { RunOneLine(input); }, place);
}

bool CliSession::RefuseLongLine(const std::string& line, std::optional<LinePlace> place) {
  // Throwing inside Guarded gives this refusal the same place prefix and false result as a line
  // that ran and failed.
  return Guarded([&] { throw LongLineError(line); }, place);
}

bool CliSession::LoadStatusFile(const std::string& path) {
  return Guarded([&] { LoadStatus(path); });
}

bool CliSession::SaveStatusFile(const std::string& path) {
  return Guarded([&] { SaveStatus(path); });
}

void CliSession::RunOneLine(std::string_view input) {
  // text is a view into this string, which therefore has to live until the line has run.
  const std::string line = GlyphsToLanguage(input);
  std::string_view text = Trim(line);
  // A comment, such as the "#!" line that makes a file of lines a script.
  if (!text.empty() && text[0] == '#') return;
  // Tested before the search for "=", so that a command may have that character in its arguments.
  if (!text.empty() && text[0] == ':') return RunCommand(text.substr(1));
  // "V = EXPR" computes into the letter variable V.
  const auto eq = text.find('=');
  if (eq != std::string_view::npos) {
    const std::string_view name = Trim(text.substr(0, eq));
    const int code = VariableCode(name);
    // Names that are not letter variables are refused before anything is computed. VariableCode
    // takes small letters too, so "a = 2" stores into A.
    if (!IsLetterVariable(code))
      throw CliError::AtEdit(Error(ErrorCode::IllegalSymbol), EditText{line, static_cast<int>(eq)});
    return Compute(code, Trim(text.substr(eq + 1)));
  }
  // An empty line is no line; one of blanks only is an empty expression, as on the panel.
  if (line.find_first_not_of("\r\n") == std::string::npos) return;
  // A bare expression goes into t, whose value PrintResult shows without a name.
  Compute(tok::kT, text.empty() ? std::string_view(line) : text);
}

void CliSession::RunCommand(std::string_view command) {
  const CommandCall call = FindCommand(command);
  if (call.command == nullptr) throw UnknownCommand(call.word);
  // The handler also receives its table row, from which one that serves several words learns which
  // was typed.
  call.command->run(*this, *call.command, call.rest);
}

void CliSession::Compute(int variable, std::string_view expression) {
  // Recorded before the computation, so an expression that fails is still the f(t) of the next
  // numeric command.
  lastExpression_ = std::string(expression);
  EditText edit{std::string(expression), static_cast<int>(expression.size())};
  try {
    calc_.ComputeIntoVariable(variable, edit);
  } catch (const Error& e) {
    // Echoed before the throw, so the line comes out ahead of its error message, which is written
    // later in Guarded.
    Echo(edit);
    throw CliError::AtEdit(e, edit);
  } catch (const SilentAbort&) {
    Echo(edit);
    throw;
  }
  Echo(edit);
  PrintResult();
}

void CliSession::Echo(const EditText& edit) {
  if (echo_) out_ << LanguageToTerminal(edit.text) << '\n';
}

std::string CliSession::ValueText(Real80 x) const {
  if (precise_) {
    // Tested before the conversion, as the missing-value marker is not a valid x87 operand.
    // Infinities and NaNs print as "?" too.
    if (IsNotFinite(x)) return "?";
    std::array<char, 64> buf{};
    // One digit before the point and 20 after it make 21 significant digits: 0.5 becomes
    // 5.00000000000000000000E-01 once the "e" is replaced.
    const auto r =
        std::to_chars(buf.data(), buf.data() + buf.size(), x, std::chars_format::scientific, 20);
    std::string s(buf.data(), r.ptr);
    for (char& ch : s)
      if (ch == 'e') ch = 'E';
    return s;
  }
  return ResultText(format_.kind, 23, format_.digits, x);
}

void CliSession::PrintResult() {
  const CalcState& state = calc_.State();
  // The variable that was stored last decides what is printed, so the computation has to come
  // first.
  const int v = state.lastStored;
  if (precise_) {
    std::string s = ValueText(state.Value(v));
    // A minus sign takes the place of the blank after "=", as in the result display: "A = 2..."
    // but "A =-2...".
    if (v != tok::kT && !quiet_)
      s = std::string(state.TokenName(v)) + " =" + (s[0] == '-' ? "" : " ") + s;
    out_ << s << '\n';
    return;
  }
  std::string s = calc_.ResultDisplayText(format_.kind, format_.digits);
  if (quiet_ && v != tok::kT) {
    // The display writes "V = 5" and "V =-2": the value is what follows "V =" and its blank.
    s.erase(0, state.TokenName(v).size() + 2);
    // From "A = 5" the erase above removes three characters and leaves " 5", whose blank goes
    // here; "A =-2" is already down to "-2".
    if (!s.empty() && s[0] == ' ') s.erase(0, 1);
  }
  out_ << LanguageToTerminal(s) << '\n';
}

void CliSession::PrintNamed(std::string_view name, const std::string& value) {
  if (!quiet_) out_ << name << " = ";
  out_ << value << '\n';
}

// The first field that fails ends the whole call, and the values read before it are discarded. The
// error shows the field's text and caret as FieldValue left them.
std::vector<Real80> CliSession::FieldValues(const std::vector<std::string>& fields) {
  std::vector<Real80> values;
  for (const std::string& text : fields) {
    NumberField field{text, static_cast<int>(text.size())};
    try {
      values.push_back(calc_.FieldValue(field));
    } catch (const Error& e) {
      throw CliError::AtEdit(e, EditText{field.text, field.caret});
    }
  }
  return values;
}

void CliSession::PrepareFunction() {
  if (lastExpression_.empty())
    throw CliError("There is no previous expression line to use as f(t)");
  // Works on a copy, so lastExpression_ stays as typed for further numeric commands.
  EditText edit{lastExpression_, static_cast<int>(lastExpression_.size())};
  try {
    calc_.PrepareLineAsFunction(edit);
  } catch (const Error& e) {
    throw CliError::AtEdit(e, edit);
  }
}

int CliSession::VariableCode(std::string_view name) const {
  const CalcState& state = calc_.State();
  // A small letter is looked up once more as its capital, "c" as "C", and the second call cannot
  // recurse again. "t" is excepted because it is a variable's own name; longer names such as "mx"
  // must match exactly.
  if (name.size() == 1 && name[0] >= 'a' && name[0] <= 'z' && name[0] != 't')
    return VariableCode(std::string(1, static_cast<char>(name[0] - 'a' + 'A')));
  for (int c = tok::kT; c <= tok::kLastStat; ++c)
    if (state.TokenName(c) == name) return c;
  return 0;
}

void CliSession::LoadStatus(const std::string& path) {
  // Lives until the function returns, so that a lock taken here covers the whole load.
  std::optional<FileLock> lock;
  if (!FileLock::TakeUnlessOwn(path, ownStatusFile_, lock))
    throw CliError("pentrovane-cli: " + path + ": the status file is in use by another program");
  const StatusReport report = session_.Load(path, statusHost_);
  if (!report.Ok()) throw CliError(StatusMessages(report));
}

void CliSession::SaveStatus(const std::string& path) {
  std::optional<FileLock> lock;
  if (!FileLock::TakeUnlessOwn(path, ownStatusFile_, lock))
    throw CliError("pentrovane-cli: " + path + ": the status file is in use by another program");
  const SaveReport report = session_.Save(path, statusHost_);
  // Put together before the result is tested, because a save may fail after the damaged file was
  // set aside, and the user must learn its new name in either case.
  std::string kept;
  if (report.keptDamaged)
    kept = "pentrovane-cli: the unreadable status file is kept as " + report.keptDamaged->string();
  // The file's messages come first, then where the refused file went.
  if (!report.Ok()) throw CliError(StatusMessages(report) + (kept.empty() ? "" : "\n" + kept));
  // After a successful save this is only a notice: nothing is thrown, so the save still counts as
  // done.
  if (!kept.empty()) err_ << kept << '\n';
}

}  // namespace pentro
