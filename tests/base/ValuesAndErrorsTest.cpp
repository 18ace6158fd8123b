// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "base/Exceptions.h"
#include "base/Real80.h"

namespace pentro {
namespace {

// Pins down the ten-byte image of Real80 values and the texts of the error catalogue. The image
// tests go through Real80ToBytes and back through ReadReal80; the catalogue tests build exceptions
// from codes and compare the code, token, position and text they then report, including whether a
// name takes the place of "@".
TEST(Real80, ImageIsTenBytesLittleEndianSignificandThenExponent) {
  // 1.5: significand C000000000000000, exponent word 3FFF.
  const Real80Bytes one5 = Real80ToBytes(1.5L);
  // The leading one is stored: 1.5 is binary 1.1, so the top significand byte is 1100 0000, or C0.
  const Real80Bytes expected = {0, 0, 0, 0, 0, 0, 0, 0xC0, 0xFF, 0x3F};
  EXPECT_EQ(one5, expected);
  // -2: sign bit in the top of the exponent word.
  const Real80Bytes minus2 = Real80ToBytes(-2.0L);
  // The exponent of 2 is one above that of 1.5, so 3FFF becomes 4000, and the sign bit makes it
  // C000.
  EXPECT_EQ(minus2[9], 0xC0);
  EXPECT_EQ(minus2[8], 0x00);
  EXPECT_EQ(ReadReal80(minus2.data()), -2.0L);
}

TEST(Real80, ImageRoundTripsEveryKindOfValue) {
  const Real80 values[] = {0.0L,
                           -0.0L,
                           1.0L / 3,
                           std::numeric_limits<Real80>::max(),
                           std::numeric_limits<Real80>::denorm_min(),
                           -1E999L};
  for (Real80 x : values) {
    const Real80Bytes bytes = Real80ToBytes(x);
    // Bytes are compared because 0.0L == -0.0L holds, which would hide a lost sign.
    EXPECT_EQ(Real80ToBytes(ReadReal80(bytes.data())), bytes);
  }
}

TEST(Real80, BadValueIsTheMarkerBitsAndNotFinite) {
  // Exponent word 7FFF with a significand of zero. Infinity has the same exponent word but 80 in
  // byte 7, so the two images differ.
  const Real80Bytes expected = {0, 0, 0, 0, 0, 0, 0, 0, 0xFF, 0x7F};
  EXPECT_EQ(Real80ToBytes(BadValue()), expected);
  EXPECT_TRUE(IsNotFinite(BadValue()));
  EXPECT_TRUE(IsNotFinite(std::numeric_limits<Real80>::infinity()));
  EXPECT_TRUE(IsNotFinite(-std::numeric_limits<Real80>::infinity()));
  EXPECT_TRUE(IsNotFinite(std::numeric_limits<Real80>::quiet_NaN()));
  EXPECT_FALSE(IsNotFinite(std::numeric_limits<Real80>::max()));
  EXPECT_FALSE(IsNotFinite(0.0L));
}

TEST(ErrorCatalogue, CodesOutsideTheCatalogueGiveCodeZeroAndNoText) {
  EXPECT_EQ(Error(66).Code(), 0);
  EXPECT_STREQ(Error(66).what(), "");
  EXPECT_EQ(Error(0).Code(), 0);
  // 65 is the last code that is kept; 66 already gives 0.
  EXPECT_EQ(Error(65).Code(), 65);
  EXPECT_STREQ(Error(65).what(), "Matrix/vector type mismatch");
  EXPECT_STREQ(Error(1).what(), "Arithmetic error in \"@\"");
  EXPECT_STREQ(Error(47).what(), "");
}

TEST(ErrorCatalogue, EveryMessageFitsFortyCharacters) {
  // Runs past 65 so that codes beyond the catalogue are asked for as well.
  for (int code = 0; code <= 70; ++code)
    EXPECT_LE(MessageOfCode(code).size(), 40u) << code;
}

TEST(ErrorCatalogue, TokenErrorPutsTheNameAtTheFirstAt) {
  EXPECT_STREQ(Token_Error(28, 71, "fx").what(), "Undefined user function \"fx\"");
  EXPECT_STREQ(Token_Error(3, 144, "A").what(), "Undefined variable \"A\"");
  // This message has no "@", so the name is not shown.
  EXPECT_STREQ(Token_Error(29, 71, "fx").what(), "Illegal user function nesting");
  EXPECT_EQ(Token_Error(15, 31, "asin").Token(), 31);
  EXPECT_EQ(Token_Error(15, 31, "asin").Code(), 15);
}

TEST(ErrorCatalogue, ArgExceptionKeepsItsAt) {
  EXPECT_STREQ(Arg_Exception().what(), "Illegal argument in \"@\"");
}

TEST(ErrorCatalogue, SyntaxErrorCarriesItsPosition) {
  const Syntax_Error e(ErrorCode::IllegalSequence, 7);
  EXPECT_EQ(e.Code(), 4);
  EXPECT_EQ(e.Position(), 7);
  EXPECT_STREQ(e.what(), "Illegal sequence");
}

}  // namespace
}  // namespace pentro
