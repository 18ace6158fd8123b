// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "base/Exceptions.h"
#include "linalg/LinStatusBlock.h"

namespace pentro {
namespace {

constexpr LinObject kVectors[] = {LinObject::U, LinObject::V, LinObject::W};
constexpr LinObject kMatrices[] = {LinObject::A, LinObject::B, LinObject::C};

// Objects whose every value is different: vector k element i is 100 k + i / 3, matrix k element
// (i, j) is 1000 k + 10 i + j / 7.
LinearAlgebra Filled(int n) {
  LinearAlgebra la;
  la.SetAllSizes(n);
  for (int k = 0; k < 3; ++k) {
    for (int i = 1; i <= n; ++i)
      la.Vector(kVectors[k]).Set(i, 100.0L * k + i / 3.0L);
    for (int i = 1; i <= n; ++i)
      for (int j = 1; j <= n; ++j)
        la.Matrix(kMatrices[k]).Set(i, j, 1000.0L * k + 10 * i + j / 7.0L);
  }
  return la;
}

std::vector<std::uint8_t> BlockOf(const LinearAlgebra& la) {
  ByteWriter out;
  WriteLinearAlgebraBlock(out, la);
  return out.Take();
}

void ExpectSameObjects(const LinearAlgebra& x, const LinearAlgebra& y) {
  ASSERT_EQ(x.CommonSize(), y.CommonSize());
  const int n = x.CommonSize();
  for (LinObject o : kVectors)
    for (int i = 1; i <= n; ++i)
      EXPECT_EQ(Real80ToBytes(x.Vector(o).Get(i)), Real80ToBytes(y.Vector(o).Get(i)));
  for (LinObject o : kMatrices)
    for (int i = 1; i <= n; ++i)
      for (int j = 1; j <= n; ++j)
        EXPECT_EQ(Real80ToBytes(x.Matrix(o).Get(i, j)), Real80ToBytes(y.Matrix(o).Get(i, j)));
}

int LoadError(const std::vector<std::uint8_t>& bytes, LinearAlgebra& la) {
  ByteReader in(bytes);
  try {
    ReadLinearAlgebraBlock(in, la);
  } catch (const Error& e) {
    return e.Code();
  }
  return -1;
}

TEST(LinStatusBlock, OrderThreeTakes384BytesLaidOutVectorsFirst) {
  const LinearAlgebra la = Filled(3);
  const std::vector<std::uint8_t> bytes = BlockOf(la);
  ASSERT_EQ(bytes.size(), 384u);  // 3 x (4 + 3 x 10) + 3 x (4 + 9 x 10)
  // u: size 3 as 4 bytes, then u1.
  EXPECT_EQ((std::vector<std::uint8_t>(bytes.begin(), bytes.begin() + 4)),
            (std::vector<std::uint8_t>{3, 0, 0, 0}));
  const Real80Bytes u1 = Real80ToBytes(la.Vector(LinObject::U).Get(1));
  EXPECT_TRUE(std::equal(u1.begin(), u1.end(), bytes.begin() + 4));
  // a starts after the three vectors: order, then row 1, so a(1, 2) is the second value.
  EXPECT_EQ(bytes[102], 3);
  const Real80Bytes a12 = Real80ToBytes(la.Matrix(LinObject::A).Get(1, 2));
  EXPECT_TRUE(std::equal(a12.begin(), a12.end(), bytes.begin() + 102 + 4 + 10));
  // c(3, 3) is the last value of the block.
  const Real80Bytes c33 = Real80ToBytes(la.Matrix(LinObject::C).Get(3, 3));
  EXPECT_TRUE(std::equal(c33.begin(), c33.end(), bytes.end() - 10));
}

TEST(LinStatusBlock, ReadingWhatWasWrittenGivesTheSameObjectsAndKeepsThePolynomial) {
  for (int n : {2, 5, 16}) {
    const LinearAlgebra written = Filled(n);
    LinearAlgebra read;
    const Real80 coefficients[] = {1, 2};
    read.SetPolynomial(coefficients);
    const std::vector<std::uint8_t> bytes = BlockOf(written);
    ByteReader in(bytes);
    ReadLinearAlgebraBlock(in, read);
    EXPECT_EQ(in.Remaining(), 0u);
    ExpectSameObjects(read, written);
    EXPECT_EQ(read.PolynomialVector().Size(), 2);
  }
}

TEST(LinStatusBlock, SizesOutsideTwoToSixteenAreRefusedBeforeAnyValueIsRead) {
  // Only the size field is present: a reader that took values would run out of bytes instead.
  for (std::int32_t n : {17, 1000000, -1, 0, 1}) {
    ByteWriter out;
    out.I32(n);
    LinearAlgebra la = Filled(3);
    EXPECT_EQ(LoadError(out.Take(), la), 58) << n;
    ExpectSameObjects(la, Filled(3));
  }
}

TEST(LinStatusBlock, ObjectsOfDifferentSizesAreRefusedAndNothingChanges) {
  std::vector<std::uint8_t> bytes = BlockOf(Filled(3));
  bytes[102] = 4;  // the order of a
  LinearAlgebra la = Filled(5);
  EXPECT_EQ(LoadError(bytes, la), 58);
  ExpectSameObjects(la, Filled(5));
  bytes = BlockOf(Filled(3));
  bytes[34] = 17;  // the size of v
  EXPECT_EQ(LoadError(bytes, la), 58);
  ExpectSameObjects(la, Filled(5));
}

TEST(LinStatusBlock, ABlockThatEndsEarlyLeavesTheObjectsAsTheyWere) {
  std::vector<std::uint8_t> bytes = BlockOf(Filled(3));
  bytes.resize(bytes.size() - 1);
  LinearAlgebra la = Filled(4);
  ByteReader in(bytes);
  EXPECT_THROW(ReadLinearAlgebraBlock(in, la), ShortRecord);
  ExpectSameObjects(la, Filled(4));
}

}  // namespace
}  // namespace pentro
