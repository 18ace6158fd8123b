// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>
#include <string>

#include "TestObjects.h"
#include "base/Exceptions.h"
#include "linalg/LinEntry.h"
#include "linalg/ObjectResize.h"

namespace pentro {
namespace {

using testing::MatrixOf;

// Checks how an operation on matrices, vectors and scalars is entered step by step, and how the
// stored objects are resized. Play turns a script of words into calls on a LinOperationEntry, with
// ScalarCode finding the codes of variable letters, and Shown makes the resulting line readable.
// The table tests replay each row's script on a new entry, so rows do not affect one another. The
// resize test keeps a single LinearAlgebra throughout, and its steps build on the sizes and values
// left by earlier ones.
int ScalarCode(char letter) {
  // The names skip some letters, so the code is searched for and not computed: F is 148, while
  // counting on from A at 144 would give 149.
  for (int code = kScalarT; code <= kLastLetterVariable; ++code)
    if (ScalarName(code) == std::string(1, letter)) return code;
  return 0;
}

// Plays entries written as on the panel: a b c u v w the objects, capitals and t the variables,
// + - * . x / det trn inv the operators, "=X" a choice of "=", "<" the backspace, "C" Clear.
LinOperationEntry Play(const std::string& script) {
  LinOperationEntry entry;
  std::istringstream words(script);
  std::string w;
  // Words are split at white space, so "a+b" would be read as the single object a.
  while (words >> w) {
    if (w == "<") {
      entry.Backspace();
    } else if (w == "C") {
      // Tested before the variables, so a script cannot enter C as an operand; "=C" still chooses
      // it as a result.
      entry.Clear();
    } else if (w[0] == '=') {
      const char name = w[1];
      // The position in "abcuvw" decides the kind, 0 to 2 being matrices, and plus one gives the
      // LinObject: u at 3 becomes 4. The string must keep the enumerators' order.
      LinOperand result;
      if (const std::string_view objects = "abcuvw"; objects.find(name) != std::string_view::npos)
        result = {objects.find(name) < 3 ? OperandKind::Matrix : OperandKind::Vector, 0,
                  static_cast<LinObject>(objects.find(name) + 1)};
      else
        result = {OperandKind::Scalar, static_cast<std::uint8_t>(ScalarCode(name)), LinObject{0}};
      // The returned flag is dropped; a refused result shows up in the text or state that the
      // caller checks.
      entry.EnterResult(result);
    } else if (w == "det" || w == "trn" || w == "inv") {
      // Whole words are matched before the fallback on the first letter, which would take "trn"
      // for the variable t.
      entry.EnterOperation(w == "det"   ? LinOp::Determinant
                           : w == "trn" ? LinOp::Transpose
                                        : LinOp::Inverse);
    } else if (std::string_view("+-*.x/").find(w[0]) != std::string_view::npos) {
      // Must stay in the order of the characters searched below: "." at index 3 picks DotProduct.
      constexpr LinOp ops[] = {LinOp::Add,        LinOp::Subtract,     LinOp::Product,
                               LinOp::DotProduct, LinOp::CrossProduct, LinOp::Solve};
      entry.EnterOperation(ops[std::string_view("+-*.x/").find(w[0])]);
    } else if (std::string_view("abcuvw").find(w[0]) != std::string_view::npos) {
      entry.EnterObject(static_cast<LinObject>(std::string_view("abcuvw").find(w[0]) + 1));
    } else {
      entry.EnterVariable(ScalarCode(w[0]));
    }
  }
  return entry;
}

// The line text with the product, dot and solve characters spelt out.
std::string Shown(const LinOperationEntry& entry) {
  std::string text;
  for (char c : entry.Text()) {
    // Both sides are plain char, so the test holds whether char is signed or not.
    if (c == '\x80')
      text += "[x]";
    else if (c == '\x7F')
      text += "[.]";
    else if (c == '\x82')
      text += "[/]";
    else
      text += c;
  }
  return text;
}

TEST(LinEntry, EntriesGoIntoTheirSlotsAndTheLineShowsTheOperation) {
  struct Case {
    const char* script;
    const char* text;
    LinState state;
  };
  // The states tell what may come next. In the last row the word C is Clear, not a variable, hence
  // the empty line.
  const Case cases[] = {
      {"a + b =c", "a + b = c", LinState::Complete},
      {"det a =D", "det a = D", LinState::Complete},
      {"a * u =w", "a [x] u = w", LinState::Complete},
      {"u . v =S", "u [.] v = S", LinState::Complete},
      {"a / u =w", "a [/] u = w", LinState::Complete},
      {"inv", "inv", LinState::MatrixMustFollow},
      {"A *", "A [x]", LinState::AnyMayFollow},
      {"A -", "A -", LinState::ScalarMustFollow},
      {"A - B", "A - B", LinState::ScalarResult},
      {"a =b", "a = b", LinState::Complete},
      {"u =v", "u = v", LinState::Complete},
      // A scalar alone followed by "=": the choice is the result, not a right operand.
      {"A =B", "A = B", LinState::Complete},
      {"t =Z", "t = Z", LinState::Complete},
      // An entry after a complete operation starts the next one.
      {"a + b =c u", "u", LinState::VectorAlone},
      {"a + b =c det", "det", LinState::MatrixMustFollow},
      {"A =B C", "", LinState::Empty},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.script);
    const LinOperationEntry entry = Play(c.script);
    EXPECT_EQ(Shown(entry), c.text);
    EXPECT_EQ(entry.State(), c.state);
  }
}

TEST(LinEntry, BackspaceRemovesTheLastEntry) {
  struct Case {
    const char* script;
    const char* text;
  };
  // Entries leave in reverse order of input: for "det a" the operand goes first and the operator
  // stays. On an empty line the backspace changes nothing.
  const Case cases[] = {
      {"a + b =c <", "a + b"},
      {"a + b <", "a +"},
      {"a + <", "a"},
      {"a <", ""},
      {"det a <", "det"},
      {"det <", ""},
      {"A =B <", "A"},
      {"a * A <", "a [x]"},
      {"<", ""},
      {"u x v < < <", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.script);
    EXPECT_EQ(Shown(Play(c.script)), c.text);
  }
}

TEST(LinEntry, EachStateEnablesItsControls) {
  using C = LinControl;
  struct Case {
    const char* script;
    std::initializer_list<C> enabled;
  };
  // Controls not listed in a row must be disabled. A matrix has no dot product, so after "a ."
  // nothing is enabled at all.
  const Case cases[] = {
      {"", {C::Matrices, C::Vectors, C::Variables, C::Unary}},
      {"a", {C::AddSubtract, C::Product, C::Solve, C::Result}},
      {"u", {C::AddSubtract, C::Product, C::DotProduct, C::CrossProduct, C::Result}},
      {"A", {C::AddSubtract, C::Product, C::Result}},
      {"det", {C::Matrices}},
      {"u +", {C::Vectors}},
      {"A -", {C::Variables}},
      {"A *", {C::Matrices, C::Vectors, C::Variables}},
      {"a + b", {C::Result}},
      {"a / u", {C::Result}},
      {"det a", {C::Result}},
      {"a + b =c", {C::Matrices, C::Vectors, C::Variables, C::Unary}},
      {"a .", {}},
  };
  // A control missing from this list would not be checked in any row.
  constexpr C kAll[] = {C::Matrices,   C::Vectors,      C::Variables, C::AddSubtract, C::Product,
                        C::DotProduct, C::CrossProduct, C::Solve,     C::Result,      C::Unary};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.script);
    const LinOperationEntry entry = Play(c.script);
    for (C control : kAll) {
      const bool expected =
          std::find(c.enabled.begin(), c.enabled.end(), control) != c.enabled.end();
      EXPECT_EQ(entry.Enabled(control, 3), expected) << static_cast<int>(control);
    }
  }
  // The cross product needs three elements.
  EXPECT_FALSE(Play("u").Enabled(C::CrossProduct, 4));
  EXPECT_TRUE(Play("u").Enabled(C::DotProduct, 4));
}

TEST(LinEntry, EqualsOffersTheResultKindAndRefusesAnother) {
  EXPECT_EQ(Play("a").ResultOffered(), OperandKind::Matrix);
  EXPECT_EQ(Play("u * a").ResultOffered(), OperandKind::Vector);
  // Two vectors under the general product give a matrix; the scalar comes from the dot product.
  EXPECT_EQ(Play("u * v").ResultOffered(), OperandKind::Matrix);
  EXPECT_EQ(Play("det a").ResultOffered(), OperandKind::Scalar);
  EXPECT_EQ(Play("a +").ResultOffered(), OperandKind::None);
  LinOperationEntry entry = Play("a + b");
  EXPECT_FALSE(entry.EnterResult({OperandKind::Vector, 0, LinObject::U}));
  // The refused vector must leave the entry open, so the matrix offered next is still accepted.
  EXPECT_EQ(entry.State(), LinState::MatrixResult);
  EXPECT_TRUE(entry.EnterResult({OperandKind::Matrix, 0, LinObject::A}));
  EXPECT_EQ(entry.Text(), "a + b = a");
}

TEST(ObjectResize, KeepsTheValuesThatFitAndTellsWhenFilledOnesWouldGo) {
  LinearAlgebra objects;
  objects.Matrix(LinObject::B) = MatrixOf({{1, 2, 0}, {3, 4, 0}, {0, 0, 0}});
  objects.Vector(LinObject::V).Set(2, 7);
  // Only zeros lie beyond 2.
  EXPECT_FALSE(ResizeDropsValues(objects, 2));
  EXPECT_FALSE(ResizeDropsValues(objects, 5));
  // Growing fills the new cells with 0 and also resizes objects that were never set, such as
  // matrix A.
  ResizeKeepingValues(objects, 5);
  EXPECT_EQ(objects.CommonSize(), 5);
  EXPECT_EQ(objects.Matrix(LinObject::B).Get(2, 1), 3);
  EXPECT_EQ(objects.Matrix(LinObject::B).Get(5, 5), 0);
  EXPECT_EQ(objects.Vector(LinObject::V).Get(2), 7);
  EXPECT_EQ(objects.Matrix(LinObject::A).Size(), 5);

  // A value in the last column, or a missing value in the last row, would be dropped.
  objects.Matrix(LinObject::C).Set(1, 5, -1);
  EXPECT_TRUE(ResizeDropsValues(objects, 4));
  // Back to 0, so that only the marker in W can cause the next answer.
  objects.Matrix(LinObject::C).Set(1, 5, 0);
  objects.Vector(LinObject::W).Set(5, BadValue());
  EXPECT_TRUE(ResizeDropsValues(objects, 4));
  // The resize itself does not ask: it cuts to 2 although values are lost, so a caller that cares
  // must query ResizeDropsValues first.
  ResizeKeepingValues(objects, 2);
  EXPECT_EQ(objects.Matrix(LinObject::B).Get(1, 2), 2);
  EXPECT_EQ(objects.Vector(LinObject::W).Size(), 2);
  // A refused size must leave the objects at the size they had.
  EXPECT_THROW(ResizeKeepingValues(objects, 17), Error);
  EXPECT_EQ(objects.CommonSize(), 2);
}

}  // namespace
}  // namespace pentro
