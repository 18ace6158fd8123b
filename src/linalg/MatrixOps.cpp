// SPDX-License-Identifier: GPL-3.0-or-later
#include "linalg/MatrixOps.h"

#include "base/Exceptions.h"
#include "linalg/FpCheck.h"
#include "linalg/LuDecompose.h"

namespace pentro {

namespace {

// The missing-value marker and the infinities are not operands the unit computes with safely,
// so they are refused before any arithmetic starts.
void RequireFinite(Real80 x) {
  // No object name is known at this level, so the error carries only its code.
  if (IsNotFinite(x)) throw Error(ErrorCode::IllegalValue);
}

void RequireFinite(const TVector& x) {
  for (int i = 1; i <= x.Size(); ++i)
    RequireFinite(x.At(i));
}

void RequireFinite(const TMatrix& a) {
  for (int i = 1; i <= a.Size(); ++i)
    for (int j = 1; j <= a.Size(); ++j)
      RequireFinite(a.At(i, j));
}

// Needs nothing but Size(), so one template compares a matrix with a matrix, a vector with a
// vector, or one with the other. The loops below use the unchecked At and depend on this test.
template <class P, class Q>
void RequireSameSize(const P& p, const Q& q) {
  if (p.Size() != q.Size()) throw Error(ErrorCode::SizeMismatch);
}

// Runs compute and turns a floating-point failure it raised into error 1.
template <class F>
auto Checked(F&& compute) {
  // The value leaves the inner callable through this variable, so the result type must be default
  // constructible: matrices and vectors start empty, a scalar starts at 0.
  decltype(compute()) result{};
  if (RaisesFpFailure([&] { result = compute(); })) throw Error(ErrorCode::Arithmetic);
  return result;
}

template <class Combine>
TMatrix ElementWise(const TMatrix& a, const TMatrix& b, Combine combine) {
  // Sizes are compared before values, so operands of different size give error 62 even when one
  // also holds an infinity.
  RequireSameSize(a, b);
  RequireFinite(a);
  RequireFinite(b);
  return Checked([&] {
    TMatrix c;
    // A new matrix has order 0, and At computes its offset from the order, so the size must be set
    // before the first element is written.
    c.SetObjectSize(a.Size());
    for (int i = 1; i <= a.Size(); ++i)
      for (int j = 1; j <= a.Size(); ++j)
        c.At(i, j) = combine(a.At(i, j), b.At(i, j));
    return c;
  });
}

template <class Combine>
TVector ElementWise(const TVector& x, const TVector& y, Combine combine) {
  RequireSameSize(x, y);
  RequireFinite(x);
  RequireFinite(y);
  return Checked([&] {
    TVector z;
    z.SetObjectSize(x.Size());
    for (int i = 1; i <= x.Size(); ++i)
      z.At(i) = combine(x.At(i), y.At(i));
    return z;
  });
}

Real80 Plus(Real80 p, Real80 q) {
  return p + q;
}

Real80 Minus(Real80 p, Real80 q) {
  return p - q;
}

// A decomposed copy of a; error 61 when a has a row of zeros.
TMatrix Decomposed(const TMatrix& a, LuPivots& pivots) {
  // LuDecompose overwrites its argument, so the copy keeps the caller's matrix intact.
  TMatrix lu = a;
  pivots = LuDecompose(lu);
  // Must be tested before any substitution: after a row of zeros the decomposition stopped early
  // and the factors are unusable.
  if (pivots.singular) throw Error(ErrorCode::SingularMatrix);
  return lu;
}

}  // namespace

TMatrix Add(const TMatrix& a, const TMatrix& b) {
  return ElementWise(a, b, Plus);
}

TVector Add(const TVector& x, const TVector& y) {
  return ElementWise(x, y, Plus);
}

TMatrix Subtract(const TMatrix& a, const TMatrix& b) {
  return ElementWise(a, b, Minus);
}

TVector Subtract(const TVector& x, const TVector& y) {
  return ElementWise(x, y, Minus);
}

TMatrix Scale(const TMatrix& a, Real80 s) {
  RequireFinite(a);
  RequireFinite(s);
  return Checked([&] {
    TMatrix c;
    c.SetObjectSize(a.Size());
    for (int i = 1; i <= a.Size(); ++i)
      for (int j = 1; j <= a.Size(); ++j)
        c.At(i, j) = a.At(i, j) * s;
    return c;
  });
}

TVector Scale(const TVector& x, Real80 s) {
  RequireFinite(x);
  RequireFinite(s);
  return Checked([&] {
    TVector z;
    z.SetObjectSize(x.Size());
    for (int i = 1; i <= x.Size(); ++i)
      z.At(i) = x.At(i) * s;
    return z;
  });
}

TMatrix MatrixProduct(const TMatrix& a, const TMatrix& b) {
  RequireSameSize(a, b);
  RequireFinite(a);
  RequireFinite(b);
  const int n = a.Size();
  return Checked([&] {
    TMatrix c;
    c.SetObjectSize(n);
    for (int i = 1; i <= n; ++i)
      for (int j = 1; j <= n; ++j) {
        // Row i of a meets column j of b; the sum is gathered in a local and stored once.
        Real80 sum = 0.0L;
        for (int k = 1; k <= n; ++k)
          sum += a.At(i, k) * b.At(k, j);
        c.At(i, j) = sum;
      }
    return c;
  });
}

TVector MatrixTimesVector(const TMatrix& a, const TVector& x) {
  RequireSameSize(a, x);
  RequireFinite(a);
  RequireFinite(x);
  const int n = a.Size();
  return Checked([&] {
    TVector y;
    y.SetObjectSize(n);
    for (int i = 1; i <= n; ++i) {
      Real80 sum = 0.0L;
      for (int k = 1; k <= n; ++k)
        sum += a.At(i, k) * x.At(k);
      y.At(i) = sum;
    }
    return y;
  });
}

TVector VectorTimesMatrix(const TVector& x, const TMatrix& a) {
  RequireSameSize(x, a);
  RequireFinite(x);
  RequireFinite(a);
  const int n = a.Size();
  return Checked([&] {
    TVector y;
    y.SetObjectSize(n);
    for (int j = 1; j <= n; ++j) {
      Real80 sum = 0.0L;
      for (int k = 1; k <= n; ++k)
        sum += x.At(k) * a.At(k, j);
      y.At(j) = sum;
    }
    return y;
  });
}

TMatrix OuterProduct(const TVector& x, const TVector& y) {
  RequireSameSize(x, y);
  RequireFinite(x);
  RequireFinite(y);
  const int n = x.Size();
  return Checked([&] {
    TMatrix m;
    m.SetObjectSize(n);
    for (int i = 1; i <= n; ++i)
      for (int j = 1; j <= n; ++j)
        m.At(i, j) = x.At(i) * y.At(j);
    return m;
  });
}

Real80 DotProduct(const TVector& x, const TVector& y) {
  RequireSameSize(x, y);
  RequireFinite(x);
  RequireFinite(y);
  return Checked([&] {
    Real80 sum = 0.0L;
    for (int k = 1; k <= x.Size(); ++k)
      sum += x.At(k) * y.At(k);
    return sum;
  });
}

TVector CrossProduct(const TVector& x, const TVector& y) {
  // Replaces the usual comparison of sizes, since two vectors of equal size 4 must be refused as
  // well.
  if (x.Size() != 3 || y.Size() != 3) throw Error(ErrorCode::CrossProductSize);
  RequireFinite(x);
  RequireFinite(y);
  return Checked([&] {
    TVector z;
    z.SetObjectSize(3);
    // The indexes run cyclically through 1, 2, 3. For (1, 0, 0) and (0, 1, 0) only the third line
    // is non-zero, 1 * 1 - 0 * 0, giving (0, 0, 1).
    z.At(1) = x.At(2) * y.At(3) - x.At(3) * y.At(2);
    z.At(2) = x.At(3) * y.At(1) - x.At(1) * y.At(3);
    z.At(3) = x.At(1) * y.At(2) - x.At(2) * y.At(1);
    return z;
  });
}

// Only moves values, so it has neither a finite check nor Checked; ExecuteOperation likewise skips
// its operand check for this operation.
TMatrix Transpose(const TMatrix& a) {
  const int n = a.Size();
  TMatrix t;
  t.SetObjectSize(n);
  for (int i = 1; i <= n; ++i)
    for (int j = 1; j <= n; ++j)
      t.At(i, j) = a.At(j, i);
  return t;
}

Real80 Determinant(const TMatrix& a) {
  RequireFinite(a);
  return Checked([&] {
    TMatrix lu = a;
    const LuPivots pivots = LuDecompose(lu);
    // A row of zeros is a valid answer here, not the error that Inverse and Solve make of it,
    // hence the direct call instead of Decomposed.
    if (pivots.singular) return 0.0L;
    // Each row exchange flips the sign. L has a unit diagonal, so the rest is the product of U's
    // diagonal: rows (0, 1) and (1, 0) need one exchange and give -1 * 1 * 1 = -1.
    Real80 d = pivots.oddParity ? -1.0L : 1.0L;
    for (int j = 1; j <= lu.Size(); ++j)
      d *= lu.At(j, j);
    return d;
  });
}

TMatrix Inverse(const TMatrix& a) {
  RequireFinite(a);
  const int n = a.Size();
  return Checked([&] {
    LuPivots pivots;
    const TMatrix lu = Decomposed(a, pivots);
    TMatrix inverse;
    inverse.SetObjectSize(n);
    // Column j of the inverse is the solution for the j-th unit vector. One decomposition serves
    // all n columns.
    for (int j = 1; j <= n; ++j) {
      // A fresh zeroed vector is needed each round, because the substitution replaces the unit
      // vector with the solution.
      TVector column;
      column.SetObjectSize(n);
      column.At(j) = 1.0L;
      LuBackSubstitute(lu, pivots, column);
      for (int i = 1; i <= n; ++i)
        inverse.At(i, j) = column.At(i);
    }
    return inverse;
  });
}

TVector Solve(const TMatrix& a, const TVector& b) {
  RequireSameSize(a, b);
  RequireFinite(a);
  RequireFinite(b);
  return Checked([&] {
    LuPivots pivots;
    const TMatrix lu = Decomposed(a, pivots);
    // The substitution works in place, so it gets a copy and b stays unchanged.
    TVector x = b;
    LuBackSubstitute(lu, pivots, x);
    return x;
  });
}

Real80 PolyValue(const TVector& coefficients, Real80 x) {
  const int n = coefficients.Size();
  if (n < 1) throw Error(ErrorCode::UndefinedPolynomial);
  Real80 sum = 0.0L;
  // A bad argument, a bad coefficient and a floating-point failure all end in the same
  // ArithmeticFault, so the flag collects them instead of using RequireFinite and Checked, which
  // throw Error.
  bool failed = IsNotFinite(x);
  for (int i = 1; i <= n && !failed; ++i)
    failed = IsNotFinite(coefficients.At(i));
  if (!failed) {
    failed = RaisesFpFailure([&] {
      // Starts from the highest power and works down. With coefficients (1, 2, 3) and x = 2 the
      // sum goes 3, 3 * 2 + 2 = 8, 8 * 2 + 1 = 17. A single coefficient skips the loop and is the
      // result.
      sum = coefficients.At(n);
      for (int i = n - 1; i >= 1; --i)
        sum = sum * x + coefficients.At(i);
    });
  }
  if (failed) throw ArithmeticFault();
  return sum;
}

}  // namespace pentro
