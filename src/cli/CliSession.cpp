/*
 * Runs the terminal's input lines against the calculator of session_. RunLine passes a line to
 * RunOneLine, which sends it either to RunCommand, where a table maps the word after ":" to a
 * handler, or to Compute, which stores a value and has PrintResult show it. Results go to out_,
 * messages to err_, and a false return carries a failure up to the caller. An Error becomes a
 * message in the method that catches it, while SilentAbort travels up to RunLine. The calculator's
 * state, the format and lastExpression_ last from line to line, so commands work on what earlier
 * lines left.
 */
#include "cli/CliSession.h"

#include <array>
#include <charconv>
#include <ostream>
#include <sstream>
#include <vector>

#include "base/Exceptions.h"
#include "cli/CommandWords.h"
#include "cli/NameChoices.h"
#include "expr/Glyphs.h"
#include "expr/Lexer.h"
#include "session/ConvertCommand.h"
#include "units/PhysicalConstants.h"
#include "units/UnitConversion.h"
#include "units/UnitTable.h"

namespace pentro {

namespace {

// A name's position is the kind number handed to ResultText and ResultDisplayText, "fixed" being 1
// and "hms" 10, so the order must not change.
constexpr std::array<std::string_view, kResultFormatCount> kFormatNames = {
    "default", "fixed", "exp", "fraction", "dms", "deg", "min", "sec", "ftin", "lboz", "hms"};

// The code of a variable written by its name ("t", a letter in either case, "mx", ...), or 0.
int VariableCode(const CalcState& state, std::string_view name) {
  // Folds a lower-case letter to its capital, "b" to "B", and looks again; "t" is left out because
  // it is a variable name of its own. The recursion ends after one step, as a capital fails this
  // test.
  if (name.size() == 1 && name[0] >= 'a' && name[0] <= 'z' && name[0] != 't')
    return VariableCode(state, std::string(1, static_cast<char>(name[0] - 'a' + 'A')));
  for (int c = tok::kT; c <= tok::kLastStat; ++c)
    if (state.TokenName(c) == name) return c;
  // Callers take 0 as "no such variable".
  return 0;
}

}  // namespace

// "fixed:4" is split at the colon into "fixed" and "4". Digits given both ways, as in "fixed:4"
// with a separate "5", are refused. Without digits the default of CliFormat, 16, stays.
std::optional<CliFormat> ParseFormat(std::string_view kind, std::string_view digits) {
  CliFormat format;
  const auto colon = kind.find(':');
  if (colon != std::string_view::npos) {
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
    // The whole text must be a number: "4x" stops before its end and is refused, as are "0", "17"
    // and a value too large for int. The range is checked for whatever kind was named, not just
    // for fixed and exp.
    if (ec != std::errc() || end != digits.data() + digits.size() || d < 1 || d > 16)
      return std::nullopt;
    format.digits = d;
  }
  return format;
}

// The last stop for SilentAbort, so an interrupt ends one line and not the session. It may come
// from an expression or from a command's handler.
bool CliSession::RunLine(std::string_view input) {
  try {
    return RunOneLine(input);
  } catch (const SilentAbort&) {
    // An interrupted computation stores nothing; the next line runs.
    err_ << "Interrupted\n";
    return false;
  }
}

bool CliSession::RunOneLine(std::string_view input) {
  // The views taken below point into this string, so it has to live until the line is done.
  const std::string line = GlyphsToLanguage(input);
  std::string_view text = Trim(line);
  if (!text.empty() && text[0] == ':') return RunCommand(text.substr(1));
  // "V = EXPR" computes into the letter variable V.
  const auto eq = text.find('=');
  // The first "=" splits the line: "b = 2+3" gives the name "b", which VariableCode turns into the
  // code of B, and the expression "2+3".
  if (eq != std::string_view::npos) {
    const std::string_view name = Trim(text.substr(0, eq));
    const int code = VariableCode(calc_.State(), name);
    // A known name is not enough: a variable that is not a letter variable is refused here before
    // anything is computed.
    if (!IsLetterVariable(code)) {
      ReportError(std::string(MessageOfCode(static_cast<int>(ErrorCode::IllegalSymbol))),
                  EditText{line, static_cast<int>(eq)});
      return false;
    }
    return Compute(code, Trim(text.substr(eq + 1)));
  }
  // An empty line is no line; one of blanks only is an empty expression, as on the panel.
  if (line.find_first_not_of("\r\n") == std::string::npos) return true;
  // For a line of blanks the untrimmed text is passed on, so the calculator itself judges the
  // empty expression.
  return Compute(tok::kT, text.empty() ? std::string_view(line) : text);
}

bool CliSession::Compute(int variable, std::string_view expression) {
  // Kept before computing, so the numeric commands use this expression even when the line fails.
  // For "V = EXPR" it holds EXPR alone.
  lastExpression_ = std::string(expression);
  EditText edit{std::string(expression), static_cast<int>(expression.size())};
  try {
    calc_.ComputeIntoVariable(variable, edit);
  } catch (const Error& e) {
    // The echo is repeated on each way out so that it always comes after the calculator has read
    // the line and before the message or result.
    if (echo_) out_ << LanguageToTerminal(edit.text) << '\n';
    ReportError(e.Message(), edit);
    return false;
  } catch (const SilentAbort&) {
    if (echo_) out_ << LanguageToTerminal(edit.text) << '\n';
    // Passed on so that RunLine reports the interrupt; PrintResult is skipped, since no new result
    // was stored.
    throw;
  }
  if (echo_) out_ << LanguageToTerminal(edit.text) << '\n';
  return PrintResult();
}

// Gives a value as text for PrintResult in precise mode and for the :vars list. The precise form
// has one digit before the point and 20 after it, 21 significant digits in all: 2 becomes
// "2.00000000000000000000E+00".
std::string CliSession::ValueText(Real80 x) const {
  if (precise_) {
    // Tested before the conversion because BadValue is no valid x87 operand; infinities and NaNs
    // show as "?" too.
    if (IsNotFinite(x)) return "?";
    // The longest text takes 29 characters: a sign, 21 digits, the point, "e", the exponent's sign
    // and four exponent digits. It therefore fits, and the result's error code needs no test.
    std::array<char, 64> buf{};
    const auto r =
        std::to_chars(buf.data(), buf.data() + buf.size(), x, std::chars_format::scientific, 20);
    std::string s(buf.data(), r.ptr);
    for (char& ch : s)
      if (ch == 'e') ch = 'E';
    return s;
  }
  return ResultText(format_.kind, 23, format_.digits, x);
}

// Shows the variable stored last, so a caller must have stored its value first, as Compute,
// Constant and ConvertResult do. Precise mode builds the text here; otherwise the calculator's own
// display text is used.
bool CliSession::PrintResult() {
  const CalcState& state = calc_.State();
  try {
    if (precise_) {
      const int v = state.lastStored;
      std::string s = ValueText(state.Value(v));
      // A minus sign takes the place of the blank after "=", so signed and unsigned values line
      // up: "B = 2.0..." and "B =-2.0...". The variable t is shown without a name.
      if (v != tok::kT) s = std::string(state.TokenName(v)) + " =" + (s[0] == '-' ? "" : " ") + s;
      out_ << s << '\n';
    } else {
      out_ << LanguageToTerminal(calc_.ResultDisplayText(format_.kind, format_.digits)) << '\n';
    }
  } catch (const Error& e) {
    // The value is stored; only this format cannot show it, which fails the line.
    err_ << e.Message() << '\n';
    return false;
  }
  return true;
}

// Writes three lines: the text, a "^" under the caret, and the message. A caret of 3 puts three
// blanks before the "^"; a negative one counts as 0, since a string cannot have a negative length.
void CliSession::ReportError(const std::string& message, const EditText& edit) {
  const std::string shown = LanguageToTerminal(edit.text);
  err_ << shown << '\n';
  // Every character of the line takes one column, "·" included.
  const int caret = edit.caret < 0 ? 0 : edit.caret;
  err_ << std::string(static_cast<std::size_t>(caret), ' ') << "^\n";
  err_ << LanguageToTerminal(message) << '\n';
}

int CliSession::FunctionCode(std::string_view name) const {
  // Free slots have an empty name, so without the test for an empty name a missing argument would
  // match the first free slot.
  for (int c = tok::kFirstUser; c <= tok::kLastUser; ++c)
    if (!name.empty() && calc_.State().Function(c).name == name) return c;
  return 0;
}

// RunCommand searches this table from the top for an exact name. Several names may share a
// handler, which then tells them apart by the name it is given, as AngleMode does with "deg" and
// "rad".
const CliSession::Command CliSession::kCommands[] = {
    {"quit", &CliSession::Quit},
    {"q", &CliSession::Quit},
    {"deg", &CliSession::AngleMode},
    {"rad", &CliSession::AngleMode},
    {"format", &CliSession::SetResultFormat},
    {"def", &CliSession::Define},
    {"show", &CliSession::Show},
    {"kill", &CliSession::Kill},
    {"integ", &CliSession::NumericMethod},
    {"sum", &CliSession::NumericMethod},
    {"zero", &CliSession::NumericMethod},
    {"deriv", &CliSession::NumericMethod},
    {"roots", &CliSession::Roots},
    {"int", &CliSession::IntCommand},
    {"data", &CliSession::Data},
    {"param", &CliSession::Param},
    {"regress", &CliSession::Regress},
    {"mat", &CliSession::Matrices},
    {"plot", &CliSession::Plot},
    {"histogram", &CliSession::Histogram},
    {"reseed", &CliSession::Reseed},
    {"convert", &CliSession::ConvertResult},
    {"units", &CliSession::Units},
    {"const", &CliSession::Constant},
    {"load", &CliSession::StatusFileCommand},
    {"save", &CliSession::StatusFileCommand},
    {"clear", &CliSession::Clear},
    {"vars", &CliSession::Variables},
    {"funcs", &CliSession::Functions},
    {"help", &CliSession::Help},
    {"?", &CliSession::Help},
};

bool CliSession::RunCommand(std::string_view command) {
  std::string_view rest = command;
  // NextWord takes the first word off rest, and what remains becomes the handler's arguments.
  const std::string_view name = NextWord(rest);
  for (const Command& c : kCommands) {
    if (c.name != name) continue;
    try {
      // An Error that a handler lets through is reported below without a caret line. SilentAbort
      // is not caught here and goes on to RunLine.
      return (this->*c.run)(name, rest);
    } catch (const Error& e) {
      err_ << LanguageToTerminal(e.Message()) << '\n';
      return false;
    }
  }
  return UnknownCommand(name);
}

// Also the answer of commands that take no arguments when they are given some, so ":clear x" is
// refused rather than carried out.
bool CliSession::UnknownCommand(std::string_view name) {
  err_ << "unknown command :" << name << " (:help lists the commands)\n";
  return false;
}

bool CliSession::Quit(std::string_view, std::string_view) {
  // Only sets a flag; the caller has to ask QuitRequested after the line.
  quit_ = true;
  return true;
}

bool CliSession::AngleMode(std::string_view name, std::string_view rest) {
  if (!rest.empty()) return UnknownCommand(name);
  calc_.State().angleMode = name == "deg" ? 1 : 0;
  return true;
}

bool CliSession::SetResultFormat(std::string_view, std::string_view rest) {
  const std::string_view kind = NextWord(rest);
  const std::string_view digits = NextWord(rest);
  // Accepts both ":format fixed 4" and ":format fixed:4". A third word leaves rest non-empty and
  // brings up the usage text. The old format stays in force unless the new one is valid.
  const std::optional<CliFormat> format = rest.empty() ? ParseFormat(kind, digits) : std::nullopt;
  if (!format) {
    err_ << "usage: :format KIND [DIGITS], KIND one of default fixed exp fraction dms deg min "
            "sec ftin lboz hms, DIGITS 1..16\n";
    return false;
  }
  format_ = *format;
  return true;
}

// Reuses the slot of a function that already has this name, and otherwise takes the first slot
// without a name. The body reaches the state through the calculator's edit line: StoreEdit must
// come before DefineUserFunction, which is given only the slot's code.
bool CliSession::Define(std::string_view, std::string_view rest) {
  CalcState& state = calc_.State();
  const std::string name(NextWord(rest));
  if (name.empty() || rest.empty()) {
    err_ << "usage: :def NAME EXPR\n";
    return false;
  }
  int code = FunctionCode(name);
  // The test of code in the loop's condition skips the search when the name was found and ends it
  // at the first free slot.
  for (int c = tok::kFirstUser; code == 0 && c <= tok::kLastUser; ++c)
    if (state.Function(c).name.empty()) code = c;
  if (code == 0) {
    err_ << "All twelve user functions are in use; :kill one first\n";
    return false;
  }
  // Outside the try block, so an Error about the name itself goes to RunCommand and is shown
  // without the body's text.
  state.SetUserFunctionName(code, name);
  EditText edit{std::string(rest), static_cast<int>(rest.size())};
  try {
    calc_.StoreEdit(edit);
    state.DefineUserFunction(code);
  } catch (const Error& e) {
    // A function that was only just named keeps no name without a body.
    if (!state.Function(code).defined) state.Function(code).name.clear();
    // A body that fits the line's capacity is shown from the calculator's edit line, with the
    // caret kept there; a longer one is shown from the local copy.
    ReportError(e.Message(), edit.text.size() <= kLineTextCapacity ? calc_.LoadEdit() : edit);
    return false;
  }
  return true;
}

bool CliSession::Show(std::string_view, std::string_view rest) {
  CalcState& state = calc_.State();
  const int code = FunctionCode(rest);
  // A slot can have a name and no body, so finding the name is not enough.
  if (code == 0 || !state.Function(code).defined) {
    err_ << LanguageToTerminal(Token_Error(ErrorCode::UndefinedUserFunction, 0, rest).Message())
         << '\n';
    return false;
  }
  // The body's text comes back through the calculator's edit line, so this call must precede
  // LoadEdit.
  state.ShowUserFunction(code);
  out_ << LanguageToTerminal(calc_.LoadEdit().text) << '\n';
  return true;
}

bool CliSession::Kill(std::string_view, std::string_view rest) {
  CalcState& state = calc_.State();
  // User functions are tried before variables, so a name that fits both kills the function.
  // Through VariableCode, ":kill b" undefines B when no function is called b.
  if (const int code = FunctionCode(rest); code != 0) {
    state.KillUserFunction(code);
  } else if (const int var = VariableCode(state, rest); var != 0) {
    state.Undefine(var);
  } else {
    err_ << LanguageToTerminal(Token_Error(ErrorCode::UndefinedVariable, 0, rest).Message())
         << '\n';
    return false;
  }
  return true;
}

bool CliSession::Reseed(std::string_view, std::string_view rest) {
  const std::vector<std::string> args = SplitArgs(rest);
  std::vector<Real80> values;
  if (args.size() != 1) {
    err_ << "usage: :reseed N (a whole number)\n";
    return false;
  }
  // The count was checked above, so a successful conversion leaves the one seed in values[0].
  if (!FieldValues(args, values)) return false;
  session_.Engines().Generator().ReseedWhole(values[0]);
  return true;
}

bool CliSession::Constant(std::string_view, std::string_view rest) {
  const std::vector<std::string> args = SplitArgs(rest);
  const NameLookup lookup = args.size() == 1 ? LookUpConstant(args[0]) : NameLookup{};
  const std::optional<int> k = lookup.found;
  // When PrintNameChoices returns true its output stands in for the usage text. The test of
  // args.size() comes first because args[0] does not exist on an empty line.
  if (!k && args.size() == 1 && PrintNameChoices(err_, args[0], lookup, [](int i) {
        return kPhysicalConstants[static_cast<std::size_t>(i)].name;
      }))
    return false;
  if (!k) {
    err_ << "usage: :const NAME, NAME one of:\n";
    for (const PhysicalConstant& c : kPhysicalConstants)
      err_ << "  " << c.name << '\n';
    return false;
  }
  // The constant becomes the value of t, just as a computed line's result does, so a following
  // :convert works on it.
  calc_.StoreValueAsResult(tok::kT, kPhysicalConstants[static_cast<std::size_t>(*k)].value);
  return PrintResult();
}

bool CliSession::StatusFileCommand(std::string_view name, std::string_view rest) {
  const std::vector<std::string> args = SplitArgs(rest);
  if (args.size() != 1 || args[0].empty()) {
    err_ << "usage: :" << name << " FILE\n";
    return false;
  }
  // Serves both ":load" and ":save"; the name decides, and the report is reduced to success or
  // failure.
  return (name == "load" ? LoadStatusFile(args[0]) : SaveStatusFile(args[0])).Ok();
}

bool CliSession::Clear(std::string_view name, std::string_view rest) {
  if (!rest.empty()) return UnknownCommand(name);
  session_.Reset(statusHost_);
  return true;
}

StatusReport CliSession::LoadStatusFile(const std::string& path) {
  return session_.Load(path, statusHost_);
}

// Tells the new name of a kept damaged file here, since callers receive only a StatusReport.
StatusReport CliSession::SaveStatusFile(const std::string& path) {
  SaveReport report = session_.Save(path, statusHost_);
  if (report.keptDamaged)
    err_ << "pentrovane-cli: the unreadable status file is kept as " << report.keptDamaged->string()
         << '\n';
  return report;
}

// The category is looked up first because unit names are searched within it. If it is not found,
// both unit lookups stay empty and the command ends in a message without touching the result.
bool CliSession::ConvertResult(std::string_view, std::string_view rest) {
  const std::vector<std::string> args = SplitArgs(rest);
  const NameLookup categories = args.size() == 3 ? LookUpCategory(args[0]) : NameLookup{};
  const std::optional<int> category = categories.found;
  const NameLookup from = category ? LookUpUnit(*category, args[1]) : NameLookup{};
  const NameLookup to = category ? LookUpUnit(*category, args[2]) : NameLookup{};
  auto unitName = [&category](int u) { return UnitName(*category, u); };
  // The first name in trouble is the one reported: the category, then FROM, then TO. A unit that
  // was found is not passed to PrintNameChoices.
  if (args.size() == 3 && (PrintNameChoices(err_, args[0], categories, CategoryName) ||
                           (!from.found && PrintNameChoices(err_, args[1], from, unitName)) ||
                           (!to.found && PrintNameChoices(err_, args[2], to, unitName))))
    return false;
  if (!from.found || !to.found) {
    err_ << "usage: :convert CATEGORY FROM TO (:units lists the names; quote names with blanks)\n";
    return false;
  }
  CalcState& state = calc_.State();
  const int last = state.lastStored;
  // A lastStored of 0 names no variable, and the variable it does name may have been undefined
  // since, for instance by :kill.
  if (last == 0 || !state.IsDefined(last)) {
    err_ << "There is no result to convert\n";
    return false;
  }
  ConvertLastResult(calc_, *category, *from.found, *to.found);
  return PrintResult();
}

bool CliSession::Units(std::string_view, std::string_view rest) {
  const std::vector<std::string> args = SplitArgs(rest);
  if (args.empty()) {
    // Category and unit numbers start at 1, unlike the indexes of kPhysicalConstants, which start
    // at 0.
    for (int c = 1; c <= kUnitCategoryCount; ++c)
      out_ << CategoryName(c) << '\n';
    return true;
  }
  const NameLookup lookup = args.size() == 1 ? LookUpCategory(args[0]) : NameLookup{};
  const std::optional<int> category = lookup.found;
  if (!category && args.size() == 1 && PrintNameChoices(err_, args[0], lookup, CategoryName))
    return false;
  if (!category) {
    err_ << "usage: :units [CATEGORY]\n";
    return false;
  }
  for (int u = 1; u <= UnitCount(*category); ++u)
    out_ << UnitName(*category, u) << '\n';
  return true;
}

bool CliSession::Variables(std::string_view name, std::string_view rest) {
  if (!rest.empty()) return UnknownCommand(name);
  const CalcState& state = calc_.State();
  for (int c = tok::kT; c <= tok::kLastStat; ++c) {
    if (!state.IsDefined(c)) continue;
    std::string value;
    try {
      // A value the current format cannot show is replaced by the error's message, so one such
      // variable does not cut the list short.
      value = ValueText(state.Value(c));
    } catch (const Error& e) {
      value = e.Message();
    }
    out_ << state.TokenName(c) << " = " << value << '\n';
  }
  return true;
}

bool CliSession::Functions(std::string_view name, std::string_view rest) {
  if (!rest.empty()) return UnknownCommand(name);
  const CalcState& state = calc_.State();
  for (int c = tok::kFirstUser; c <= tok::kLastUser; ++c) {
    const UserFunction& f = state.Function(c);
    // An empty name marks a free slot. A named slot without a body still gets its line, with
    // nothing after "=".
    if (f.name.empty()) continue;
    out_ << f.name << " = ";
    if (f.defined) {
      try {
        // The stored tokens are turned back into text with the state's present names; if that
        // fails, the message takes the body's place and the list goes on.
        out_ << LanguageToTerminal(TokensToText(f.body, state));
      } catch (const Error& e) {
        out_ << e.Message();
      }
    }
    out_ << '\n';
  }
  return true;
}

bool CliSession::Help(std::string_view, std::string_view) {
  out_ << "Each line is an expression computed into t, or V = EXPR computed into the letter "
          "variable V.\n"
          "Commands:\n"
          "  :deg, :rad                 angle mode\n"
          "  :format KIND [DIGITS]      result format: default fixed exp fraction dms deg min sec\n"
          "                             ftin lboz hms; DIGITS 1..16 for fixed and exp\n"
          "  :def NAME EXPR             defines user function NAME with body EXPR in t\n"
          "  :show NAME                 shows the body of a user function\n"
          "  :kill NAME                 kills a user function, or a variable\n"
          "  :convert CATEGORY FROM TO  converts the last result between units (quote names\n"
          "                             with blanks: :convert Length \"light years\" meters)\n"
          "  :units [CATEGORY]          lists the unit categories, or the units of one\n"
          "  :const NAME                puts a physical constant into the last result\n"
          "  :integ LOWER UPPER ACCURACY  integral of the previous expression line in t\n"
          "  :sum FIRST LAST STEP       sum of the previous line over t\n"
          "  :zero X1 X2 ACCURACY       zero of the previous line between X1 and X2\n"
          "  :deriv X H                 derivative of the previous line at X, first step H\n"
          "  :roots C0 C1 [C2 [C3 [C4]]]  roots of C4 t^4 + ... + C1 t + C0 = 0, kept as the\n"
          "                             roots panel keeps them\n"
          "  :int [COMMAND]             computer math: enter N..., add sub mul div mod and or\n"
          "                             xor not neg, shr shl ror rol on off N, pop swap clear,\n"
          "                             sto rcl R, show [BASE], base bin|oct|dec|hex,\n"
          "                             bits 8|16|32, signed, unsigned\n"
          "  :data load FILE | save FILE | size N | eval all-x|bad-x|all-y|bad-y\n"
          "                             the data buffer (.x: X values, .xy: X-Y pairs)\n"
          "  :data sort [x|y] | swap | purge | clear | mode x|xy | show [FROM TO]\n"
          "  :data insert N X [Y] | delete N | set N X [Y]\n"
          "                             edits the points as the data editor does (? = bad)\n"
          "  :param                     sample parameters of the data buffer\n"
          "  :regress DEGREE            polynomial regression of the X-Y data (1..9)\n"
          "  :plot FILE.svg [XMIN XMAX [YMIN YMAX]]\n"
          "                             graph of the previous line as f(t), drawn as the panel "
          "does\n"
          "  :plot data FILE.svg [XMIN XMAX [YMIN YMAX]]\n"
          "                             the points of the X-Y data\n"
          "  :plot histogram FILE.svg   the histogram of the X data (the limits of :histogram)\n"
          "  :histogram LOW HIGH BINS   counts of the X data in BINS bins (2..50)\n"
          "  :mat size N | set OBJECT VALUE ... | show [OBJECT] | load FILE | save FILE\n"
          "                             the matrices a b c and vectors u v w (.pli files)\n"
          "  :mat OPERATION             computes as the linear-algebra panel: a + b = c,\n"
          "                             det a = D, a / u = w (* product, . dot, x cross,\n"
          "                             / solve, det trn inv)\n"
          "  :reseed N                  restarts the random generators from seed N\n"
          "  :vars                      lists the defined variables\n"
          "  :funcs                     lists the user functions\n"
          "  :load FILE                 loads a status file (the whole working state)\n"
          "  :save FILE                 saves the whole working state as a status file\n"
          "  :clear                     clears lines, variables, user functions and data\n"
          "  :help                      this list\n"
          "  :quit                      ends the session\n";
  return true;
}

}  // namespace pentro
