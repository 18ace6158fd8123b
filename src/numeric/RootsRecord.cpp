// SPDX-License-Identifier: GPL-3.0-or-later
#include "numeric/RootsRecord.h"

#include "base/CheckedFields.h"

namespace pentro {

// The order and widths here must match ReadRootsRecord: 6 bytes of counts, then 5 + 4 reals of 10
// bytes make 96.
void WriteRootsRecord(ByteWriter& out, const TRootsRecord& record) {
  out.U16(record.Degree);     // 0
  out.U16(record.RootRows);   // 2
  out.U16(record.RealCount);  // 4
  for (Real80 c : record.Coefficients)
    out.Real(c);  // 6
  for (Real80 r : record.Roots)
    out.Real(r);  // 56
}

void ReadRootsRecord(ByteReader& in, TRootsRecord& record) {
  // Filled and checked as a local, so a refusal midway leaves the caller's record as it was.
  TRootsRecord read;
  read.Degree = in.U16();
  read.RootRows = in.U16();
  read.RealCount = in.U16();
  for (Real80& c : read.Coefficients)
    c = ReadFiniteReal(in);
  for (Real80& r : read.Roots)
    r = ReadFiniteReal(in);
  constexpr int kMaxDegree = kRootsCoefficientCount - 1;
  // The counts are unsigned, so an upper bound is enough; it also keeps RootRows within the four
  // slots of Roots.
  if (read.Degree > kMaxDegree || read.RootRows > kMaxDegree) RefuseStatusFile();
  // Complex roots come in conjugate pairs, each taking two slots.
  if (read.RealCount > read.RootRows || (read.RootRows - read.RealCount) % 2 != 0)
    RefuseStatusFile();
  record = read;
}

}  // namespace pentro
