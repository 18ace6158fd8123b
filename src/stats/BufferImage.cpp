// SPDX-License-Identifier: GPL-3.0-or-later
#include <array>
#include <cstdint>
#include <vector>

#include "base/Exceptions.h"
#include "stats/DataBuffer.h"

// The data buffer's block of the status file (little-endian, offsets from the block's start):
//   0 Mode (1)  1 SumsValid (1)  2 Capacity (2)  4 Count (2)
//   6 X Sum, SumSq, Min, Max (4 x 10)  46 X storage reference (4, written as 0, ignored)
//  50 Y Sum, SumSq, Min, Max (4 x 10)  90 Y storage reference (4, written as 0, ignored)
//  94 SumXY (10)  104 Allocated (4)
// 108 X[1 .. Count] (10 each), then Y[1 .. Count] in X-Y mode.
namespace pentro {

namespace {

void WriteStats(ByteWriter& out, const TSeriesStats& stats) {
  out.Real(stats.Sum);
  out.Real(stats.SumSq);
  out.Real(stats.Min);
  out.Real(stats.Max);
  out.U32(0);
}

// Reads one extended field, refusing the encodings that are no number at all: a non-zero
// exponent without the integer bit (an "unnormal", which the arithmetic rejects). Values that
// are not finite are kept as they are here; points store them as BadValue.
Real80 CheckedReal(ByteReader& in) {
  Real80Bytes bytes{};
  in.Raw(bytes.data(), bytes.size());
  const unsigned exponent = (bytes[8] | (static_cast<unsigned>(bytes[9]) << 8)) & 0x7FFFu;
  const bool integerBit = (bytes[7] & 0x80u) != 0;
  if (exponent != 0 && exponent != 0x7FFFu && !integerBit)
    throw Error(ErrorCode::IncompatibleStatusFile);
  return ReadReal80(bytes.data());
}

TSeriesStats ReadStats(ByteReader& in) {
  TSeriesStats stats;
  stats.Sum = CheckedReal(in);
  stats.SumSq = CheckedReal(in);
  stats.Min = CheckedReal(in);
  stats.Max = CheckedReal(in);
  in.Skip(4);
  return stats;
}

}  // namespace

void TDataBuffer::WriteBufferImage(ByteWriter& out) const {
  out.U8(static_cast<std::uint8_t>(mode_));
  out.U8(sumsValid_ ? 1 : 0);
  out.U16(static_cast<std::uint16_t>(capacity_));
  out.U16(static_cast<std::uint16_t>(count_));
  WriteStats(out, xStats_);
  WriteStats(out, yStats_);
  out.Real(sumXY_);
  out.U32(slots_.empty() ? 0 : kAllocatedMark);
  for (int i = 1; i <= count_; ++i)
    out.Real(X(i));
  if (IsXY()) {
    for (int i = 1; i <= count_; ++i)
      out.Real(Y(i));
  }
}

void TDataBuffer::ReadBufferImage(ByteReader& in) {
  // Everything is read and checked into locals first; the buffer changes only at the end.
  try {
    const std::uint8_t modeByte = in.U8();
    const std::uint8_t validByte = in.U8();
    if (modeByte > 1 || validByte > 1) throw Error(ErrorCode::IncompatibleStatusFile);
    const BufferMode mode = static_cast<BufferMode>(modeByte);
    in.Skip(2);  // the capacity comes from the storage that exists, not from the file
    const int count = in.U16();
    const TSeriesStats x = ReadStats(in);
    const TSeriesStats y = ReadStats(in);
    const Real80 xy = CheckedReal(in);
    in.Skip(4);  // Allocated

    const int series = mode == BufferMode::XY ? 2 : 1;
    const int capacity = static_cast<int>(slots_.size()) / series;
    if (count > capacity) {
      EmptyBuffer();
      throw Error(ErrorCode::DataBufferFull);
    }
    std::vector<Real80> values(static_cast<std::size_t>(count) * series);
    for (Real80& v : values) {
      const Real80 read = CheckedReal(in);
      v = IsNotFinite(read) ? BadValue() : read;
    }

    mode_ = mode;
    sumsValid_ = validByte != 0;
    capacity_ = capacity;
    count_ = count;
    xStats_ = x;
    yStats_ = y;
    sumXY_ = xy;
    for (int i = 1; i <= count; ++i) {
      XRef(i) = values[static_cast<std::size_t>(i - 1)];
      if (series == 2) YRef(i) = values[static_cast<std::size_t>(count + i - 1)];
    }
  } catch (const ShortRecord&) {
    throw Error(ErrorCode::IncompatibleStatusFile);
  }
}

}  // namespace pentro
