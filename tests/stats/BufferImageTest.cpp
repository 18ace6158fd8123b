// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <cstring>

#include "StatsTestSupport.h"
#include "base/Bytes.h"
#include "stats/DataBuffer.h"

namespace pentro {
namespace {

using test::Append;
using test::MakeBuffer;

// Checks the byte image that a TDataBuffer writes and reads back: where each field lies, what
// survives a round trip, and what a damaged or oversized image does to the buffer reading it.
// ImageOf turns a buffer into bytes, a test compares or alters them, and ReadImage feeds them to a
// second buffer, usually set up with another mode or other points so that leftovers would show.
// The offsets rest on a header of 108 bytes followed by 10 bytes a value, the X series before the
// Y series.
std::vector<std::uint8_t> ImageOf(const TDataBuffer& buffer) {
  ByteWriter out;
  buffer.WriteBufferImage(out);
  return out.Take();
}

void ReadImage(TDataBuffer& buffer, const std::vector<std::uint8_t>& bytes) {
  ByteReader in(bytes);
  buffer.ReadBufferImage(in);
}

// Joins the low byte first, so 0x80 0x0C reads as 3200. There is no bounds check: a test must know
// the size of the image before it calls this.
std::uint16_t U16At(const std::vector<std::uint8_t>& bytes, std::size_t at) {
  return static_cast<std::uint16_t>(bytes[at] | (bytes[at + 1] << 8));
}

TEST(BufferImage, LaysOutTheHeaderFieldByField) {
  TDataBuffer buffer = MakeBuffer(BufferMode::XY);
  Append(buffer, {1, 2}, {3, BadValue()});
  // Replaces the bad Y of point 2, since a bad point would stop ComputeSums. The points are now
  // (1, 3) and (2, 4): X squares 1 + 4 = 5, products 3 + 8 = 11.
  buffer.PutPoint(2, 2, 4);
  buffer.ComputeSums();
  const std::vector<std::uint8_t> bytes = ImageOf(buffer);
  // Only the points in use are written, two X and two Y values here, not the 3200 that fit. It
  // asserts because the reads below index the bytes directly.
  ASSERT_EQ(bytes.size(), 108u + 4 * 10);
  EXPECT_EQ(bytes[0], 1);                             // mode
  EXPECT_EQ(bytes[1], 1);                             // sums valid
  EXPECT_EQ(U16At(bytes, 2), 3200);                   // capacity
  EXPECT_EQ(U16At(bytes, 4), 2);                      // count
  EXPECT_EQ(ReadReal80(&bytes[6]), 3);                // X sum
  EXPECT_EQ(ReadReal80(&bytes[16]), 5);               // X sum of squares
  EXPECT_EQ(ReadReal80(&bytes[26]), 1);               // X min
  EXPECT_EQ(ReadReal80(&bytes[36]), 2);               // X max
  EXPECT_EQ(U16At(bytes, 46) | U16At(bytes, 48), 0);  // storage reference written as 0
  EXPECT_EQ(ReadReal80(&bytes[50]), 7);               // Y sum
  EXPECT_EQ(ReadReal80(&bytes[80]), 4);               // Y max
  EXPECT_EQ(ReadReal80(&bytes[94]), 11);              // sum of x y
  EXPECT_EQ(U16At(bytes, 104), 12387);                // allocated
  EXPECT_EQ(U16At(bytes, 106), 0);
  EXPECT_EQ(ReadReal80(&bytes[108]), 1);  // X[1]
  EXPECT_EQ(ReadReal80(&bytes[118]), 2);  // X[2]
  EXPECT_EQ(ReadReal80(&bytes[128]), 3);  // Y[1]
  EXPECT_EQ(ReadReal80(&bytes[138]), 4);  // Y[2]
}

TEST(BufferImage, ThreeThousandPairsReadBackUnchanged) {
  TDataBuffer source = MakeBuffer(BufferMode::XY);
  // Thirds and sevenths need the whole mantissa, so a detour through a narrower type would show in
  // the bytes. Each seventh Y is bad.
  for (int i = 1; i <= 3000; ++i)
    source.InsertPoint(i, i / 3.0L, i % 7 == 0 ? BadValue() : -i / 7.0L);
  const std::vector<std::uint8_t> bytes = ImageOf(source);

  TDataBuffer target = MakeBuffer(BufferMode::XOnly);
  Append(target, {5, 6});
  ReadImage(target, bytes);
  EXPECT_TRUE(target.IsXY());
  EXPECT_EQ(target.Capacity(), 3200);
  EXPECT_EQ(target.Count(), 3000);
  // The source never computed its sums, and the image carries that state along.
  EXPECT_FALSE(target.SumsValid());
  EXPECT_EQ(ImageOf(target), bytes);
}

TEST(BufferImage, TheCapacityComesFromTheStorageNotFromTheFile) {
  TDataBuffer source = MakeBuffer(BufferMode::XOnly);
  for (int i = 1; i <= 5000; ++i)
    source.InsertPoint(i, i, 0);
  std::vector<std::uint8_t> bytes = ImageOf(source);
  // The false capacity is far below the 5000 points, so a reader that believed it could not hold
  // them.
  bytes[2] = 0x10;  // a stored capacity of 16
  bytes[3] = 0;
  TDataBuffer target = MakeBuffer(BufferMode::XY);
  ReadImage(target, bytes);
  EXPECT_FALSE(target.IsXY());
  EXPECT_EQ(target.Capacity(), 6400);
  EXPECT_EQ(target.Count(), 5000);
  EXPECT_EQ(target.X(5000), 5000);
}

TEST(BufferImage, MorePointsThanTheModeHoldsEmptyTheBuffer) {
  TDataBuffer source = MakeBuffer(BufferMode::XOnly);
  // 3300 values fit the 6400 of X-only mode but not the 3200 of pair mode.
  for (int i = 1; i <= 3300; ++i)
    source.InsertPoint(i, i, 0);
  std::vector<std::uint8_t> bytes = ImageOf(source);
  bytes[0] = 1;  // the same count in X-Y mode
  // Supplies the Y values that pair mode calls for. Without them the image would also be too
  // short, which is a different error, 58.
  for (int i = 0; i < 3300 * 10; ++i)
    bytes.push_back(0);
  TDataBuffer target = MakeBuffer(BufferMode::XY);
  Append(target, {1, 2}, {3, 4});
  EXPECT_EQ(ErrorCodeOf([&] { ReadImage(target, bytes); }), 56);
  // Unlike a damaged block, this failure costs the target the two points it held.
  EXPECT_EQ(target.Count(), 0);
}

TEST(BufferImage, ADamagedBlockLeavesTheBufferAsItWas) {
  TDataBuffer source = MakeBuffer(BufferMode::XY);
  Append(source, {1, 2, 3}, {4, 5, 6});
  const std::vector<std::uint8_t> good = ImageOf(source);

  std::vector<std::vector<std::uint8_t>> damaged;
  damaged.push_back(std::vector<std::uint8_t>(good.begin(), good.end() - 1));  // short
  // Ends inside the header, while the cut before it takes one byte off the last value.
  damaged.push_back(std::vector<std::uint8_t>(good.begin(), good.begin() + 50));
  damaged.push_back({});
  damaged.push_back(good);
  damaged.back()[0] = 2;  // no such mode
  damaged.push_back(good);
  damaged.back()[1] = 7;  // not a flag
  damaged.push_back(good);
  // The mantissa fills bytes 0 to 7 with the lowest first, so byte 7 is its top. The value 1 has
  // 0x80 there, and its exponent stays nonzero.
  damaged.back()[108 + 7] = 0x00;  // X[1] loses its integer bit: no extended number
  for (std::size_t i = 0; i < damaged.size(); ++i) {
    TDataBuffer target = MakeBuffer(BufferMode::XOnly);
    Append(target, {9, 8});
    // With valid sums the comparison below also covers the flag and the sums, not just the points.
    target.ComputeSums();
    const std::vector<std::uint8_t> before = ImageOf(target);
    EXPECT_EQ(ErrorCodeOf([&] { ReadImage(target, damaged[i]); }), 58) << i;
    EXPECT_EQ(ImageOf(target), before) << i;
  }
}

TEST(BufferImage, ValuesThatAreNotFiniteReadAsBadPoints) {
  TDataBuffer source = MakeBuffer(BufferMode::XOnly);
  Append(source, {1, 2});
  std::vector<std::uint8_t> bytes = ImageOf(source);
  const Real80Bytes nan = Real80ToBytes(std::numeric_limits<Real80>::quiet_NaN());
  // X[2] starts at 108 + 10.
  std::memcpy(&bytes[118], nan.data(), nan.size());
  TDataBuffer target = MakeBuffer(BufferMode::XOnly);
  ReadImage(target, bytes);
  // Compared as bytes because a NaN never equals itself, and because the exact bad-value pattern
  // must have replaced the NaN that was stored.
  EXPECT_EQ(Real80ToBytes(target.X(2)), Real80ToBytes(BadValue()));
  EXPECT_FALSE(target.IsGoodPoint(2));
}

TEST(BufferImage, AnEmptyBufferWithoutStorageIsWrittenAsUnallocated) {
  TDataBuffer buffer;
  const std::vector<std::uint8_t> bytes = ImageOf(buffer);
  ASSERT_EQ(bytes.size(), 108u);
  EXPECT_EQ(U16At(bytes, 104), 0);
}

}  // namespace
}  // namespace pentro
