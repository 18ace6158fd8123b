// SPDX-License-Identifier: GPL-3.0-or-later
#include "linalg/LinearAlgebra.h"

#include "base/Exceptions.h"
#include "linalg/FpCheck.h"
#include "linalg/MatrixOps.h"
#include "numlib/ElementIndex.h"

namespace pentro {

namespace {

// Token codes of the fetches "a#" ... "w#": 60 + the object number.
constexpr int kFetchTokenBase = 60;

// The enumeration can carry any byte, such as the 0 of an unused slot, so the range is tested
// before the number becomes an array index.
bool IsMatrixObject(LinObject object) {
  const int number = static_cast<int>(object);
  return number >= 1 && number <= 3;
}

bool IsVectorObject(LinObject object) {
  const int number = static_cast<int>(object);
  return number >= 4 && number <= 6;
}

// Whether the slot names something that exists for its kind.
bool IsWellFormed(const LinOperand& operand) {
  // An empty slot passes here: whether the operation needs that operand is settled by the record's
  // state.
  switch (operand.kind) {
    case OperandKind::None:
      return true;
    case OperandKind::Matrix:
      return IsMatrixObject(operand.object);
    case OperandKind::Vector:
      return IsVectorObject(operand.object);
    case OperandKind::Scalar:
      return IsScalarVariable(operand.variable);
  }
  return false;
}

// The kind of result a record without result asks for, or None when it cannot take one yet.
OperandKind ExpectedResult(LinState state) {
  // The "Alone" states already qualify because a single operand can be copied, as in "a = b".
  // States still waiting for an operand fall to None.
  switch (state) {
    case LinState::MatrixAlone:
    case LinState::MatrixResult:
      return OperandKind::Matrix;
    case LinState::VectorAlone:
    case LinState::VectorResult:
      return OperandKind::Vector;
    case LinState::ScalarAlone:
    case LinState::ScalarResult:
      return OperandKind::Scalar;
    default:
      return OperandKind::None;
  }
}

[[noreturn]] void TypeMismatch() {
  throw Error(ErrorCode::TypeMismatch);
}

// Matrix a, object 1, is reported with token 61 and vector w, object 6, with token 66.
[[noreturn]] void IllegalObjectValue(LinObject object) {
  throw Token_Error(ErrorCode::IllegalValue, kFetchTokenBase + static_cast<int>(object),
                    ObjectLetter(object));
}

// Scalar arithmetic with the floating-point check of the matrix operations.
Real80 ScalarArithmetic(LinOp operation, Real80 p, Real80 q) {
  Real80 r = 0.0L;
  const bool failed = RaisesFpFailure([&] {
    switch (operation) {
      case LinOp::Add:
        r = p + q;
        break;
      case LinOp::Subtract:
        r = p - q;
        break;
      // ScalarResult passes only Add, Subtract and Product, so the default case is the product.
      default:
        r = p * q;
        break;
    }
  });
  if (failed) throw Error(ErrorCode::Arithmetic);
  return r;
}

// Computes the result of a checked record from its operands.
class Executor {
 public:
  // Holds references only, so the objects, the record and the scalars must outlive the executor.
  // It writes nothing through them; storing the result is left to ExecuteOperation.
  Executor(const LinearAlgebra& objects, const TLinOperation& op, const ScalarVariables& scalars)
      : objects_(objects), op_(op), scalars_(scalars) {}

  // The matrix operations repeat this check, but they see bare values. Only the record tells which
  // object or variable a value came from, so checking here first lets the error name it.
  void RequireFiniteOperands() const {
    RequireFinite(op_.left);
    RequireFinite(op_.right);
  }

  // Product is the one operation here whose meaning depends on both operand kinds; the other cases
  // fetch their operands directly, and a vector object in a matrix slot ends in a type mismatch
  // inside M.
  TMatrix MatrixResult() const {
    const OperandKind l = op_.left.kind;
    const OperandKind r = op_.right.kind;
    switch (op_.operation) {
      case LinOp::Assign:
        return M(op_.left);
      case LinOp::Transpose:
        return Transpose(M(op_.left));
      case LinOp::Inverse:
        return Inverse(M(op_.left));
      case LinOp::Add:
        return Add(M(op_.left), M(op_.right));
      case LinOp::Subtract:
        return Subtract(M(op_.left), M(op_.right));
      case LinOp::Product:
        if (l == OperandKind::Matrix && r == OperandKind::Matrix)
          return MatrixProduct(M(op_.left), M(op_.right));
        if (l == OperandKind::Matrix && r == OperandKind::Scalar)
          return Scale(M(op_.left), S(op_.right));
        // Scaling does not depend on the order of the factors, so the operands are swapped to fit
        // Scale, which takes the matrix first.
        if (l == OperandKind::Scalar && r == OperandKind::Matrix)
          return Scale(M(op_.right), S(op_.left));
        // Two vectors under Product give a matrix; their scalar product has its own code,
        // DotProduct, and is handled in ScalarResult.
        if (l == OperandKind::Vector && r == OperandKind::Vector)
          return OuterProduct(V(op_.left), V(op_.right));
        break;
      default:
        break;
    }
    TypeMismatch();
  }

  TVector VectorResult() const {
    const OperandKind l = op_.left.kind;
    const OperandKind r = op_.right.kind;
    switch (op_.operation) {
      case LinOp::Assign:
        return V(op_.left);
      case LinOp::Add:
        return Add(V(op_.left), V(op_.right));
      case LinOp::Subtract:
        return Subtract(V(op_.left), V(op_.right));
      case LinOp::Product:
        // The order of the operands matters: after a matrix the vector acts as a column, before it
        // as a row, and the two generally give different vectors.
        if (l == OperandKind::Matrix && r == OperandKind::Vector)
          return MatrixTimesVector(M(op_.left), V(op_.right));
        if (l == OperandKind::Vector && r == OperandKind::Matrix)
          return VectorTimesMatrix(V(op_.left), M(op_.right));
        if (l == OperandKind::Vector && r == OperandKind::Scalar)
          return Scale(V(op_.left), S(op_.right));
        if (l == OperandKind::Scalar && r == OperandKind::Vector)
          return Scale(V(op_.right), S(op_.left));
        break;
      case LinOp::CrossProduct:
        return CrossProduct(V(op_.left), V(op_.right));
      case LinOp::Solve:
        return Solve(M(op_.left), V(op_.right));
      default:
        break;
    }
    TypeMismatch();
  }

  Real80 ScalarResult() const {
    switch (op_.operation) {
      case LinOp::Assign:
        return S(op_.left);
      case LinOp::Determinant:
        return Determinant(M(op_.left));
      case LinOp::Add:
      case LinOp::Subtract:
      case LinOp::Product:
        return ScalarArithmetic(op_.operation, S(op_.left), S(op_.right));
      case LinOp::DotProduct:
        return DotProduct(V(op_.left), V(op_.right));
      default:
        break;
    }
    // Does not return, which is why no value follows for the cases that break out of the switch.
    TypeMismatch();
  }

 private:
  const TMatrix& M(const LinOperand& o) const { return objects_.Matrix(o.object); }
  const TVector& V(const LinOperand& o) const { return objects_.Vector(o.object); }
  Real80 S(const LinOperand& o) const { return scalars_.ScalarValue(o.variable); }

  // Stops at the first value that is not finite, going row by row in a matrix. The error names the
  // whole object, not the element.
  void RequireFinite(const LinOperand& o) const {
    switch (o.kind) {
      case OperandKind::Matrix: {
        const TMatrix& m = M(o);
        for (int i = 1; i <= m.Size(); ++i)
          for (int j = 1; j <= m.Size(); ++j)
            if (IsNotFinite(m.At(i, j))) IllegalObjectValue(o.object);
        break;
      }
      case OperandKind::Vector: {
        const TVector& v = V(o);
        for (int i = 1; i <= v.Size(); ++i)
          if (IsNotFinite(v.At(i))) IllegalObjectValue(o.object);
        break;
      }
      // A scalar's variable code already is its token code, so it needs no base added as the
      // objects do.
      case OperandKind::Scalar:
        if (IsNotFinite(S(o)))
          throw Token_Error(ErrorCode::IllegalValue, o.variable, ScalarName(o.variable));
        break;
      case OperandKind::None:
        break;
    }
  }

  const LinearAlgebra& objects_;
  const TLinOperation& op_;
  const ScalarVariables& scalars_;
};

}  // namespace

LinearAlgebra::LinearAlgebra() {
  SetAllSizes(kStartCommonSize);
}

void LinearAlgebra::SetAllSizes(int n) {
  // Tested before either loop so that a bad size leaves all six objects unchanged.
  // TMatrix::SetObjectSize alone would accept 0 and 1, and takes 0 as "keep the order".
  if (n < kMinCommonSize || n > kMaxObjectSize) throw Error(ErrorCode::SizeMismatch);
  for (TVector& v : vectors_)
    v.SetObjectSize(n);
  for (TMatrix& m : matrices_)
    m.SetObjectSize(n);
}

void LinearAlgebra::ClearValues() {
  // Works because setting a size zeroes the values even when the size stays the same.
  SetAllSizes(CommonSize());
}

TMatrix& LinearAlgebra::Matrix(LinObject object) {
  if (!IsMatrixObject(object)) TypeMismatch();
  return matrices_[static_cast<std::size_t>(static_cast<int>(object) - 1)];
}

const TMatrix& LinearAlgebra::Matrix(LinObject object) const {
  if (!IsMatrixObject(object)) TypeMismatch();
  return matrices_[static_cast<std::size_t>(static_cast<int>(object) - 1)];
}

TVector& LinearAlgebra::Vector(LinObject object) {
  if (!IsVectorObject(object)) TypeMismatch();
  // Vectors are numbered from 4, so u (4) lands at index 0 and w (6) at index 2.
  return vectors_[static_cast<std::size_t>(static_cast<int>(object) - 4)];
}

const TVector& LinearAlgebra::Vector(LinObject object) const {
  if (!IsVectorObject(object)) TypeMismatch();
  return vectors_[static_cast<std::size_t>(static_cast<int>(object) - 4)];
}

void LinearAlgebra::SetPolynomial(std::span<const Real80> coefficients) {
  // The count is compared before it is narrowed to int, so a huge one cannot wrap into the valid
  // range.
  if (coefficients.size() > static_cast<std::size_t>(kMaxObjectSize))
    throw Error(ErrorCode::SizeMismatch);
  polynomial_.SetObjectSize(static_cast<int>(coefficients.size()));
  // The span counts from 0 and the vector from 1, so the constant term goes to element 1: 2 + 3x
  // is held as (2, 3).
  for (std::size_t i = 0; i < coefficients.size(); ++i)
    polynomial_.At(static_cast<int>(i) + 1) = coefficients[i];
}

Real80 LinearAlgebra::FetchMatrixElement(LinObject matrix, Real80 row, Real80 column) const {
  const TMatrix& m = Matrix(matrix);
  // The row is resolved first, so its error is the one reported when both indexes are out of
  // range. At does no checking and relies on these two calls.
  const int i = ElementIndex(m.Size(), row);
  const int j = ElementIndex(m.Size(), column);
  return m.At(i, j);
}

Real80 LinearAlgebra::FetchVectorElement(LinObject vector, Real80 index) const {
  const TVector& v = Vector(vector);
  return v.At(ElementIndex(v.Size(), index));
}

Real80 LinearAlgebra::Poly(Real80 x) const {
  return PolyValue(polynomial_, x);
}

void LinearAlgebra::ExecuteOperation(const TLinOperation& op, ScalarVariables& scalars) {
  // OperationState answers Complete for a record with a result, which would hide what kind of
  // result fits. The copy without it reveals that: for "a + b = c" it gives MatrixResult, so the
  // result must be a matrix.
  TLinOperation pending = op;
  pending.result = LinOperand{};
  const OperandKind expected = ExpectedResult(OperationState(pending));
  // The test for None is needed on its own: an incomplete record without a result would otherwise
  // compare equal and pass.
  if (expected == OperandKind::None || op.result.kind != expected) TypeMismatch();
  if (!IsWellFormed(op.left) || !IsWellFormed(op.right) || !IsWellFormed(op.result)) TypeMismatch();

  const Executor executor(*this, op, scalars);
  // Copies need no arithmetic and may move any value, the missing-value marker included.
  if (op.operation != LinOp::Assign && op.operation != LinOp::Transpose)
    executor.RequireFiniteOperands();

  switch (expected) {
    case OperandKind::Matrix:
      // The right-hand side is a finished new matrix before anything is assigned, so "a * b = a"
      // reads the old a throughout, and an error thrown while computing leaves the target as it
      // was.
      Matrix(op.result.object) = executor.MatrixResult();
      break;
    case OperandKind::Vector:
      Vector(op.result.object) = executor.VectorResult();
      break;
    default:
      // Expected can only be Scalar here, since None was refused above.
      scalars.StoreScalar(op.result.variable, executor.ScalarResult());
      break;
  }
}

}  // namespace pentro
