// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <functional>
#include <vector>

#include "../numeric/NumericTestSupport.h"
#include "base/Exceptions.h"
#include "stats/DataBuffer.h"

namespace pentro::test {

// The program's buffer (X-Y, 3200 points per series) or an X-only one with the same storage.
inline TDataBuffer MakeBuffer(BufferMode mode) {
  TDataBuffer buffer;
  buffer.AllocateBuffer(BufferMode::XY, TDataBuffer::kDefaultPerSeries);
  buffer.SetBufferMode(mode);
  return buffer;
}

// Appends points; y is ignored in X-only mode.
inline void Append(TDataBuffer& buffer, const std::vector<Real80>& xs,
                   const std::vector<Real80>& ys = {}) {
  for (std::size_t i = 0; i < xs.size(); ++i)
    buffer.InsertPoint(buffer.Count() + 1, xs[i], i < ys.size() ? ys[i] : Real80{0});
}

// The X (or Y) values of the buffer, bad ones as NaN so that they can be compared as "bad".
inline std::vector<Real80> Series(const TDataBuffer& buffer, bool y = false) {
  std::vector<Real80> values;
  for (int i = 1; i <= buffer.Count(); ++i)
    values.push_back(y ? buffer.Y(i) : buffer.X(i));
  return values;
}

}  // namespace pentro::test
