// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "../support/StateTestSupport.h"
#include "graph/GraphRecords.h"
#include "numeric/RootsRecord.h"
#include "state/PanelState.h"

namespace pentro {
namespace {

using test::DrawnContext;
using test::Patch;
using test::PatchReal;
using test::UsedPanelState;

// One damaged field: the offset, the width of the field and the value written there.
struct Damage {
  const char* what;
  std::size_t offset;
  std::uint64_t value;
  // Counted in bytes. A width of 2 at a real's offset + 8 replaces just its sign and exponent,
  // leaving the significand as it was.
  int width;
};

// Applies each damage alone and expects error 58 with the target unchanged, so a reader has to
// validate before it assigns to its output. The good bytes must be readable as they stand, or the
// refusal would not come from the patch. The sentinel should differ from the record in those
// bytes; otherwise an early assignment could go unnoticed.
template <class Record, class Read>
void ExpectEveryDamageRefused(const std::vector<std::uint8_t>& good, const Record& sentinel,
                              const Read& read, std::initializer_list<Damage> damages) {
  for (const Damage& d : damages) {
    // A fresh copy for each case keeps earlier damages from adding up and hiding a check that no
    // longer works.
    std::vector<std::uint8_t> bytes = good;
    Patch(bytes, d.offset, d.value, d.width);
    Record target = sentinel;
    ByteReader in(bytes);
    EXPECT_EQ(ErrorCodeOf([&] { read(in, target); }), 58) << d.what;
    EXPECT_EQ(target, sentinel) << d.what;
  }
}

TEST(GraphRecords, ContextHasTheFixedLayout) {
  ByteWriter out;
  WriteGraphContext(out, DrawnContext());
  const auto& b = out.Bytes();
  // An assertion that ends the test, because the checks below index the buffer up to the real at
  // offset 125.
  ASSERT_EQ(b.size(), kGraphContextBytes);
  EXPECT_EQ(ReadReal80(&b[0]), -1);
  EXPECT_EQ(ReadReal80(&b[30]), 3);
  EXPECT_EQ(b[40], 0);  // LogX
  EXPECT_EQ(b[41], 1);  // LogY
  EXPECT_EQ(b[42], 1);  // Entered
  // Integers are stored low byte first: 320 is 0x40 followed by 0x01. The same order holds for the
  // four-byte values patched in other tests.
  EXPECT_EQ(b[43] | (b[44] << 8), 320);
  EXPECT_EQ(b[63], 184);
  EXPECT_EQ(ReadReal80(&b[67]), 2.0L / 272);
  EXPECT_EQ(ReadReal80(&b[87]), -7);
  EXPECT_EQ(b[107], 1);  // Grid
  EXPECT_EQ(b[108], 1);  // Axes
  EXPECT_EQ(b[109], 0);  // Fine
  EXPECT_EQ(b[110], 1);  // White
  // The OR is zero only if all four bytes are zero.
  EXPECT_EQ(b[111] | b[112] | b[113] | b[114], 0);
  EXPECT_EQ(ReadReal80(&b[125]), 0.25L);
}

TEST(GraphRecords, ContextRoundTripsAndStartsAsInitGraphLeavesIt) {
  const TGraphContext fresh;
  EXPECT_TRUE(fresh.Grid);
  EXPECT_FALSE(fresh.Axes || fresh.Fine || fresh.White);
  for (const TGraphContext& c : {fresh, DrawnContext()}) {
    ByteWriter out;
    WriteGraphContext(out, c);
    TGraphContext read;
    // A value put in beforehand shows whether the reader really sets the width or leaves the old
    // one in place.
    read.Width = 99;
    ByteReader in(out.Bytes());
    ReadGraphContext(in, read);
    EXPECT_EQ(read, c);
    // The reader must consume exactly what the writer produced, or a record stored after this one
    // would be read from the wrong offset.
    EXPECT_EQ(in.Remaining(), 0u);
  }
}

TEST(GraphRecords, DamagedContextsAreRefusedAndChangeNothing) {
  ByteWriter out;
  WriteGraphContext(out, DrawnContext());
  TGraphContext sentinel;
  sentinel.Width = 7;
  const auto read = [](ByteReader& in, TGraphContext& c) { ReadGraphContext(in, c); };
  // Some cases break a single field, others a relation between fields: a right edge of 321 is
  // refused because the width is 320. For the unnormal, byte 7 of the real holds the leading bit
  // of the significand, which an 80-bit real stores explicitly; clearing it under a nonzero
  // exponent gives an invalid encoding. Byte 9 holds the sign, so 0x80 there makes the tolerance
  // negative.
  ExpectEveryDamageRefused(out.Bytes(), sentinel, read,
                           {
                               {"LogX 2", 40, 2, 1},
                               {"Entered 255", 42, 255, 1},
                               {"negative width", 43, 0xFFFFFFFF, 4},
                               {"width beyond the largest canvas", 43, 40000, 4},
                               {"right beyond the width", 59, 321, 4},
                               {"bottom above top", 63, 5, 4},
                               {"left beyond right", 51, 313, 4},
                               {"XMin infinite", 8, 0x7FFF, 2},
                               {"YScale a NaN", 77 + 8, 0x7FFF, 2},
                               {"XScale an unnormal", 67 + 7, 0, 1},
                               {"Grid 3", 107, 3, 1},
                               {"White 2", 110, 2, 1},
                               {"JumpTolerance negative", 125 + 9, 0x80, 1},
                           });
  // An x scale too small for the rectangle to cover the range would make plotting step forever.
  std::vector<std::uint8_t> bytes = out.Bytes();
  // This case stands outside the table because a Real80 takes ten bytes and a Damage value holds
  // eight at most. The number itself is finite and positive, so a check of the field alone would
  // accept it.
  PatchReal(bytes, 67, 1.0E-30L);
  TGraphContext target;
  ByteReader in(bytes);
  EXPECT_EQ(ErrorCodeOf([&] { ReadGraphContext(in, target); }), 58);
  EXPECT_EQ(target, TGraphContext{});
}

TEST(GraphRecords, RangeHasTheFixedLayoutAndRefusesBadFlags) {
  ByteWriter out;
  // Four reals of ten bytes come first, then the three flags at 40, 41 and 42.
  WriteGraphRange(out, {1, 1000, 0.5L, 2, true, false, true});
  ASSERT_EQ(out.Size(), kGraphRangeBytes);
  EXPECT_EQ(ReadReal80(&out.Bytes()[10]), 1000);
  EXPECT_EQ(out.Bytes()[40], 1);
  const auto read = [](ByteReader& in, TGraphRange& r) { ReadGraphRange(in, r); };
  ExpectEveryDamageRefused(out.Bytes(), TGraphRange{}, read,
                           {{"LogY 2", 41, 2, 1}, {"YMax infinite", 38, 0x7FFF, 2}});
}

TEST(RootsRecord, HasTheFixedLayoutAndRoundTrips) {
  TRootsRecord r;
  r.Degree = 2;
  r.RootRows = 2;
  r.RealCount = 0;
  // The coefficients of x^2 + 1, whose roots are i and -i: two root lines and no real root.
  r.Coefficients = {1, 0, 1, 0, 0};
  r.Roots = {0, 1, 0, 0};
  ByteWriter out;
  WriteRootsRecord(out, r);
  const auto& b = out.Bytes();
  ASSERT_EQ(b.size(), kRootsRecordBytes);
  EXPECT_EQ(b[0], 2);
  EXPECT_EQ(b[2], 2);
  EXPECT_EQ(b[4], 0);
  EXPECT_EQ(ReadReal80(&b[6 + 20]), 1);   // c2
  EXPECT_EQ(ReadReal80(&b[56 + 10]), 1);  // Im1
  TRootsRecord read;
  ByteReader in(b);
  ReadRootsRecord(in, read);
  EXPECT_EQ(read, r);
}

TEST(RootsRecord, CountsOutsideTheirRangesAreRefused) {
  TRootsRecord r;
  r.Degree = 3;
  r.RootRows = 3;
  // A cubic with one real root and one complex pair. Non-real roots come in pairs, so the number
  // of lines minus the real count must be even: 3 - 1 = 2 is accepted, while the damaged count of
  // 2 leaves one root alone.
  r.RealCount = 1;
  ByteWriter out;
  WriteRootsRecord(out, r);
  TRootsRecord sentinel;
  sentinel.Degree = 1;
  const auto read = [](ByteReader& in, TRootsRecord& x) { ReadRootsRecord(in, x); };
  // The counts are two bytes wide, at offsets 0, 2 and 4. Coefficients start at 6 and roots at 56,
  // ten bytes each, so 56 + 38 is the exponent of the fourth root value. An exponent of all ones
  // never belongs to a finite number.
  ExpectEveryDamageRefused(out.Bytes(), sentinel, read,
                           {
                               {"degree 5", 0, 5, 2},
                               {"root lines 5", 2, 5, 2},
                               {"more real roots than lines", 4, 4, 2},
                               {"an unpaired complex root", 4, 2, 2},
                               {"a coefficient that is a NaN", 6 + 8, 0xFFFF, 2},
                               {"a root that is infinite", 56 + 38, 0x7FFF, 2},
                           });
}

TEST(PanelState, StartsWithTheDefaultsOfTheTable) {
  ByteWriter out;
  WritePanelState(out, TPanelState{});
  const auto& b = out.Bytes();
  ASSERT_EQ(b.size(), kPanelStateBytes);
  struct Field {
    std::size_t offset;
    int width;
    std::uint32_t value;
  };
  // Offsets that are not listed, such as the reals from 6 to 35, are not compared here.
  const Field defaults[] = {
      {0, 1, 12},  {1, 1, 1},   {2, 1, 16},  {3, 1, 0},   {4, 1, 0},   {5, 1, 0},   {36, 1, 0},
      {193, 1, 0}, {194, 1, 0}, {195, 1, 0}, {196, 1, 2}, {197, 4, 0}, {201, 1, 0}, {202, 1, 0},
      {203, 1, 0}, {204, 4, 0}, {208, 4, 0}, {244, 4, 0}, {248, 1, 1}, {249, 1, 1}, {250, 4, 1},
      {254, 4, 1}, {258, 4, 1}, {262, 4, 1}, {266, 4, 0}, {270, 4, 1}, {274, 4, 1}, {278, 4, 1},
  };
  for (const Field& f : defaults) {
    // Rebuilds the integer from its highest byte down, since the lowest is stored first: 01 00 00
    // 00 gives 1.
    std::uint32_t v = 0;
    for (int i = f.width - 1; i >= 0; --i)
      v = (v << 8) | b[f.offset + static_cast<std::size_t>(i)];
    EXPECT_EQ(v, f.value) << "offset " << f.offset;
  }
}

TEST(PanelState, EveryFieldRoundTripsAtItsOffset) {
  const TPanelState s = UsedPanelState();
  ByteWriter out;
  WritePanelState(out, s);
  const auto& b = out.Bytes();
  EXPECT_EQ(ReadReal80(&b[6 + 20]), 1.0E-12L);  // integral accuracy
  EXPECT_EQ(b[36], 1);                          // its Entered byte
  EXPECT_EQ(ReadReal80(&b[99 + 10]), 0.001L);   // derivative step
  EXPECT_EQ(b[119], 1);
  EXPECT_EQ(ReadReal80(&b[151 + 10]), 1000);  // graph range XMax
  EXPECT_EQ(b[193], 1);                       // its Entered byte
  EXPECT_EQ(b[197 + 3], 1);                   // line 24 of the multiple selection
  EXPECT_EQ(b[204], 12);
  // In two's complement -200 is 0xFFFFFF38, so the low byte is 0x38 and the high byte 0xFF.
  EXPECT_EQ(b[208], 0x38);  // -200
  EXPECT_EQ(b[211], 0xFF);
  EXPECT_EQ(b[274], 0xEF);
  TPanelState read;
  ByteReader in(b);
  ReadPanelState(in, read);
  // Comparing whole objects also covers the fields whose bytes are not checked above.
  EXPECT_EQ(read, s);
}

TEST(PanelState, FieldsOutsideTheirRangesAreRefused) {
  ByteWriter out;
  WritePanelState(out, UsedPanelState());
  TPanelState sentinel;
  sentinel.ListDigits = 3;
  const auto read = [](ByteReader& in, TPanelState& s) { ReadPanelState(in, s); };
  ExpectEveryDamageRefused(out.Bytes(), sentinel, read,
                           {
                               {"list digits 0", 0, 0, 1},
                               {"list digits 17", 0, 17, 1},
                               {"list kind 0", 1, 0, 1},
                               {"list kind 3", 1, 3, 1},
                               {"result digits 17", 2, 17, 1},
                               {"result kind 3", 3, 3, 1},
                               {"editor format 3", 4, 3, 1},
                               {"object editor format 9", 5, 9, 1},
                               {"integral Entered 2", 36, 2, 1},
                               {"zero accuracy a NaN", 37 + 28, 0xFFFF, 2},
                               {"derivative Entered 2", 119, 2, 1},
                               {"histogram limit infinite", 120 + 8, 0x7FFF, 2},
                               {"graph range LogX 2", 151 + 40, 2, 1},
                               {"graph shown 2", 194, 2, 1},
                               {"graph present 2", 195, 2, 1},
                               {"curve colour 0", 196, 0, 1},
                               {"curve colour 10", 196, 10, 1},
                               {"multiple selection line 0", 197, 1, 4},
                               {"multiple selection line 25", 197, 1u << 25, 4},
                               {"params current 2", 201, 2, 1},
                               {"function page 4", 202, 4, 1},
                               {"variable page 3", 203, 3, 1},
                               {"operation 13", 204, 13, 4},
                               {"operation negative", 204, 0xFFFFFFFF, 4},
                               {"main left beyond a million", 208, 1000001, 4},
                               {"roots top below minus a million", 236, 0xFFF0BDBF, 4},
                               {"layout 3", 248, 3, 1},
                               {"hints 2", 249, 2, 1},
                               {"menu bar 2", 250, 2, 4},
                               {"mini on top 256", 270, 256, 4},
                           });
}

}  // namespace
}  // namespace pentro
