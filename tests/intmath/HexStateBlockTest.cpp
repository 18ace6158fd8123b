// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "base/Bytes.h"
#include "base/Exceptions.h"
#include "intmath/HexState.h"

namespace pentro {
namespace {

using Bytes = std::vector<std::uint8_t>;

// The written block stands in for an equality test: two states count as equal here when their
// bytes match, which covers the mode, stack, registers and used marks at once.
Bytes Image(const THexState& state) {
  ByteWriter out;
  WriteHexState(out, state);
  return out.Take();
}

// Octal, 16 bits, signed, three entries and two used registers.
THexState Populated() {
  // StoreMemory copies the top entry, so its place between the pushes matters: register 0 gets
  // 0xBEEF and register 9 gets 0x0102. The last push is entry 1, which leaves 0xBEEF as entry 3.
  THexState state;
  state.SetBase(1);
  state.SetWordLength(1);
  state.SetSigned(true);
  state.Push(0xBEEF);
  state.StoreMemory(0);
  state.Push(0x1234);
  state.Push(0x0102);
  state.StoreMemory(9);
  return state;
}

// The size is 7 header bytes, 8 entries of 4 bytes, 10 registers of 4 bytes and 10 used marks: 7 +
// 32 + 40 + 10 = 89.
TEST(HexStateBlock, DefaultStateIsEightyNineBytesInFieldOrder) {
  Bytes expected(89, 0);
  expected[0] = 3;  // hexadecimal
  expected[1] = 2;  // 32 bits
  expected[5] = 8;  // width
  EXPECT_EQ(Image(THexState()), expected);
}

TEST(HexStateBlock, FieldsSitAtTheirOffsetsLittleEndian) {
  const Bytes image = Image(Populated());
  ASSERT_EQ(image.size(), 89u);
  EXPECT_EQ(image[0], 1);
  EXPECT_EQ(image[1], 1);
  EXPECT_EQ(image[2], 1);
  EXPECT_EQ(image[3], 3);  // depth
  EXPECT_EQ(image[4], 0);
  EXPECT_EQ(image[5], 6);  // octal digits of 16 bits
  // Entries start at offset 7 with the top of the stack first, 4 bytes each whatever the word
  // length.
  const Bytes entries(image.begin() + 7, image.begin() + 19);
  EXPECT_EQ(entries, (Bytes{0x02, 0x01, 0, 0, 0x34, 0x12, 0, 0, 0xEF, 0xBE, 0, 0}));
  for (int i = 19; i < 39; ++i)
    EXPECT_EQ(image[i], 0) << i;  // entries below the depth
  // Register n starts at 39 + 4n, so register 9 is at 75.
  const Bytes memory0(image.begin() + 39, image.begin() + 43);
  EXPECT_EQ(memory0, (Bytes{0xEF, 0xBE, 0, 0}));
  const Bytes memory9(image.begin() + 75, image.begin() + 79);
  EXPECT_EQ(memory9, (Bytes{0x02, 0x01, 0, 0}));
  const Bytes used(image.begin() + 79, image.end());
  EXPECT_EQ(used, (Bytes{1, 0, 0, 0, 0, 0, 0, 0, 0, 1}));
}

TEST(HexStateBlock, ReadingBackGivesTheSameStateAndConsumesOnlyTheBlock) {
  Bytes image = Image(Populated());
  image.push_back(0xAA);  // the next block
  THexState read;
  ByteReader in(image);
  ReadHexState(in, read);
  EXPECT_EQ(in.Offset(), 89u);
  EXPECT_EQ(Image(read), Image(Populated()));
  EXPECT_EQ(read.Base(), 1);
  EXPECT_EQ(read.WordLength(), 1);
  EXPECT_TRUE(read.Signed());
  EXPECT_EQ(read.Depth(), 3);
  EXPECT_EQ(read.Entry(3), 0xBEEFu);
  EXPECT_TRUE(read.MemoryUsed(9));
  EXPECT_FALSE(read.MemoryUsed(5));
}

TEST(HexStateBlock, EntriesBelowTheDepthAreDroppedOnReading) {
  Bytes image = Image(THexState());
  image[3] = 1;
  image[7] = 0x11;
  image[11] = 0x22;  // entry 2, dead
  THexState read;
  ByteReader in(image);
  ReadHexState(in, read);
  EXPECT_EQ(read.Entry(1), 0x11u);
  // The push moves 0x11 to entry 2. Had 0x22 been kept, it would now be entry 3, at offset 7 + 2 *
  // 4 = 15.
  read.Push(5);
  EXPECT_EQ(read.Entry(2), 0x11u);
  EXPECT_EQ(Image(read)[15], 0);  // the dead entry did not come back
}

struct Damage {
  const char* what;
  int offset;
  std::uint8_t byte;
};

// Each row breaks one rule of an otherwise valid block. Offset 9 is the third byte of entry 1,
// which turns 0x0102 into 0x10102, too wide for 16 bits.
TEST(HexStateBlock, DamagedFieldsAreAnIncompatibleFileAndChangeNothing) {
  const Damage damages[] = {
      {"base 4", 0, 4},
      {"base 255", 0, 255},
      {"word length 3", 1, 3},
      {"sign mode 2", 2, 2},
      {"depth 9", 3, 9},
      {"depth above 255", 4, 1},
      {"width not of base and length", 5, 7},
      {"width high byte", 6, 1},
      {"entry wider than 16 bits", 9, 1},
      {"used mark 2", 80, 2},
      {"used mark 255", 88, 255},
  };
  for (const Damage& d : damages) {
    Bytes image = Image(Populated());
    image[d.offset] = d.byte;
    THexState target;
    // An entry that the block does not contain makes a partly applied read visible in the
    // comparison below.
    target.Push(77);
    const Bytes before = Image(target);
    try {
      ByteReader in(image);
      ReadHexState(in, target);
      ADD_FAILURE() << d.what;
    } catch (const Error& e) {
      EXPECT_EQ(e.Code(), 58) << d.what;
      EXPECT_STREQ(e.what(), "Incompatible .PNV file");
    }
    EXPECT_EQ(Image(target), before) << d.what;
  }
}

// Only the last used mark is cut off, so the read fails at its very end and must still leave the
// target as it was.
TEST(HexStateBlock, AShortBlockRunsOutAndChangesNothing) {
  Bytes image = Image(Populated());
  image.resize(88);
  THexState target;
  const Bytes before = Image(target);
  ByteReader in(image);
  EXPECT_THROW(ReadHexState(in, target), ShortRecord);
  EXPECT_EQ(Image(target), before);
}

// Registers are not held to the word length as entries are: a 32-bit value is accepted in an 8-bit
// state and comes back whole. The width byte has to be 2 here, or the block would be refused for
// not matching base and length.
TEST(HexStateBlock, RegistersKeepTheirFullBitsWhateverTheWordLength) {
  Bytes image = Image(THexState());
  image[1] = 0;  // 8 bits
  image[5] = 2;  // hexadecimal digits of 8 bits
  image[39] = 0x78;
  image[42] = 0x12;  // register 0 = 0x12000078
  THexState read;
  ByteReader in(image);
  ReadHexState(in, read);
  EXPECT_EQ(read.Memory(0), 0x12000078u);
}

}  // namespace
}  // namespace pentro
