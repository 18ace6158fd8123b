// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <vector>

#include "base/Bytes.h"
#include "base/Poll.h"
#include "base/Real80.h"
#include "numeric/RealFunction.h"

namespace pentro {

// What the buffer holds: single values or pairs.
enum class BufferMode : std::uint8_t {
  XOnly = 0,
  XY = 1,
};

// The four items of the Eval command: which points of which series are computed from f(t).
enum class FillKind : int {
  AllX = 1,
  BadX = 2,
  AllY = 3,
  BadY = 4,
};

// Sums and extremes of one series, valid while the buffer's SumsValid is set.
struct TSeriesStats {
  Real80 Sum = 0;
  Real80 SumSq = 0;
  Real80 Min = 0;
  Real80 Max = 0;
};

// The buffer of data points for statistics, in X-only or X-Y mode. Points are numbered from 1.
// The storage is allocated once by AllocateBuffer and never resized, so that every operation
// works in place.
class TDataBuffer {
 public:
  // Most value slots of the storage block.
  static constexpr int kMaxSlots = 6400;
  // Largest storage block in bytes (at most 6453 slots).
  static constexpr int kMaxBlockBytes = 64535;
  // Fewer slots than this give no storage and capacity 0.
  static constexpr int kMinSlots = 4;
  // Points per series of the program's buffer, created in X-Y mode.
  static constexpr int kDefaultPerSeries = 3200;
  // The Allocated field once the storage exists.
  static constexpr std::uint32_t kAllocatedMark = 12387;
  // Size of the status-file image without the values.
  static constexpr int kImageHeaderBytes = 108;
  // Starting extremes of ComputeSums.
  static constexpr Real80 kMinStart = 1.0E2000L;
  static constexpr Real80 kMaxStart = -1.0E2000L;

  // An X-only buffer without storage (capacity 0).
  TDataBuffer() = default;

  // Empties the buffer; sets the mode only when the storage exists, else sizes and allocates it
  // for perSeries points per series. Returns the capacity.
  int AllocateBuffer(BufferMode mode, int perSeries);
  // Count := 0; the sums are no longer valid.
  void EmptyBuffer();
  // Switches between X-only and X-Y mode, keeping the X values (and as many points as fit).
  void SetBufferMode(BufferMode mode);
  // True when point i exists and neither of its values is bad.
  bool IsGoodPoint(int i) const;
  // Computes the sums and extremes unless they are valid; Error 36 on a bad value and
  // ArithmeticFault when a sum overflows (the sums then stay invalid).
  void ComputeSums();
  // Drops the bad points, keeping the order of the others.
  void PurgeBadPoints();
  // Count := min(n, Capacity); new points are bad.
  void SetPointCount(int n);
  // The Size command: Error 32 for n < 0, Error 55 for n above the capacity, else SetPointCount.
  void ResizeFromInput(std::int64_t n);
  // Stores point i (1 .. Count); a value that is not finite is stored as BadValue; y is ignored
  // in X-only mode. Error 64 for an index outside the points.
  void PutPoint(int i, Real80 x, Real80 y);
  // Inserts a point before point i (1 .. Count + 1); false when the buffer is full.
  // Error 64 for an index outside that range.
  bool InsertPoint(int i, Real80 x, Real80 y);
  // Removes point i; nothing when there is no such point.
  void DeletePoint(int i);
  // Computes the points of one series as f(i), all of them or only the bad ones, each stored in
  // its place at once; a point where f fails becomes bad and makes the result false. progress is
  // called after every point; when it throws (an interruption), the fill ends there and the
  // points computed so far stay. The sums are stale afterwards however the fill ends.
  bool FillFromFunction(const RealFunction& f, FillKind kind, const PollCallback& progress);
  // Sorts ascending by X (or by Y in X-Y mode), the partner values following; bad keys last.
  // The sums do not depend on the order and stay as they are.
  void SortPoints(bool byY);
  // Exchanges the X and Y values and their sums (X-Y mode only).
  void SwapSeries();

  // Appends the buffer's block of the status file.
  void WriteBufferImage(ByteWriter& out) const;
  // Reads the buffer's block of the status file. A damaged block (short, unknown mode or flag,
  // a value that is no extended number) is Error 58 and leaves the buffer as it was; more
  // points than the buffer holds in that mode is Error 56 and empties the buffer.
  void ReadBufferImage(ByteReader& in);

  // The value of "x#": X of point ElementIndex(Count, index) (Arg_Exception outside the points).
  Real80 FetchX(Real80 index) const;
  // The value of "y#": as FetchX for Y; Error 35 in X-only mode.
  Real80 FetchY(Real80 index) const;

  BufferMode Mode() const { return mode_; }
  // True in X-Y mode.
  bool IsXY() const { return mode_ == BufferMode::XY; }
  // True while the sums and extremes belong to the current points.
  bool SumsValid() const { return sumsValid_; }
  // Most points in the current mode.
  int Capacity() const { return capacity_; }
  // Number of points.
  int Count() const { return count_; }
  // X and Y of point i (1 .. Count); Y is meaningful only in X-Y mode.
  Real80 X(int i) const { return slots_[XSlot(i)]; }
  Real80 Y(int i) const { return slots_[YSlot(i)]; }
  // Sums and extremes of the series, and the sum of the products.
  const TSeriesStats& XStats() const { return xStats_; }
  const TSeriesStats& YStats() const { return yStats_; }
  Real80 SumXY() const { return sumXY_; }

 private:
  int SeriesCount() const { return IsXY() ? 2 : 1; }
  std::size_t XSlot(int i) const { return static_cast<std::size_t>(i - 1); }
  std::size_t YSlot(int i) const { return slots_.size() / 2 + static_cast<std::size_t>(i - 1); }
  Real80& XRef(int i) { return slots_[XSlot(i)]; }
  Real80& YRef(int i) { return slots_[YSlot(i)]; }
  // Moves point from to place to (both series).
  void MovePoint(int from, int to);

  BufferMode mode_ = BufferMode::XOnly;
  bool sumsValid_ = false;
  int capacity_ = 0;
  int count_ = 0;
  TSeriesStats xStats_;
  TSeriesStats yStats_;
  Real80 sumXY_ = 0;
  std::vector<Real80> slots_;  // X from slot 0; Y from the middle in X-Y mode
};

}  // namespace pentro
