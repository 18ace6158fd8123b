// SPDX-License-Identifier: GPL-3.0-or-later
#include "stats/LeastSquares.h"

#include <cmath>

#include "base/Exceptions.h"
#include "numlib/ExtendedPair.h"
#include "numlib/FpFlags.h"

namespace pentro {

namespace {

// A column whose distance from the span of the columns before it is at most this fraction of
// its length (about (m + n) units of the last place) counts as dependent on them.
constexpr Real80 kRankUnit = 2.168404344971008868014905601739883422851562E-19L;  // 2^-62

// Refinement steps at most; they converge in two or three.
constexpr int kRefinements = 4;

// A sum of products and terms, kept as a value and the running sum of its rounding errors, so
// that the result is as if computed in twice the working precision.
class CompensatedSum {
 public:
  void Add(Real80 term) {
    const ExtendedPair sum = TwoSum(sum_, term);
    sum_ = sum.hi;
    tail_ += sum.lo;
  }
  void AddProduct(Real80 a, Real80 b) {
    const ExtendedPair product = TwoProduct(a, b);
    Add(product.hi);
    tail_ += product.lo;
  }
  Real80 Value() const { return sum_ + tail_; }

 private:
  Real80 sum_ = 0;
  Real80 tail_ = 0;
};

// The Householder factorisation A = Q [R; 0] of a matrix, Q kept as its reflectors.
class QrFactors {
 public:
  explicit QrFactors(LeastSquaresMatrix w)
      : w_(std::move(w)), diagonal_(Size(w_.columns)), lengths_(Size(w_.columns)) {
    const int m = w_.rows;
    const int n = w_.columns;
    for (int k = 0; k < n; ++k) {
      Real80 sq = 0;
      for (int i = k; i < m; ++i)
        sq += w_.At(i, k) * w_.At(i, k);
      const Real80 norm = std::sqrt(sq);
      if (!(norm > kRankUnit * (m + n))) throw Error(ErrorCode::SingularMatrix);
      const Real80 xk = w_.At(k, k);
      const Real80 alpha = xk > 0 ? -norm : norm;
      // The reflector v = x - alpha e_k overwrites the column; v.v = 2 norm (norm + |x_k|).
      w_.At(k, k) = xk - alpha;
      diagonal_[Size(k)] = alpha;
      lengths_[Size(k)] = 2 * norm * (norm + std::fabs(xk));
      for (int j = k + 1; j < n; ++j)
        Reflect(k, [&](int i) -> Real80& { return w_.At(i, j); });
    }
  }

  // b := Q^T b.
  void ApplyQt(std::vector<Real80>& b) const {
    for (int k = 0; k < w_.columns; ++k)
      Reflect(k, [&](int i) -> Real80& { return b[Size(i)]; });
  }

  // b := Q b.
  void ApplyQ(std::vector<Real80>& b) const {
    for (int k = w_.columns - 1; k >= 0; --k)
      Reflect(k, [&](int i) -> Real80& { return b[Size(i)]; });
  }

  // R^-1 b for the first n entries of b.
  std::vector<Real80> SolveR(const std::vector<Real80>& b) const {
    const int n = w_.columns;
    std::vector<Real80> z(Size(n));
    for (int k = n - 1; k >= 0; --k) {
      Real80 s = b[Size(k)];
      for (int j = k + 1; j < n; ++j)
        s -= w_.At(k, j) * z[Size(j)];
      z[Size(k)] = s / diagonal_[Size(k)];
    }
    return z;
  }

  // R^-T g.
  std::vector<Real80> SolveRt(const std::vector<Real80>& g) const {
    const int n = w_.columns;
    std::vector<Real80> z(Size(n));
    for (int k = 0; k < n; ++k) {
      Real80 s = g[Size(k)];
      for (int j = 0; j < k; ++j)
        s -= w_.At(j, k) * z[Size(j)];
      z[Size(k)] = s / diagonal_[Size(k)];
    }
    return z;
  }

 private:
  static std::size_t Size(int i) { return static_cast<std::size_t>(i); }

  // Applies reflector k to the vector whose entry i is entry(i).
  template <class Entry>
  void Reflect(int k, Entry&& entry) const {
    Real80 t = 0;
    for (int i = k; i < w_.rows; ++i)
      t += w_.At(i, k) * entry(i);
    t = 2 * t / lengths_[Size(k)];
    for (int i = k; i < w_.rows; ++i)
      entry(i) -= t * w_.At(i, k);
  }

  LeastSquaresMatrix w_;
  std::vector<Real80> diagonal_;
  std::vector<Real80> lengths_;
};

std::size_t Index(int i) {
  return static_cast<std::size_t>(i);
}

}  // namespace

std::vector<Real80> SolveLeastSquares(const LeastSquaresMatrix& a, const std::vector<Real80>& y) {
  const int m = a.rows;
  const int n = a.columns;
  if (m < n || n < 1) throw Error(ErrorCode::SingularMatrix);
  ClearFpFailures();

  // Each column is scaled by a power of two to a length in [1, 2): exact, so the scaled matrix
  // poses the same problem and serves for the residuals as well.
  LeastSquaresMatrix s = a;
  std::vector<int> exponents(Index(n));
  for (int k = 0; k < n; ++k) {
    Real80 sq = 0;
    for (int i = 0; i < m; ++i)
      sq += a.At(i, k) * a.At(i, k);
    if (!(sq > 0)) throw Error(ErrorCode::SingularMatrix);
    const int e = std::ilogb(std::sqrt(sq));
    exponents[Index(k)] = e;
    for (int i = 0; i < m; ++i)
      s.At(i, k) = std::ldexp(a.At(i, k), -e);
  }
  const QrFactors qr(s);

  // The solution c and the residual r = y - S c.
  std::vector<Real80> qty = y;
  qr.ApplyQt(qty);
  std::vector<Real80> c = qr.SolveR(qty);
  std::vector<Real80> r = qty;
  for (int k = 0; k < n; ++k)
    r[Index(k)] = 0;
  qr.ApplyQ(r);

  // Refinement of the augmented system r + S c = y, S^T r = 0 (Bjorck): its defects, summed in
  // twice the working precision, are solved for corrections with the same factors. This takes
  // back the rounding of the factorisation, also where the residual is large.
  for (int step = 0; step < kRefinements; ++step) {
    std::vector<Real80> f(Index(m));
    for (int i = 0; i < m; ++i) {
      CompensatedSum sum;
      sum.Add(y[Index(i)]);
      sum.Add(-r[Index(i)]);
      for (int k = 0; k < n; ++k)
        sum.AddProduct(s.At(i, k), -c[Index(k)]);
      f[Index(i)] = sum.Value();
    }
    std::vector<Real80> g(Index(n));
    for (int k = 0; k < n; ++k) {
      CompensatedSum sum;
      for (int i = 0; i < m; ++i)
        sum.AddProduct(s.At(i, k), -r[Index(i)]);
      g[Index(k)] = sum.Value();
    }
    const std::vector<Real80> d = qr.SolveRt(g);
    std::vector<Real80> qf = f;
    qr.ApplyQt(qf);
    std::vector<Real80> top(Index(n));
    for (int k = 0; k < n; ++k)
      top[Index(k)] = qf[Index(k)] - d[Index(k)];
    const std::vector<Real80> dc = qr.SolveR(top);
    for (int k = 0; k < n; ++k)
      qf[Index(k)] = d[Index(k)];
    qr.ApplyQ(qf);

    bool changed = false;
    for (int k = 0; k < n; ++k) {
      const Real80 next = c[Index(k)] + dc[Index(k)];
      changed = changed || next != c[Index(k)];
      c[Index(k)] = next;
    }
    for (int i = 0; i < m; ++i)
      r[Index(i)] += qf[Index(i)];
    if (!changed) break;
  }

  for (int k = 0; k < n; ++k)
    c[Index(k)] = std::ldexp(c[Index(k)], -exponents[Index(k)]);
  if (FpFailed()) {
    ClearFpFailures();
    throw ArithmeticFault();
  }
  return c;
}

}  // namespace pentro
