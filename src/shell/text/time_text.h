// Times and counters in fixed-width fields, written without allocating.
#pragma once

#include <string_view>

#include "shell/prelude.h"
#include "shell/text/text_builder.h"

namespace tarn {

inline constexpr std::string_view DigitPadText = "0";
inline constexpr std::string_view MinuteSeparatorText = ":";
inline constexpr std::string_view SecondSeparatorText = ".";

// One DigitPadText for each missing leading digit, then the value.
void AppendPadded(TextBuilder& text, int value, int digits);

// 01:05.500 for 65.5 seconds. The minutes wrap at the hour.
void AppendTime(TextBuilder& text, TimeSpan time);

}  // namespace tarn
