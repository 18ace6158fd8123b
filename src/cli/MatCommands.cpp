// The commands of pentrovane-cli on the matrices a, b, c and the vectors u, v, w.
#include <ostream>

#include "base/Exceptions.h"
#include "cli/CliSession.h"
#include "cli/CommandWords.h"
#include "linalg/LinEntry.h"
#include "linalg/PliFile.h"
#include "session/LinearCommands.h"

namespace pentro {

namespace {

// Serves both as the order of printing and as the list searched for an object's letter.
constexpr LinObject kObjectOrder[] = {LinObject::A, LinObject::B, LinObject::C,
                                      LinObject::U, LinObject::V, LinObject::W};

// Ties a typed operator to the operation it enters and to the panel control that must be enabled
// at that moment for it to be accepted.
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
  for (LinObject object : kObjectOrder)
    if (word == ObjectLetter(object)) return object;
  return std::nullopt;
}

// The scalar variable named by a word ("t", "A" ... "Z" without E, O, T), or 0.
int ScalarOfWord(std::string_view word) {
  // The range of codes also holds some that are not scalar variables, so each is tested before its
  // name is compared.
  for (int code = kScalarT; code <= kLastLetterVariable; ++code)
    if (IsScalarVariable(code) && ScalarName(code) == word) return code;
  return 0;
}

// The next entry of an operation: "det", "trn", "inv" or a single character; blanks between
// entries are optional.
std::string_view NextEntry(std::string_view& s) {
  while (!s.empty() && s.front() == ' ')
    s.remove_prefix(1);
  // A length of 0 at the end of the text gives an empty entry, which stops the caller's loop. The
  // three names are tried so that "det" is not read as "d"; "inv a=b" yields "inv", "a", "=" and
  // "b".
  std::size_t length = s.empty() ? 0 : 1;
  for (std::string_view name : {"det", "trn", "inv"})
    if (s.substr(0, 3) == name) length = 3;
  const std::string_view entry = s.substr(0, length);
  s.remove_prefix(length);
  return entry;
}

[[noreturn]] void IllegalSequence() {
  throw Error(ErrorCode::IllegalSequence);
}

}  // namespace

// The first word is tried as a subcommand; if it is none, the whole text is handed to MatOperation
// as an operation. NextWord shortens only the copy in words, so rest still has its first word for
// that call.
bool CliSession::Matrices(std::string_view, std::string_view rest) {
  LinearAlgebra& linear = session_.Engines().Linear();
  std::string_view words = rest;
  const std::string_view sub = NextWord(words);
  const std::vector<std::string> args = SplitArgs(words);
  if (sub == "size") {
    std::vector<Real80> values;
    if (args.size() != 1) {
      err_ << "usage: :mat size N (2..16)\n";
      return false;
    }
    if (!FieldValues(args, values)) return false;
    const Real80 n = values[0];
    // The range is tested first, so the cast to int is reached only for small values and is well
    // defined. A NaN fails the range test, and a fraction such as 2.5 fails the comparison with
    // its cast.
    if (!(n >= kMinCommonSize && n <= kMaxObjectSize && n == static_cast<int>(n)))
      throw Error(ErrorCode::SizeMismatch);
    linear.SetAllSizes(static_cast<int>(n));
    return true;
  }
  if (sub == "set") {
    const std::optional<LinObject> object = args.empty() ? std::nullopt : ObjectOfWord(args[0]);
    if (!object) {
      err_ << "usage: :mat set OBJECT VALUE ... (OBJECT one of a b c u v w, its values row by "
              "row)\n";
      return false;
    }
    const std::vector<std::string> fields(args.begin() + 1, args.end());
    // Relies on the matrices coming before the vectors in LinObject.
    const bool isMatrix = static_cast<int>(*object) <= static_cast<int>(LinObject::C);
    const std::size_t n = static_cast<std::size_t>(linear.CommonSize());
    // The count must fit the common size exactly: at size 3 a matrix takes 9 values and a vector
    // 3.
    if (fields.size() != (isMatrix ? n * n : n)) throw Error(ErrorCode::SizeMismatch);
    std::vector<Real80> values;
    // All values are read before the first is stored, so a refused one leaves the object as it
    // was.
    if (!FieldValues(fields, values)) return false;
    const int size = static_cast<int>(n);
    for (int i = 1; i <= size; ++i) {
      if (!isMatrix) {
        linear.Vector(*object).Set(i, values[static_cast<std::size_t>(i - 1)]);
        continue;
      }
      // Values are taken row by row while indices count from 1: at size 3, row 2, column 1 is
      // values[3], the fourth one typed.
      for (int j = 1; j <= size; ++j)
        linear.Matrix(*object).Set(i, j, values[static_cast<std::size_t>((i - 1) * size + j - 1)]);
    }
    return true;
  }
  if (sub == "show") {
    if (args.empty()) {
      out_ << "size " << linear.CommonSize() << '\n';
      for (LinObject object : kObjectOrder)
        PrintObject(object);
      return true;
    }
    // More than one argument is treated like an unknown object and leads to the usage text.
    const std::optional<LinObject> object = args.size() == 1 ? ObjectOfWord(args[0]) : std::nullopt;
    if (!object) {
      err_ << "usage: :mat show [OBJECT] (OBJECT one of a b c u v w)\n";
      return false;
    }
    PrintObject(*object);
    return true;
  }
  if (sub == "load" || sub == "save") {
    if (args.size() != 1 || args[0].empty()) {
      err_ << "usage: :mat " << sub << " FILE.pli\n";
      return false;
    }
    if (sub == "load")
      ReadPliFile(args[0], linear);
    else
      WritePliFile(args[0], linear);
    return true;
  }
  if (sub.empty()) {
    err_ << "usage: :mat size N | set OBJECT VALUE ... | show [OBJECT] | load FILE | save FILE "
            "| OPERATION (:help)\n";
    return false;
  }
  return MatOperation(rest);
}

// Feeds the entries one by one to a LinOperationEntry, asking before each operand, operator or "="
// whether the panel would have that control enabled. Nothing is computed until the whole line has
// been accepted, so an error in the entries leaves the objects and variables unchanged.
bool CliSession::MatOperation(std::string_view words) {
  const LinearAlgebra& linear = session_.Engines().Linear();
  const int n = linear.CommonSize();
  const CalcState& state = calc_.State();
  LinOperationEntry entry;
  bool resultNext = false;
  for (std::string_view word = NextEntry(words); !word.empty(); word = NextEntry(words)) {
    // Nothing may follow a finished operation, so a further entry is an error.
    if (entry.State() == LinState::Complete) IllegalSequence();
    // The entry after "=" names where the result goes. It is handled apart from the operands
    // because a scalar target need not be defined yet.
    if (resultNext) {
      resultNext = false;
      // The kind decides which of the other two fields counts: the object for a matrix or vector,
      // the variable code for a scalar. The unused one is filled with 0.
      LinOperand result;
      if (const std::optional<LinObject> object = ObjectOfWord(word))
        result = {static_cast<int>(*object) <= 3 ? OperandKind::Matrix : OperandKind::Vector, 0,
                  *object};
      else if (const int code = ScalarOfWord(word); code != 0)
        result = {OperandKind::Scalar, static_cast<std::uint8_t>(code), LinObject{0}};
      else
        throw Error(ErrorCode::IllegalSymbol);
      if (!entry.EnterResult(result)) throw Error(ErrorCode::TypeMismatch);
      continue;
    }
    if (word == "=") {
      if (!entry.Enabled(LinControl::Result, n)) IllegalSequence();
      resultNext = true;
      continue;
    }
    // Objects are tried before scalars, and case tells them apart: "a" is a matrix, "A" a
    // variable. Operators come last, so "x" is the cross product.
    if (const std::optional<LinObject> object = ObjectOfWord(word)) {
      const bool isMatrix = static_cast<int>(*object) <= 3;
      if (!entry.Enabled(isMatrix ? LinControl::Matrices : LinControl::Vectors, n))
        IllegalSequence();
      entry.EnterObject(*object);
      continue;
    }
    if (const int code = ScalarOfWord(word); code != 0) {
      if (!entry.Enabled(LinControl::Variables, n)) IllegalSequence();
      // As on the panel, only a defined variable serves as operand.
      if (!state.IsDefined(code)) throw Token_Error(ErrorCode::UndefinedVariable, code, word);
      entry.EnterVariable(code);
      continue;
    }
    bool known = false;
    for (const OperatorWord& op : kOperatorWords) {
      if (op.word != word) continue;
      if (!entry.Enabled(op.control, n)) IllegalSequence();
      entry.EnterOperation(op.operation);
      known = true;
      break;
    }
    if (!known) throw Error(ErrorCode::IllegalSymbol);
  }
  // Catches a line that stops early, including an empty one or one that ends at "=".
  if (entry.State() != LinState::Complete) throw Error(ErrorCode::IncompleteExpression);
  ComputeLinearOperation(session_, entry.Operation());
  const LinOperand& result = entry.Operation().result;
  if (result.kind != OperandKind::Scalar) {
    PrintObject(result.object);
    return true;
  }
  // Read only now, after the computation has put the result into the variable.
  const std::string s = ValueText(state.Value(result.variable));
  // A blank stands where a minus sign would, so 5 prints as "A = 5" and -5 as "A =-5".
  out_ << ScalarName(result.variable) << " =" << (s[0] == '-' ? "" : " ") << s << '\n';
  return true;
}

void CliSession::PrintObject(LinObject object) {
  const LinearAlgebra& linear = session_.Engines().Linear();
  // A value that cannot be turned into text shows the error's message in its place, so the other
  // elements are still printed.
  const auto value = [this](Real80 x) {
    try {
      return ValueText(x);
    } catch (const Error& e) {
      return e.Message();
    }
  };
  const std::string letter = ObjectLetter(object);
  // Relies on U, V and W being the last objects. A vector goes on one line with its letter, a
  // matrix on one line for each row below it.
  if (static_cast<int>(object) >= static_cast<int>(LinObject::U)) {
    const TVector& v = linear.Vector(object);
    out_ << letter << " =";
    for (int i = 1; i <= v.Size(); ++i)
      out_ << "  " << value(v.At(i));
    out_ << '\n';
    return;
  }
  const TMatrix& m = linear.Matrix(object);
  out_ << letter << " =\n";
  for (int i = 1; i <= m.Size(); ++i) {
    for (int j = 1; j <= m.Size(); ++j)
      out_ << "  " << value(m.At(i, j));
    out_ << '\n';
  }
}

}  // namespace pentro
