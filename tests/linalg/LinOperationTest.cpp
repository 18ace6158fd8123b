// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "../support/ErrorCodeOf.h"
#include "TestObjects.h"
#include "base/Exceptions.h"
#include "linalg/LinOperation.h"
#include "linalg/LinearAlgebra.h"

namespace pentro {
namespace {

using K = OperandKind;
using testing::MatrixOf;
using testing::VectorOf;

// Token codes of some letter variables: A..D are 144..147, Z is 166.
constexpr int kA = 144;
constexpr int kB = 145;
constexpr int kC = 146;
constexpr int kD = 147;
constexpr int kZ = 166;

// The object is not checked against the kind, which lets a later test build a matrix operand that
// names U.
LinOperand Mat(LinObject o) {
  return {K::Matrix, 0, o};
}
LinOperand Vec(LinObject o) {
  return {K::Vector, 0, o};
}
// The code is narrowed to eight bits, which the codes used here, up to 167, fit.
LinOperand Sca(int code) {
  return {K::Scalar, static_cast<std::uint8_t>(code), LinObject{0}};
}
// Gives one sample operand per kind, enough for the state table, which depends on kinds and not on
// which object is named.
LinOperand Kind(K kind) {
  switch (kind) {
    case K::Matrix:
      return Mat(LinObject::A);
    case K::Vector:
      return Vec(LinObject::U);
    case K::Scalar:
      return Sca(kA);
    case K::None:
      break;
  }
  // An operand of kind None is a default one, the same as a slot not yet filled.
  return {};
}

// Trailing arguments left out stay default operands, meaning not entered yet. A unary operation
// passes {} for the right operand to reach the result.
TLinOperation Record(LinOperand left, LinOp op, LinOperand right = {}, LinOperand result = {}) {
  TLinOperation r;
  r.left = left;
  r.operation = op;
  r.right = right;
  r.result = result;
  return r;
}

// Scalar variables held in a map; stores are recorded.
class FakeScalars : public ScalarVariables {
 public:
  // Looks up with find because operator[] would insert and cannot be used in a const method; a
  // variable never set reads as 0.
  Real80 ScalarValue(int code) const override {
    const auto it = values.find(code);
    return it == values.end() ? 0.0L : it->second;
  }
  void StoreScalar(int code, Real80 value) override {
    values[code] = value;
    // Counts calls, so a test can prove that nothing was written even where the value would look
    // the same. Values that a test puts straight into the map are not counted.
    ++stores;
  }
  std::map<int, Real80> values;
  int stores = 0;
};

void ExpectMatrix(const TMatrix& m, std::initializer_list<std::initializer_list<Real80>> rows) {
  // ASSERT_EQ returns from this helper only; the calling test goes on. The check keeps the loops
  // from reading past the matrix.
  ASSERT_EQ(m.Size(), static_cast<int>(rows.size()));
  int i = 0;
  for (const auto& row : rows) {
    ++i;
    int j = 0;
    for (Real80 x : row) {
      ++j;
      // Elements count from 1, hence the increments before use. The comparison is exact, so it
      // suits whole-number results; rounded ones are checked with EXPECT_NEAR.
      EXPECT_EQ(m.Get(i, j), x) << "(" << i << "," << j << ")";
    }
  }
}

void ExpectVector(const TVector& v, std::initializer_list<Real80> values) {
  ASSERT_EQ(v.Size(), static_cast<int>(values.size()));
  int i = 0;
  for (Real80 x : values)
    EXPECT_EQ(v.Get(++i), x) << i;
}

TEST(OperationState, EveryListedCombinationHasItsStateAndEveryOtherIsInvalid) {
  struct Listed {
    K left;
    K right;
    LinOp op;
    // The numeric value of a LinState: 4 to 7 wait for a right operand (matrix, vector, scalar or
    // any of them), 8 to 10 are ready for a matrix, vector or scalar result.
    int state;
  };
  // The state table, entry by entry.
  const Listed listed[] = {
      {K::None, K::None, LinOp::Assign, 0},          {K::None, K::None, LinOp::Determinant, 4},
      {K::None, K::None, LinOp::Transpose, 4},       {K::None, K::None, LinOp::Inverse, 4},
      {K::Matrix, K::None, LinOp::Assign, 1},        {K::Matrix, K::None, LinOp::Determinant, 10},
      {K::Matrix, K::None, LinOp::Transpose, 8},     {K::Matrix, K::None, LinOp::Inverse, 8},
      {K::Matrix, K::None, LinOp::Add, 4},           {K::Matrix, K::None, LinOp::Subtract, 4},
      {K::Matrix, K::None, LinOp::Product, 7},       {K::Matrix, K::None, LinOp::Solve, 5},
      {K::Matrix, K::Matrix, LinOp::Add, 8},         {K::Matrix, K::Matrix, LinOp::Subtract, 8},
      {K::Matrix, K::Matrix, LinOp::Product, 8},     {K::Matrix, K::Vector, LinOp::Product, 9},
      {K::Matrix, K::Vector, LinOp::Solve, 9},       {K::Matrix, K::Scalar, LinOp::Product, 8},
      {K::Vector, K::None, LinOp::Assign, 2},        {K::Vector, K::None, LinOp::Add, 5},
      {K::Vector, K::None, LinOp::Subtract, 5},      {K::Vector, K::None, LinOp::Product, 7},
      {K::Vector, K::None, LinOp::DotProduct, 5},    {K::Vector, K::None, LinOp::CrossProduct, 5},
      {K::Vector, K::Matrix, LinOp::Product, 9},     {K::Vector, K::Vector, LinOp::Add, 9},
      {K::Vector, K::Vector, LinOp::Subtract, 9},    {K::Vector, K::Vector, LinOp::Product, 8},
      {K::Vector, K::Vector, LinOp::DotProduct, 10}, {K::Vector, K::Vector, LinOp::CrossProduct, 9},
      {K::Vector, K::Scalar, LinOp::Product, 9},     {K::Scalar, K::None, LinOp::Assign, 3},
      {K::Scalar, K::None, LinOp::Add, 6},           {K::Scalar, K::None, LinOp::Subtract, 6},
      {K::Scalar, K::None, LinOp::Product, 7},       {K::Scalar, K::Matrix, LinOp::Product, 8},
      {K::Scalar, K::Vector, LinOp::Product, 9},     {K::Scalar, K::Scalar, LinOp::Add, 10},
      {K::Scalar, K::Scalar, LinOp::Subtract, 10},   {K::Scalar, K::Scalar, LinOp::Product, 10},
  };
  const K kinds[] = {K::None, K::Matrix, K::Vector, K::Scalar};
  int found = 0;
  for (K left : kinds)
    for (K right : kinds)
      for (int code = 0; code < kLinOpCount; ++code) {
        const LinOp op = static_cast<LinOp>(code);
        // 12 is the invalid state, kept for a combination that no row lists.
        int expected = 12;
        for (const Listed& l : listed)
          if (l.left == left && l.right == right && l.op == op) expected = l.state;
        // Adds 1 for each combination found in the table.
        found += expected != 12;
        const TLinOperation r = Record(Kind(left), op, Kind(right));
        EXPECT_EQ(static_cast<int>(OperationState(r)), expected)
            << static_cast<int>(left) << " " << static_cast<int>(right) << " " << code;
      }
  // The table has 40 rows. A row entered twice, or one the loops never reach, would make the count
  // differ.
  EXPECT_EQ(found, 40);
}

TEST(OperationState, ASetResultIsCompleteAndAnUnknownOperationInvalid) {
  // A filled result decides the state: the same operands without it would be in state 8, waiting
  // for a matrix result.
  EXPECT_EQ(
      OperationState(Record(Mat(LinObject::A), LinOp::Add, Mat(LinObject::B), Mat(LinObject::C))),
      LinState::Complete);
  // Values outside both enumerations are built on purpose, to show that they end as Invalid and
  // are not taken for a known case.
  EXPECT_EQ(OperationState(Record(Mat(LinObject::A), LinOp{10})), LinState::Invalid);
  EXPECT_EQ(OperationState(Record({OperandKind{4}, 0, LinObject::A}, LinOp::Assign)),
            LinState::Invalid);
  EXPECT_EQ(OperationState(TLinOperation{}), LinState::Empty);
}

TEST(OperationText, ShowsTheOperationAsTheUserBuildsIt) {
  struct Case {
    TLinOperation op;
    std::string text;
  };
  // The text grows with the record, leaving out slots not filled yet. A unary operator stands
  // before its operand, and a lone Assign shows no sign. In the literals the space after \x80,
  // \x7F and \x82 also ends the escape, which would otherwise take in following hexadecimal
  // digits.
  const Case cases[] = {
      {TLinOperation{}, ""},
      {Record(Mat(LinObject::A), LinOp::Assign), "a"},
      {Record(Mat(LinObject::A), LinOp::Add), "a +"},
      {Record(Mat(LinObject::A), LinOp::Add, Mat(LinObject::B)), "a + b"},
      {Record(Mat(LinObject::A), LinOp::Add, Mat(LinObject::B), Mat(LinObject::C)), "a + b = c"},
      {Record({}, LinOp::Determinant), "det"},
      {Record(Mat(LinObject::A), LinOp::Determinant, {}, Sca(kD)), "det a = D"},
      {Record(Mat(LinObject::B), LinOp::Transpose, {}, Mat(LinObject::B)), "trn b = b"},
      {Record(Mat(LinObject::C), LinOp::Inverse), "inv c"},
      {Record(Mat(LinObject::A), LinOp::Product, Vec(LinObject::U), Vec(LinObject::W)),
       "a \x80 u = w"},
      {Record(Vec(LinObject::U), LinOp::DotProduct, Vec(LinObject::V), Sca(143)), "u \x7F v = t"},
      {Record(Vec(LinObject::U), LinOp::CrossProduct, Vec(LinObject::V)), "u * v"},
      {Record(Mat(LinObject::A), LinOp::Solve, Vec(LinObject::U), Vec(LinObject::V)),
       "a \x82 u = v"},
      {Record(Sca(kZ), LinOp::Subtract, Sca(kA), Sca(kB)), "Z - A = B"},
      {Record(Vec(LinObject::W), LinOp::Assign, {}, Vec(LinObject::V)), "w = v"},
  };
  for (const Case& c : cases)
    EXPECT_EQ(OperationText(c.op), c.text);
}

TEST(ScalarNames, AreTAndTheLettersWithoutEOAndT) {
  // The codes run without gaps while the letters do not: D is 147 and F 148, N would be 156 and P
  // is 157. That is why a code cannot be computed from its letter by a fixed offset.
  EXPECT_EQ(ScalarName(143), "t");
  EXPECT_EQ(ScalarName(144), "A");
  EXPECT_EQ(ScalarName(147), "D");
  EXPECT_EQ(ScalarName(148), "F");
  EXPECT_EQ(ScalarName(157), "P");
  EXPECT_EQ(ScalarName(161), "U");
  EXPECT_EQ(ScalarName(166), "Z");
  // 142 and 167 are the neighbours just outside the range; they have an empty name.
  EXPECT_EQ(ScalarName(142), "");
  EXPECT_EQ(ScalarName(167), "");
  EXPECT_TRUE(IsScalarVariable(143));
  EXPECT_FALSE(IsScalarVariable(189));
}

// Each test gets a new fixture, so changes to objects or scalars do not carry over.
class Execute : public ::testing::Test {
 protected:
  Execute() {
    // Small whole numbers keep sums and products exact. The upper left block has determinant 1 * 4
    // - 2 * 3 = -2 and the corner is 1, so the matrix can be inverted.
    la.Matrix(LinObject::A) = MatrixOf({{1, 2, 0}, {3, 4, 0}, {0, 0, 1}});
    la.Matrix(LinObject::B) = MatrixOf({{5, 6, 0}, {7, 8, 0}, {0, 0, 2}});
    la.Vector(LinObject::U) = VectorOf({1, 0, 0});
    la.Vector(LinObject::V) = VectorOf({0, 1, 0});
    scalars.values[kA] = 2;
    scalars.values[kB] = 5;
  }
  // Errors thrown by ExecuteOperation pass through to the test, where ErrorCodeOf or a try block
  // picks them up.
  void Run(const TLinOperation& op) { la.ExecuteOperation(op, scalars); }
  LinearAlgebra la;
  FakeScalars scalars;
};

TEST_F(Execute, APlusBEqualsCStoresTheSum) {
  Run(Record(Mat(LinObject::A), LinOp::Add, Mat(LinObject::B), Mat(LinObject::C)));
  ExpectMatrix(la.Matrix(LinObject::C), {{6, 8, 0}, {10, 12, 0}, {0, 0, 3}});
  Run(Record(Mat(LinObject::A), LinOp::Subtract, Mat(LinObject::B), Mat(LinObject::C)));
  ExpectMatrix(la.Matrix(LinObject::C), {{-4, -4, 0}, {-4, -4, 0}, {0, 0, -1}});
}

TEST_F(Execute, AResultOverAnOperandUsesTheOldOperand) {
  // The first element is 1 * 5 + 2 * 7 = 19. Were it written into A at once, the next one would
  // use 19 in place of 1 and miss 1 * 6 + 2 * 8 = 22, so the result must be complete before it
  // replaces the operand.
  Run(Record(Mat(LinObject::A), LinOp::Product, Mat(LinObject::B), Mat(LinObject::A)));
  ExpectMatrix(la.Matrix(LinObject::A), {{19, 22, 0}, {43, 50, 0}, {0, 0, 2}});
  // The same hazard for a transpose: 6 and 7 trade places, and copying one over the other would
  // lose a value.
  Run(Record(Mat(LinObject::B), LinOp::Transpose, {}, Mat(LinObject::B)));
  ExpectMatrix(la.Matrix(LinObject::B), {{5, 7, 0}, {6, 8, 0}, {0, 0, 2}});
}

TEST_F(Execute, ProductsOfEveryKind) {
  Run(Record(Mat(LinObject::A), LinOp::Product, Sca(kA), Mat(LinObject::C)));
  ExpectMatrix(la.Matrix(LinObject::C), {{2, 4, 0}, {6, 8, 0}, {0, 0, 2}});
  Run(Record(Sca(kB), LinOp::Product, Mat(LinObject::A), Mat(LinObject::C)));
  ExpectMatrix(la.Matrix(LinObject::C), {{5, 10, 0}, {15, 20, 0}, {0, 0, 5}});
  // Element (i, j) is u(i) * v(j), so only (1, 2) is 1.
  Run(Record(Vec(LinObject::U), LinOp::Product, Vec(LinObject::V), Mat(LinObject::C)));
  ExpectMatrix(la.Matrix(LinObject::C), {{0, 1, 0}, {0, 0, 0}, {0, 0, 0}});
  // With u = (1, 0, 0) the matrix on the left yields its first column; in the next product, on the
  // right, it yields its first row. Swapped operands would therefore show.
  Run(Record(Mat(LinObject::A), LinOp::Product, Vec(LinObject::U), Vec(LinObject::W)));
  ExpectVector(la.Vector(LinObject::W), {1, 3, 0});
  Run(Record(Vec(LinObject::U), LinOp::Product, Mat(LinObject::A), Vec(LinObject::W)));
  ExpectVector(la.Vector(LinObject::W), {1, 2, 0});
  Run(Record(Vec(LinObject::V), LinOp::Product, Sca(kB), Vec(LinObject::W)));
  ExpectVector(la.Vector(LinObject::W), {0, 5, 0});
  Run(Record(Sca(kA), LinOp::Product, Vec(LinObject::V), Vec(LinObject::W)));
  ExpectVector(la.Vector(LinObject::W), {0, 2, 0});
  Run(Record(Sca(kA), LinOp::Product, Sca(kB), Sca(kC)));
  EXPECT_EQ(scalars.values[kC], 10.0L);
}

TEST_F(Execute, ScalarResultsGoToTheChosenVariable) {
  Run(Record(Mat(LinObject::A), LinOp::Determinant, {}, Sca(kD)));
  // A tolerance is used here since the determinant may be reached through divisions that round.
  EXPECT_NEAR(static_cast<double>(scalars.values[kD]), -2.0, 1E-18);
  EXPECT_EQ(scalars.stores, 1);
  Run(Record(Vec(LinObject::U), LinOp::DotProduct, Vec(LinObject::U), Sca(143)));
  EXPECT_EQ(scalars.values[143], 1.0L);
  Run(Record(Sca(kA), LinOp::Subtract, Sca(kB), Sca(kZ)));
  EXPECT_EQ(scalars.values[kZ], -3.0L);
  Run(Record(Sca(kA), LinOp::Add, Sca(kB), Sca(kZ)));
  EXPECT_EQ(scalars.values[kZ], 7.0L);
  // Runs last because it overwrites A, which the two operations before it read as 2.
  Run(Record(Sca(kB), LinOp::Assign, {}, Sca(kA)));
  EXPECT_EQ(scalars.values[kA], 5.0L);
}

TEST_F(Execute, VectorOperations) {
  Run(Record(Vec(LinObject::U), LinOp::CrossProduct, Vec(LinObject::V), Vec(LinObject::W)));
  ExpectVector(la.Vector(LinObject::W), {0, 0, 1});
  Run(Record(Vec(LinObject::U), LinOp::Add, Vec(LinObject::V), Vec(LinObject::W)));
  ExpectVector(la.Vector(LinObject::W), {1, 1, 0});
  Run(Record(Vec(LinObject::U), LinOp::Subtract, Vec(LinObject::V), Vec(LinObject::W)));
  ExpectVector(la.Vector(LinObject::W), {1, -1, 0});
  // Copies the difference just computed into U, so from here on U no longer holds its fixture
  // value.
  Run(Record(Vec(LinObject::W), LinOp::Assign, {}, Vec(LinObject::U)));
  ExpectVector(la.Vector(LinObject::U), {1, -1, 0});
  // a x = (5, 11, 1) has the solution (1, 2, 1).
  la.Vector(LinObject::V) = VectorOf({5, 11, 1});
  Run(Record(Mat(LinObject::A), LinOp::Solve, Vec(LinObject::V), Vec(LinObject::W)));
  // A reference to the stored vector, not a copy; it shows what the solve wrote.
  const TVector& x = la.Vector(LinObject::W);
  EXPECT_NEAR(static_cast<double>(x.Get(1)), 1.0, 1E-18);
  EXPECT_NEAR(static_cast<double>(x.Get(2)), 2.0, 1E-18);
  EXPECT_NEAR(static_cast<double>(x.Get(3)), 1.0, 1E-18);
}

TEST_F(Execute, InverseAndAssignmentOfMatrices) {
  Run(Record(Mat(LinObject::A), LinOp::Inverse, {}, Mat(LinObject::C)));
  const TMatrix& c = la.Matrix(LinObject::C);
  // Inverting the upper left block divides by -2: 4 / -2 = -2 at (1, 1) and -3 / -2 = 1.5 at (2,
  // 1).
  EXPECT_NEAR(static_cast<double>(c.Get(1, 1)), -2.0, 1E-18);
  EXPECT_NEAR(static_cast<double>(c.Get(2, 1)), 1.5, 1E-18);
  Run(Record(Mat(LinObject::B), LinOp::Assign, {}, Mat(LinObject::C)));
  ExpectMatrix(la.Matrix(LinObject::C), {{5, 6, 0}, {7, 8, 0}, {0, 0, 2}});
}

TEST_F(Execute, AFailingOperationLeavesTheResultUnchanged) {
  // The zero row makes the matrix singular, so both the inverse and the solve must fail.
  la.Matrix(LinObject::A) = MatrixOf({{0, 0, 0}, {1, 2, 3}, {4, 5, 7}});
  // Filled with a value that no step would produce, so even a partly written result shows.
  la.Matrix(LinObject::C) = MatrixOf({{9, 9, 9}, {9, 9, 9}, {9, 9, 9}});
  EXPECT_EQ(
      ErrorCodeOf([&] { Run(Record(Mat(LinObject::A), LinOp::Inverse, {}, Mat(LinObject::C))); }),
      61);
  ExpectMatrix(la.Matrix(LinObject::C), {{9, 9, 9}, {9, 9, 9}, {9, 9, 9}});
  EXPECT_EQ(ErrorCodeOf([&] {
              // Result and right operand are the same vector, so a failure halfway must not have
              // touched the input either.
              Run(Record(Mat(LinObject::A), LinOp::Solve, Vec(LinObject::U), Vec(LinObject::U)));
            }),
            61);
  ExpectVector(la.Vector(LinObject::U), {1, 0, 0});
  // The determinant of that matrix is 0, not an error.
  Run(Record(Mat(LinObject::A), LinOp::Determinant, {}, Sca(kD)));
  EXPECT_EQ(scalars.values[kD], 0.0L);
}

TEST_F(Execute, CrossProductNeedsSizeThree) {
  // Resizes all objects together, so the operands still agree with each other and only the size
  // itself is wrong.
  la.SetAllSizes(4);
  EXPECT_EQ(
      ErrorCodeOf([&] {
        Run(Record(Vec(LinObject::U), LinOp::CrossProduct, Vec(LinObject::V), Vec(LinObject::W)));
      }),
      63);
}

TEST_F(Execute, ARecordThatDoesNotFitTogetherIsATypeMismatch) {
  // Each record breaks one rule: a missing part, a result of the wrong kind, a combination not in
  // the state table, an object that does not match its kind, or a code just outside the variables.
  const TLinOperation bad[] = {
      TLinOperation{},                                                           // empty
      Record(Mat(LinObject::A), LinOp::Add),                                     // no result
      Record(Mat(LinObject::A), LinOp::Determinant, {}, Mat(LinObject::B)),      // wrong kind
      Record(Mat(LinObject::A), LinOp::Assign, {}, Vec(LinObject::U)),           // wrong kind
      Record(Mat(LinObject::A), LinOp::DotProduct, Mat(LinObject::B), Sca(kA)),  // invalid
      Record(Mat(LinObject::U), LinOp::Transpose, {}, Mat(LinObject::B)),        // U is no matrix
      Record(Vec(LinObject::A), LinOp::Assign, {}, Vec(LinObject::U)),           // A is no vector
      Record(Mat(LinObject::A), LinOp::Transpose, {}, Mat(LinObject{9})),
      Record(Sca(142), LinOp::Assign, {}, Sca(kA)),  // e is a constant
      Record(Sca(kA), LinOp::Assign, {}, Sca(167)),
  };
  for (const TLinOperation& op : bad)
    EXPECT_EQ(ErrorCodeOf([&] { Run(op); }), 65) << OperationText(op);
  // The refusal has to come before any writing: no scalar was stored, and B, named as the result
  // in two of the records, keeps its values.
  EXPECT_EQ(scalars.stores, 0);
  ExpectMatrix(la.Matrix(LinObject::B), {{5, 6, 0}, {7, 8, 0}, {0, 0, 2}});
}

TEST_F(Execute, AnOperandHoldingAValueThatIsNotFiniteIsNamed) {
  la.Matrix(LinObject::A).Set(2, 2, BadValue());
  try {
    Run(Record(Mat(LinObject::A), LinOp::Add, Mat(LinObject::B), Mat(LinObject::C)));
    // FAIL leaves the test at once, unlike ADD_FAILURE, so the later steps do not run.
    FAIL() << "no error";
  } catch (const Error& e) {
    EXPECT_EQ(e.Code(), 17);
    EXPECT_STREQ(e.what(), "Illegal value in \"a\"");
  }
  scalars.values[kB] = BadValue();
  try {
    // A scalar operand is checked as well and is named by its variable letter.
    Run(Record(Sca(kB), LinOp::Product, Vec(LinObject::U), Vec(LinObject::W)));
    FAIL() << "no error";
  } catch (const Error& e) {
    EXPECT_STREQ(e.what(), "Illegal value in \"B\"");
  }
  // Copies move the marker as it is.
  Run(Record(Mat(LinObject::A), LinOp::Assign, {}, Mat(LinObject::C)));
  // Assignment does not check its operand, so the marker set at (2, 2) of A must arrive in C.
  EXPECT_TRUE(IsNotFinite(la.Matrix(LinObject::C).Get(2, 2)));
}

TEST_F(Execute, ScalarOverflowIsAnArithmeticError) {
  // Finite only where long double has the extended range; its square, 1E8000, is beyond that range
  // too and overflows.
  scalars.values[kA] = 1E4000L;
  EXPECT_EQ(ErrorCodeOf([&] { Run(Record(Sca(kA), LinOp::Product, Sca(kA), Sca(kC))); }), 1);
  // The overflow must be noticed before the store, or C would receive a value that is not finite.
  EXPECT_EQ(scalars.stores, 0);
}

}  // namespace
}  // namespace pentro
