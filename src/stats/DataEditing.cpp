// SPDX-License-Identifier: GPL-3.0-or-later
#include "stats/DataEditing.h"

#include <algorithm>

#include "base/Exceptions.h"

namespace pentro {

// Edits single points of a data buffer, switches its mode and can put back one deleted point.
// Index and mode are checked before a point changes. New and restored points both pass through
// InsertDataPoint, which turns a full buffer into an error.
void InsertDataPoint(TDataBuffer& buffer, int i, Real80 x, Real80 y) {
  if (i < 1 || i > buffer.Count() + 1) throw Error(ErrorCode::IllegalIndex);
  if (!buffer.InsertPoint(i, x, y)) throw Error(ErrorCode::DataBufferFull);
}

void StorePointValue(TDataBuffer& buffer, int i, DataSeries series, Real80 value) {
  if (series == DataSeries::Y && !buffer.IsXY()) throw Error(ErrorCode::WrongStatisticalMode);
  if (i < 1 || i > buffer.Count() + 1) throw Error(ErrorCode::IllegalIndex);
  // The append raises Count to i, so the reads and PutPoint below find an existing point.
  if (i == buffer.Count() + 1) InsertDataPoint(buffer, i, BadValue(), BadValue());
  const Real80 x = series == DataSeries::X ? value : buffer.X(i);
  const Real80 y = series == DataSeries::Y ? value : (buffer.IsXY() ? buffer.Y(i) : Real80{0});
  buffer.PutPoint(i, x, y);
}

int PointsLostBySwitch(const TDataBuffer& buffer, BufferMode mode) {
  if (mode == buffer.Mode() || mode == BufferMode::XOnly) return 0;
  // X-Y mode halves the capacity of the storage.
  const int capacity = buffer.Capacity() / 2;
  // With capacity 6400 and 4000 points, 4000 - 3200 = 800 are lost.
  return std::max(buffer.Count() - capacity, 0);
}

void SwitchBufferMode(TDataBuffer& buffer, BufferMode mode, bool clear) {
  if (clear) buffer.EmptyBuffer();
  buffer.SetBufferMode(mode);
}

bool PointUndo::Delete(TDataBuffer& buffer, int i) {
  if (i < 1 || i > buffer.Count()) return false;
  // Copied before DeletePoint, which removes the values.
  x_ = buffer.X(i);
  y_ = buffer.IsXY() ? buffer.Y(i) : BadValue();
  available_ = true;
  buffer.DeletePoint(i);
  return true;
}

void PointUndo::Undo(TDataBuffer& buffer, int i) {
  if (!available_) return;
  InsertDataPoint(buffer, i, x_, y_);
  // Cleared only after the insertion, so a throw keeps the point available.
  available_ = false;
}

}  // namespace pentro
