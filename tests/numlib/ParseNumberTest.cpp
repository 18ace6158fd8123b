// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <limits>
#include <optional>

#include "numlib/NumberText.h"
#include "NumlibTestSupport.h"

namespace pentro {
namespace {

// Checks how text becomes a Real80, at three levels. ConvertDecimal takes an unsigned decimal
// number and returns an empty optional for anything else; ParseNumber adds signs, surrounding
// blanks, the missing value "?" and the value limit; a field reader does the same for the text of
// a NumberField. Failures differ by level: an empty optional, error 19 beyond the limit, or an
// arithmetic fault for text that is no number.
TEST(ConvertDecimal, ReadsTheLexersNumbersCorrectlyRounded) {
  struct Case {
    const char* text;
    Real80 value;
  };
  // Decimal and hexadecimal literals: the compiler's correctly rounded or exact values.
  const Case kCases[] = {
      {"12.5E-3", 12.5E-3L},
      {"5.", 5},
      {".5", 0.5L},
      {"1e3", 1000},
      {"1E+3", 1000},
      {"1E-3", 0.001L},
      {"0", 0},
      {"00012", 12},
      {"0.1", 0.1L},
      {"3.14159265358979323846264338328", 3.14159265358979323846264338328L},
      {"1.18973149535723176502E4932", std::numeric_limits<Real80>::max()},
      // 1 + 2^-64 lies exactly between 1 and the next value: the tie goes to the even 1.
      {"1.0000000000000000000542101086242752217003726400434970855712890625", 1},
      {"1.00000000000000000005421010862427522170037264004349708557128906251", 1 + 0x1p-63L},
      {"1.0000000000000000000542101086242752217003726400434970855712890624", 1},
      // Below the normal range: a denormal, then 0, neither an error.
      {"1E-4950", 1E-4950L},
      {"3.6451995318824746025E-4951", std::numeric_limits<Real80>::denorm_min()},
      {"1E-5000", 0},
      {"0E99999", 0},
  };
  for (const Case& c : kCases) {
    const std::optional<Real80> value = ConvertDecimal(c.text);
    // An assertion that ends the test, because the next line dereferences the optional.
    ASSERT_TRUE(value.has_value()) << c.text;
    EXPECT_EQ(*value, c.value) << c.text;
  }
}

TEST(ConvertDecimal, RefusesTextsTheLexerDoesNotAcceptAndValuesBeyondTheRange) {
  // Signs and blanks are refused here although ParseNumber accepts them. 1.2E4932 lies just above
  // the largest Real80, about 1.19E4932.
  const char* const kRefused[] = {
      "",
      ".",
      "inf",
      "nan",
      "infinity",
      "0x1p3",
      " 5",
      "+5",
      "-5",
      "5 ",
      "1e",
      "1e+",
      "1E-",
      "1.2.3",
      "1E5.3",
      "e5",
      ".e5",
      "1,5",
      "5d",
      "1E5E3",
      "1e5000",
      "1.2E4932",
      "1E99999999999999999999",
  };
  for (const char* text : kRefused)
    EXPECT_FALSE(ConvertDecimal(text).has_value()) << text;
}

TEST(ParseNumber, ReadsSignedNumbersAndTheMissingValue) {
  EXPECT_TRUE(IsNotFinite(ParseNumber("?")));
  // The bytes are compared because a NaN is unequal even to itself.
  EXPECT_EQ(Real80ToBytes(ParseNumber("?")), Real80ToBytes(BadValue()));
  EXPECT_EQ(ParseNumber("-2.5"), -2.5L);
  EXPECT_EQ(ParseNumber("+2.5"), 2.5L);
  EXPECT_EQ(ParseNumber("  3 "), 3.0L);
  EXPECT_EQ(ParseNumber("1.234567E+06"), 1234567.0L);
  // The limit itself is still a valid value, with either sign.
  EXPECT_EQ(ParseNumber("1E999"), kValueLimit);
  EXPECT_EQ(ParseNumber("-1E999"), -kValueLimit);
}

TEST(ParseNumber, RaisesError19BeyondTheValueLimit) {
  EXPECT_EQ(ErrorCodeOf([] { ParseNumber("2E999"); }), 19);
  EXPECT_EQ(ErrorCodeOf([] { ParseNumber("-1.1E999"); }), 19);
  // This one does not even fit a Real80, yet it reports the same error as 2E999 and not an
  // arithmetic fault.
  EXPECT_EQ(ErrorCodeOf([] { ParseNumber("1E5000"); }), 19);
}

TEST(ParseNumber, TextThatIsNotANumberIsAnArithmeticFault) {
  for (const char* text : {"", "abc", "inf", "-?", "--1", "1.2.3", "0x10", "2,5"})
    EXPECT_TRUE(Fails([text] { return ParseNumber(text); })) << text;
}

TEST(ParseNumber, ReadsBackWhatNumberFieldTextWrites) {
  // Values with few digits, since the field text is rounded: 1/3 would not come back unchanged.
  for (Real80 x : {2.5L, -1234567.0L, 1E-7L, 0.0L, 1E300L, -0.125L}) {
    EXPECT_EQ(ParseNumber(NumberFieldText(x)), x) << NumberFieldText(x);
  }
}

TEST(ReadNumberField, TheInitialReaderParsesTheFieldText) {
  NumberFieldReader reader = ReadNumberFieldAsNumber;
  NumberField field{"12.5", 2};
  EXPECT_EQ(reader(field), 12.5L);
  // The same reader now sees the new text, whose trailing sign makes it no number.
  field.text = "2+";
  EXPECT_TRUE(Fails([&] { return reader(field); }));
}

}  // namespace
}  // namespace pentro
