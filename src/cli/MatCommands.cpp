// SPDX-License-Identifier: GPL-3.0-or-later
// The ":mat" commands of pentrovane-cli on the matrices a, b, c and the vectors u, v, w.
#include <ostream>

#include "base/Exceptions.h"
#include "cli/CliSession.h"
#include "cli/CommandTable.h"
#include "cli/CommandWords.h"
#include "linalg/LinEntry.h"
#include "linalg/PliFile.h"
#include "session/LinearCommands.h"

namespace pentro {

namespace {

// Reads and runs the commands on the matrices and vectors held by the session's linear algebra
// engine. The handlers work on that one engine, so what one command stores the next one finds. A
// handler throws on input it refuses, before it touches the engine's values. An operation is fed
// word by word into a LinOperationEntry, which decides what may come next, and is computed only
// when the entry is complete. Its result is then printed from where the computation stored it.
constexpr LinObject kObjectOrder[] = {LinObject::A, LinObject::B, LinObject::C,
                                      LinObject::U, LinObject::V, LinObject::W};

struct OperatorWord {
  std::string_view word;
  LinOp operation;
  LinControl control;
};

// The keys of the panel: "*" product, "." dot product, "x" cross product, "/" solve.
constexpr OperatorWord kOperatorWords[] = {
    {"det", LinOp::Determinant, LinControl::Unary},
    {"trn", LinOp::Transpose, LinControl::Unary},
    {"inv", LinOp::Inverse, LinControl::Unary},
    {"+", LinOp::Add, LinControl::AddSubtract},
    {"-", LinOp::Subtract, LinControl::AddSubtract},
    {"*", LinOp::Product, LinControl::Product},
    {".", LinOp::DotProduct, LinControl::DotProduct},
    {"\x7F", LinOp::DotProduct, LinControl::DotProduct},
    {"x", LinOp::CrossProduct, LinControl::CrossProduct},
    {"/", LinOp::Solve, LinControl::Solve},
};

// The object named by a word "a" ... "w", if any.
std::optional<LinObject> ObjectOfWord(std::string_view word) {
  // The walk compares whole words, so "ab" or an upper-case "A" names no object; upper-case
  // letters are left to the scalar variables.
  for (LinObject object : kObjectOrder)
    if (word == ObjectLetter(object)) return object;
  return std::nullopt;
}

// The scalar variable named by a word ("t", "A" ... "Z" without E, O, T), or 0.
int ScalarOfWord(std::string_view word) {
  // The range of codes may hold some that are no scalar variable, hence the test before the name
  // is asked for. Callers take 0 as "no such variable", so 0 must never become the code of one.
  for (int code = kScalarT; code <= kLastLetterVariable; ++code)
    if (IsScalarVariable(code) && ScalarName(code) == word) return code;
  return 0;
}

// The next entry of an operation: "det", "trn", "inv" or a single character; blanks between
// entries are optional.
std::string_view NextEntry(std::string_view& s) {
  // Advances the caller's view, so that repeated calls walk through the line. Only the space
  // character is skipped here.
  while (!s.empty() && s.front() == ' ')
    s.remove_prefix(1);
  std::size_t length = s.empty() ? 0 : 1;
  // The three names are tried at each position, without needing a blank after them: "inva=b" gives
  // "inv", "a", "=", "b". A new operation word of several letters must be added here as well as to
  // kOperatorWords, or it would fall apart into single characters.
  for (std::string_view name : {"det", "trn", "inv"})
    if (s.substr(0, 3) == name) length = 3;
  // At the end of the line the length is 0 and the entry is empty, which ends the loop in
  // Operation.
  const std::string_view entry = s.substr(0, length);
  s.remove_prefix(length);
  return entry;
}

[[noreturn]] void IllegalSequence() {
  throw Error(ErrorCode::IllegalSequence);
}

bool IsMatrix(LinObject object) {
  // Relies on the order of the enumerators: the matrices come up to C and the vectors after it.
  return static_cast<int>(object) <= static_cast<int>(LinObject::C);
}

LinearAlgebra& Linear(CliSession& cli) {
  return cli.Work().Engines().Linear();
}

// One object as the panel's grid shows it: a vector on one line, a matrix row by row.
void PrintObject(CliSession& cli, LinObject object) {
  const LinearAlgebra& linear = Linear(cli);
  // A value that cannot be written shows its error message in its own place, so the rest of the
  // object is still printed.
  const auto value = [&cli](Real80 x) {
    try {
      return cli.ValueText(x);
    } catch (const Error& e) {
      return e.Message();
    }
  };
  std::ostream& out = cli.Out();
  const std::string letter = ObjectLetter(object);
  // Under --quiet the values alone: without the name, and a row's first value at its start.
  const bool quiet = cli.Quiet();
  const auto gap = [quiet](int column) { return quiet && column == 1 ? "" : "  "; };
  if (!IsMatrix(object)) {
    const TVector& v = linear.Vector(object);
    if (!quiet) out << letter << " =";
    for (int i = 1; i <= v.Size(); ++i)
      out << gap(i) << value(v.At(i));
    out << '\n';
    return;
  }
  const TMatrix& m = linear.Matrix(object);
  if (!quiet) out << letter << " =\n";
  for (int i = 1; i <= m.Size(); ++i) {
    for (int j = 1; j <= m.Size(); ++j)
      out << gap(j) << value(m.At(i, j));
    out << '\n';
  }
}

void Size(CliSession& cli, const CliCommand& command, std::string_view rest) {
  const std::vector<std::string> args = SplitArgs(rest);
  if (args.size() != 1) throw Usage(command, "(2..16)");
  // The field is an expression, so the size may be computed, as in 2+1.
  const Real80 n = cli.FieldValues(args)[0];
  // The range is tested before the cast, which keeps the conversion to int defined. Written as a
  // negated condition, the test also refuses a NaN. A size of 2.5 fails because the cast gives 2.
  if (!(n >= kMinCommonSize && n <= kMaxObjectSize && n == static_cast<int>(n)))
    throw Error(ErrorCode::SizeMismatch);
  Linear(cli).SetAllSizes(static_cast<int>(n));
}

void Set(CliSession& cli, const CliCommand& command, std::string_view rest) {
  const std::vector<std::string> args = SplitArgs(rest);
  // An empty line must not reach args[0]; it ends in the usage message like an unknown object.
  const std::optional<LinObject> object = args.empty() ? std::nullopt : ObjectOfWord(args[0]);
  if (!object) throw Usage(command, "(OBJECT one of a b c u v w, its values row by row)");
  LinearAlgebra& linear = Linear(cli);
  const std::vector<std::string> fields(args.begin() + 1, args.end());
  const std::size_t n = static_cast<std::size_t>(linear.CommonSize());
  // The object must be filled whole: at size 3 a matrix takes 9 values and a vector 3. The count
  // is checked before any expression is evaluated.
  if (fields.size() != (IsMatrix(*object) ? n * n : n)) throw Error(ErrorCode::SizeMismatch);
  // All the values are evaluated before the first is stored, so an expression that fails leaves
  // the object as it was.
  const std::vector<Real80> values = cli.FieldValues(fields);
  const int size = static_cast<int>(n);
  for (int i = 1; i <= size; ++i) {
    if (!IsMatrix(*object)) {
      linear.Vector(*object).Set(i, values[static_cast<std::size_t>(i - 1)]);
      continue;
    }
    // The objects count from 1 and the list from 0. At size 3, row 2 column 1 takes index (2 - 1)
    // * 3 + 1 - 1 = 3, the fourth value.
    for (int j = 1; j <= size; ++j)
      linear.Matrix(*object).Set(i, j, values[static_cast<std::size_t>((i - 1) * size + j - 1)]);
  }
}

void Show(CliSession& cli, const CliCommand& command, std::string_view rest) {
  const std::vector<std::string> args = SplitArgs(rest);
  if (args.empty()) {
    cli.Out() << "size " << Linear(cli).CommonSize() << '\n';
    for (LinObject object : kObjectOrder)
      PrintObject(cli, object);
    return;
  }
  // More than one word is treated like an unknown object, so only a single valid name gets past
  // the usage message.
  const std::optional<LinObject> object = args.size() == 1 ? ObjectOfWord(args[0]) : std::nullopt;
  if (!object) throw Usage(command, "(OBJECT one of a b c u v w)");
  PrintObject(cli, *object);
}

void LoadOrSave(CliSession& cli, const CliCommand& command, std::string_view rest) {
  const std::vector<std::string> args = SplitArgs(rest);
  if (args.size() != 1 || args[0].empty())
    throw CliError("usage: :" + std::string(command.name) + " FILE.pli");
  // Both commands share this handler and are told apart by name alone. Any name but "mat load"
  // writes the file, so renaming that entry in kCommands without this test would overwrite the
  // file to be read.
  if (command.name == "mat load")
    ReadPliFile(args[0], Linear(cli));
  else
    WritePliFile(args[0], Linear(cli));
}

// The result operand named by the word after "=".
LinOperand ResultOperand(std::string_view word) {
  // The kind tells which member counts: the object for a matrix or vector, the variable code for a
  // scalar. The other member is only a filler.
  if (const std::optional<LinObject> object = ObjectOfWord(word))
    return {IsMatrix(*object) ? OperandKind::Matrix : OperandKind::Vector, 0, *object};
  if (const int code = ScalarOfWord(word); code != 0)
    return {OperandKind::Scalar, static_cast<std::uint8_t>(code), LinObject{0}};
  throw Error(ErrorCode::IllegalSymbol);
}

// Enters an operand or an operation as its button on the panel would, refusing what the panel
// would not take at this point.
void EnterWord(LinOperationEntry& entry, std::string_view word, int n, const CalcState& state) {
  // Objects, variables and operators are tried in turn. A known word at the wrong point is an
  // illegal sequence; a word that none of the three knows is an illegal symbol.
  if (const std::optional<LinObject> object = ObjectOfWord(word)) {
    if (!entry.Enabled(IsMatrix(*object) ? LinControl::Matrices : LinControl::Vectors, n))
      IllegalSequence();
    entry.EnterObject(*object);
    return;
  }
  if (const int code = ScalarOfWord(word); code != 0) {
    // The position is checked before the variable's definition, so a misplaced undefined variable
    // is reported as an illegal sequence.
    if (!entry.Enabled(LinControl::Variables, n)) IllegalSequence();
    // As on the panel, only a defined variable serves as operand.
    if (!state.IsDefined(code)) throw Token_Error(ErrorCode::UndefinedVariable, code, word);
    entry.EnterVariable(code);
    return;
  }
  for (const OperatorWord& op : kOperatorWords) {
    if (op.word != word) continue;
    if (!entry.Enabled(op.control, n)) IllegalSequence();
    entry.EnterOperation(op.operation);
    return;
  }
  throw Error(ErrorCode::IllegalSymbol);
}

void Operation(CliSession& cli, const CliCommand&, std::string_view rest) {
  if (rest.empty())
    throw CliError(
        "usage: :mat size N | set OBJECT VALUE ... | show [OBJECT] | load FILE | save FILE "
        "| OPERATION (:help)");
  const int n = Linear(cli).CommonSize();
  const CalcState& state = cli.Calc().State();
  LinOperationEntry entry;
  // Set between "=" and the word after it, which is read as a place for the result and not as an
  // operand. A variable there need not be defined yet.
  bool resultNext = false;
  // For "a + b = c" the words a, + and b go through EnterWord, "=" sets resultNext, and c goes to
  // EnterResult, which completes the entry.
  for (std::string_view word = NextEntry(rest); !word.empty(); word = NextEntry(rest)) {
    // Checked before each further word, so anything after the result is refused.
    if (entry.State() == LinState::Complete) IllegalSequence();
    if (resultNext) {
      resultNext = false;
      if (!entry.EnterResult(ResultOperand(word))) throw Error(ErrorCode::TypeMismatch);
    } else if (word == "=") {
      if (!entry.Enabled(LinControl::Result, n)) IllegalSequence();
      resultNext = true;
    } else {
      EnterWord(entry, word, n, state);
    }
  }
  // A line that stops early, such as "a + b =", ends here before anything is computed.
  if (entry.State() != LinState::Complete) throw Error(ErrorCode::IncompleteExpression);
  ComputeLinearOperation(cli.Work(), entry.Operation());
  const LinOperand& result = entry.Operation().result;
  // The entry names only where the result went; the values themselves are read back from the
  // engine or the calculator state.
  if (result.kind != OperandKind::Scalar) return PrintObject(cli, result.object);
  const std::string s = cli.ValueText(state.Value(result.variable));
  // As the result display writes it: "D = 5", "D =-2".
  if (!cli.Quiet()) cli.Out() << ScalarName(result.variable) << " =" << (s[0] == '-' ? "" : " ");
  cli.Out() << s << '\n';
}

constexpr CliCommand kCommands[] = {
    {.name = "mat size",
     .synopsis = ":mat size N",
     .run = Size,
     .help = "the matrices a b c and vectors u v w (.pli files)",
     .helpSynopsis = ":mat size N | set OBJECT VALUE ... | show [OBJECT] | load FILE | save FILE"},
    {"mat set", ":mat set OBJECT VALUE ...", Set},
    {"mat show", ":mat show [OBJECT]", Show},
    {"mat load", ":mat load FILE", LoadOrSave},
    {"mat save", ":mat save FILE", LoadOrSave},
    {"mat", ":mat OPERATION", Operation,
     "computes as the linear-algebra panel: a + b = c,\n"
     "det a = D, a / u = w (* product, . dot, x cross,\n"
     "/ solve, det trn inv)"},
};

}  // namespace

std::span<const CliCommand> MatCommands() {
  // The table lasts as long as the program, so the span stays valid for its callers.
  return kCommands;
}

}  // namespace pentro
