/*
 * Writes a time as padded fields with separators between them.
 */
#include "shell/text/time_text.h"

namespace tarn {

void AppendPadded(TextBuilder& text, int value, int digits) {
  // For 42 in three digits, rest is 4 and then 0, so one pad is written. A value too wide is
  // written whole.
  for (int rest = value / 10; --digits > 0; rest /= 10) {
    if (rest == 0) text.Append(DigitPadText);
  }
  text.AppendInteger(value);
}

void AppendTime(TextBuilder& text, TimeSpan time) {
  AppendPadded(text, static_cast<int>(time / 1min % 60), 2);
  text.Append(MinuteSeparatorText);
  AppendPadded(text, static_cast<int>(time / 1s % 60), 2);
  text.Append(SecondSeparatorText);
  AppendPadded(text, static_cast<int>(time / 1ms % 1000), 3);
}

}  // namespace tarn
