/*
 * Checks the exact text that a builder produces for numbers, edits and times. The numbers go
 * through one helper that appends a single value to an empty builder; the edit and time tests
 * drive a builder directly.
 */
#include <gtest/gtest.h>

#include <limits>

#include "shell/text/time_text.h"

namespace tarn {
namespace {

// The type of the value picks the overload of the method, so 0.5f and 0.5 test different code.
template <typename Value>
std::string Written(void (TextBuilder::*append)(Value), Value value) {
  TextBuilder text(0);
  (text.*append)(value);
  return text.ToString();
}

TEST(Text, NumbersAreWrittenInFullAndFractionsCutOff) {
  EXPECT_EQ(Written(&TextBuilder::AppendInteger, std::numeric_limits<std::int64_t>::min()),
            "-9223372036854775808");
  // The short form drops a leading zero and cuts after three decimals, so -2.9999 gives -2.999 and
  // not -3.000.
  EXPECT_EQ(Written(&TextBuilder::AppendDecimalShort, 0.25f), ".250");
  EXPECT_EQ(Written(&TextBuilder::AppendDecimalShort, 3.0), "3.000");
  EXPECT_EQ(Written(&TextBuilder::AppendDecimalShort, -2.9999), "-2.999");
  EXPECT_EQ(Written(&TextBuilder::AppendDecimalShort, -0.0f), "0");
  EXPECT_EQ(Written(&TextBuilder::AppendDecimal, 0.5f), ".50000000");
  EXPECT_EQ(Written(&TextBuilder::AppendDecimal, 12.125), "12.1250000000000");
  EXPECT_EQ(Written(&TextBuilder::AppendDecimal, 40.0f), "40");
  EXPECT_EQ(Written(&TextBuilder::AppendDecimal, 1e9f), "1e+09");
}

TEST(Text, EditsShowInASharingBuilderAndMustLieInsideTheText) {
  TextBuilder text("abcdef");
  const TextBuilder label(text.Builder);
  text.WriteAt(4, "XY");
  // From "abcdXY" this leaves "cdXY"; the insertion at 4 is then at the very end, which is
  // allowed.
  text.Remove(0, 2);
  text.Insert(4, "!");
  EXPECT_EQ(label.View(), "cdXY!");

  // The text now has five characters, and each of these edits would reach a sixth.
  EXPECT_THROW(text.WriteAt(4, "XY"), std::out_of_range);
  EXPECT_THROW(text.Remove(3, 3), std::out_of_range);
  EXPECT_THROW(text.Insert(6, "x"), std::out_of_range);
  EXPECT_THROW(text.SetLength(-1), std::out_of_range);
}

TEST(Text, TimesArePaddedAndWrapAtTheHour) {
  const std::pair<TimeSpan, std::string_view> cases[]{
      {65500ms, "01:05.500"}, {7ms, "00:00.007"}, {610'099'999us, "10:10.099"}, {1h, "00:00.000"}};
  for (const auto& [time, expected] : cases) {
    TextBuilder text(10);
    AppendTime(text, time);
    EXPECT_EQ(text.View(), expected);
  }
}

}  // namespace
}  // namespace tarn
