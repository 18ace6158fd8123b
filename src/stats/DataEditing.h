// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "base/Real80.h"
#include "stats/DataBuffer.h"

// The editing commands of the data buffer that take more than one buffer call: what the data
// editor's buttons and cells do, and the terminal program's ":data" commands with them.
namespace pentro {

// The two series of a point, as the columns of the editor show them.
enum class DataSeries : int {
  X = 0,
  Y = 1,
};

// Inserts the point (x, y) before point i (1 .. Count + 1); Error 56 when the buffer is full,
// Error 64 for an index outside that range.
void InsertDataPoint(TDataBuffer& buffer, int i, Real80 x, Real80 y);

// Stores one value of point i: for i in 1 .. Count that series' value alone; for i = Count + 1 a
// new point at the end whose other value is bad. Error 56 when that point does not fit, Error 64
// for an index outside 1 .. Count + 1, Error 35 for the Y series in X-only mode.
void StorePointValue(TDataBuffer& buffer, int i, DataSeries series, Real80 value);

// How many points a switch to mode drops: those beyond the capacity of that mode.
int PointsLostBySwitch(const TDataBuffer& buffer, BufferMode mode);

// The mode switch: the points are emptied first when clear is set, else kept as far as they fit.
void SwitchBufferMode(TDataBuffer& buffer, BufferMode mode, bool clear);

// The last deleted point and whether it can be put back: Delete and Undo of the editor.
class PointUndo {
 public:
  // Deletes point i, remembering it; false (and nothing remembered) when there is no such point.
  bool Delete(TDataBuffer& buffer, int i);
  // Inserts the remembered point before point i; afterwards nothing is remembered. Error 56
  // when the buffer is full (the point stays remembered); nothing when no point is remembered.
  void Undo(TDataBuffer& buffer, int i);
  // Forgets the remembered point (a swap or a mode change makes it meaningless).
  void Forget() { available_ = false; }
  // True while a deleted point can be put back.
  bool Available() const { return available_; }

 private:
  Real80 x_ = 0;
  Real80 y_ = 0;
  bool available_ = false;
};

}  // namespace pentro
