// SPDX-License-Identifier: GPL-3.0-or-later
#include "stats/DataBuffer.h"

#include <algorithm>
#include <utility>

#include "base/Exceptions.h"
#include "numlib/ElementIndex.h"
#include "numlib/FpFlags.h"

namespace pentro {

namespace {

// The value a point stores for x: x itself, or exactly BadValue when x is not finite.
Real80 Stored(Real80 x) {
  return IsNotFinite(x) ? BadValue() : x;
}

// Adds a good value to the sums and extremes of its series.
void Accumulate(TSeriesStats& stats, Real80 v) {
  stats.Sum += v;
  stats.SumSq += v * v;
  if (v < stats.Min) stats.Min = v;
  if (v > stats.Max) stats.Max = v;
}

}  // namespace

int TDataBuffer::AllocateBuffer(BufferMode mode, int perSeries) {
  EmptyBuffer();
  if (!slots_.empty()) {
    SetBufferMode(mode);
    return capacity_;
  }
  mode_ = mode;
  const long long wanted = static_cast<long long>(std::max(perSeries, 0)) * SeriesCount();
  const long long slots = std::min({wanted, static_cast<long long>(kMaxSlots),
                                    static_cast<long long>(kMaxBlockBytes / kReal80Bytes)});
  if (slots < kMinSlots) {
    capacity_ = 0;
    return 0;
  }
  slots_.assign(static_cast<std::size_t>(slots), 0);
  capacity_ = static_cast<int>(slots) / SeriesCount();
  return capacity_;
}

void TDataBuffer::EmptyBuffer() {
  count_ = 0;
  sumsValid_ = false;
}

void TDataBuffer::SetBufferMode(BufferMode mode) {
  if (mode == mode_) return;
  // SeriesCount reads mode_, so the mode must change before the capacity is divided. With 5 slots,
  // X-only mode holds 5 points and X-Y mode 2, Y starting at slot 2 and the last slot idle.
  mode_ = mode;
  // The capacity follows from the slots, so that switching back and forth never loses one.
  capacity_ = static_cast<int>(slots_.size()) / SeriesCount();
  if (IsXY()) {
    count_ = std::min(count_, capacity_);
    // The upper half may still hold X values from X-only mode, so the kept points get BadValue as
    // Y.
    for (int i = 1; i <= count_; ++i)
      YRef(i) = BadValue();
  }
  sumsValid_ = false;
}

bool TDataBuffer::IsGoodPoint(int i) const {
  if (i < 1 || i > count_) return false;
  if (IsNotFinite(X(i))) return false;
  return !(IsXY() && IsNotFinite(Y(i)));
}

void TDataBuffer::ComputeSums() {
  if (sumsValid_) return;
  // Totals build up in locals, so a throw leaves the stored ones alone. An empty buffer ends up
  // valid, with Min 1.0E2000 and Max -1.0E2000.
  TSeriesStats x{0, 0, kMinStart, kMaxStart};
  TSeriesStats y{0, 0, kMinStart, kMaxStart};
  Real80 xy = 0;
  // A failure left by earlier arithmetic would otherwise be taken for one in these sums.
  ClearFpFailures();
  for (int i = 1; i <= count_; ++i) {
    const Real80 xv = X(i);
    if (IsNotFinite(xv)) throw Error(ErrorCode::BadPoints);
    Accumulate(x, xv);
    if (IsXY()) {
      const Real80 yv = Y(i);
      if (IsNotFinite(yv)) throw Error(ErrorCode::BadPoints);
      Accumulate(y, yv);
      xy += xv * yv;
    }
  }
  if (FpFailed()) {
    ClearFpFailures();
    throw ArithmeticFault();
  }
  xStats_ = x;
  if (IsXY()) yStats_ = y;
  sumXY_ = xy;
  sumsValid_ = true;
}

void TDataBuffer::PurgeBadPoints() {
  int kept = 0;
  for (int i = 1; i <= count_; ++i) {
    if (!IsGoodPoint(i)) continue;
    // kept never runs ahead of i, so a move overwrites only points already examined: with good,
    // bad, good, point 3 moves to 2 and Count becomes 2.
    ++kept;
    if (kept != i) MovePoint(i, kept);
  }
  if (kept != count_) {
    count_ = kept;
    sumsValid_ = false;
  }
}

void TDataBuffer::SetPointCount(int n) {
  sumsValid_ = false;
  const int count = std::clamp(n, 0, capacity_);
  for (int i = count_ + 1; i <= count; ++i) {
    XRef(i) = BadValue();
    if (IsXY()) YRef(i) = BadValue();
  }
  count_ = count;
}

void TDataBuffer::ResizeFromInput(std::int64_t n) {
  if (n < 0) throw Error(ErrorCode::IllegalValueOnInput);
  if (n > capacity_) throw Error(ErrorCode::DataBufferTooSmall);
  SetPointCount(static_cast<int>(n));
}

void TDataBuffer::PutPoint(int i, Real80 x, Real80 y) {
  if (i < 1 || i > count_) throw Error(ErrorCode::IllegalIndex);
  sumsValid_ = false;
  XRef(i) = Stored(x);
  if (IsXY()) YRef(i) = Stored(y);
}

bool TDataBuffer::InsertPoint(int i, Real80 x, Real80 y) {
  if (count_ >= capacity_) return false;
  if (i < 1 || i > count_ + 1) throw Error(ErrorCode::IllegalIndex);
  // PutPoint rejects an index above Count, so the count grows first. Shifting from the end down
  // copies each point before its place is overwritten: with 3 points and i = 2, 3 goes to 4, then
  // 2 to 3.
  ++count_;
  for (int j = count_; j > i; --j)
    MovePoint(j - 1, j);
  PutPoint(i, x, y);
  return true;
}

void TDataBuffer::DeletePoint(int i) {
  if (i < 1 || i > count_) return;
  sumsValid_ = false;
  for (int j = i; j < count_; ++j)
    MovePoint(j + 1, j);
  --count_;
}

bool TDataBuffer::FillFromFunction(const RealFunction& f, FillKind kind,
                                   const PollCallback& progress) {
  const bool ySeries = kind == FillKind::AllY || kind == FillKind::BadY;
  const bool onlyBad = kind == FillKind::BadX || kind == FillKind::BadY;
  if (ySeries && !IsXY()) throw Error(ErrorCode::WrongStatisticalMode);

  // Each point is stored as it is computed, so that an interrupted fill keeps the points it
  // reached; the sums are stale from the start.
  sumsValid_ = false;
  bool allComputed = true;
  for (int i = 1; i <= count_; ++i) {
    Real80& value = ySeries ? YRef(i) : XRef(i);
    if (!onlyBad || IsNotFinite(value)) {
      try {
        value = f(static_cast<Real80>(i));
      } catch (const BaseException&) {
        value = BadValue();
      } catch (const ArithmeticFault&) {
        value = BadValue();
      }
      if (IsNotFinite(value)) {
        value = BadValue();
        allComputed = false;
      }
    }
    if (progress) progress();
  }
  return allComputed;
}

void TDataBuffer::SortPoints(bool byY) {
  const bool keyY = byY && IsXY();
  const auto key = [&](int i) { return keyY ? Y(i) : X(i); };
  // True when the point at i belongs ahead of the point at j: bad keys go last.
  const auto ahead = [&](int i, int j) {
    const bool badI = IsNotFinite(key(i));
    const bool badJ = IsNotFinite(key(j));
    if (badI) return false;
    return badJ || key(j) > key(i);
  };
  // Shell sort with gaps of the form 2^k - 1: for 10 points gap grows to 15, and the passes use 7,
  // 3 and 1. With 0 or 1 points no pass runs.
  int gap = 1;
  while (gap < count_)
    gap = 2 * gap + 1;
  for (gap /= 2; gap > 0; gap /= 2) {
    for (int i = gap + 1; i <= count_; ++i) {
      for (int j = i; j > gap && ahead(j, j - gap); j -= gap) {
        std::swap(XRef(j), XRef(j - gap));
        if (IsXY()) std::swap(YRef(j), YRef(j - gap));
      }
    }
  }
}

void TDataBuffer::SwapSeries() {
  if (!IsXY()) return;
  // The values are exchanged in place rather than the series' places, so that the X series
  // always starts at the first slot and keeps the whole block in X-only mode.
  for (int i = 1; i <= count_; ++i)
    std::swap(XRef(i), YRef(i));
  // SumXY is the same with X and Y exchanged, so it and sumsValid_ need no change.
  std::swap(xStats_, yStats_);
}

Real80 TDataBuffer::FetchX(Real80 index) const {
  return X(ElementIndex(count_, index));
}

Real80 TDataBuffer::FetchY(Real80 index) const {
  if (!IsXY()) throw Error(ErrorCode::WrongStatisticalMode);
  return Y(ElementIndex(count_, index));
}

void TDataBuffer::MovePoint(int from, int to) {
  XRef(to) = X(from);
  if (IsXY()) YRef(to) = Y(from);
}

}  // namespace pentro
