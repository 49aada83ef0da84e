/*
 * Turns a SaveFile into text and back, one line for each variable. std::visit picks the
 * FormatValue or ParseValue overload that fits the line's type. Each ParseValue checks the whole
 * text before it writes through the pointer, so a bad line never leaves a half-read value, and the
 * lines around it still count. Parse gathers the problems in a DamageReport, whose verdict it
 * returns.
 */
#include "shell/data/save_file.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <optional>

#include "kit/services/damaged_saves.h"
#include "kit/services/saved_lines.h"

namespace tarn {
namespace {

// The fraction is a plain count of ticks, so this width takes ten million ticks to the second.
constexpr int FractionDigits = 7;

// The value must not be longer than the given digits, or the unsigned subtraction wraps round.
// Callers ensure this with a remainder, such as hours modulo 24.
std::string Padded(std::int64_t value, std::size_t digits) {
  const std::string text = std::to_string(value);
  return std::string(digits - text.size(), '0').append(text);
}

std::string FormatValue(const bool* value) { return *value ? "True" : "False"; }

std::string FormatValue(const SavedNumber& number) { return std::to_string(*number.Value); }

std::string FormatValue(const SavedTime& time) {
  // Days and fraction appear only when they are not zero: 26 h 3 min 4.5 s becomes
  // 1.02:03:04.5000000, and NotPlayedTime becomes 1.00:00:00.
  const TimeSpan length = std::chrono::abs(*time.Value);
  std::string text = *time.Value < TimeSpan::zero() ? "-" : "";
  if (length >= 24h) text += std::to_string(length / 24h) + '.';
  text += Padded(length / 1h % 24, 2) + ':' + Padded(length / 1min % 60, 2) + ':' +
          Padded(length / 1s % 60, 2);
  if (const TimeSpan fraction = length % 1s; fraction != TimeSpan::zero()) {
    text.append(".").append(Padded(fraction.count(), FractionDigits));
  }
  return text;
}

bool EqualsIgnoringCase(std::string_view text, std::string_view lowerCase) {
  // The unsigned char matters: std::tolower is undefined for negative values, which a plain char
  // can hold.
  return std::ranges::equal(text, lowerCase,
                            [](unsigned char a, char b) { return std::tolower(a) == b; });
}

bool ParseValue(std::string_view text, bool* value) {
  const bool isTrue = EqualsIgnoringCase(text, "true");
  if (!isTrue && !EqualsIgnoringCase(text, "false")) return false;
  *value = isTrue;
  return true;
}

bool ParseValue(std::string_view text, const SavedNumber& number) {
  int value = 0;
  const char* const end = text.data() + text.size();
  const auto [stop, error] = std::from_chars(text.data(), end, value);
  // from_chars stops quietly at the first character that is no digit, so the test against the end
  // is what refuses 12x.
  if (error != std::errc{} || stop != end || value < number.Min || value > number.Max) return false;
  *number.Value = value;
  return true;
}

// Takes a field of exactly that many digits, and what must stand before it, from the text's front.
std::optional<int> TakeField(std::string_view& text, std::string_view before, std::size_t digits) {
  // Without the length test substr would return a shorter field, and 7 would pass for 07.
  if (!text.starts_with(before) || text.size() < before.size() + digits) return std::nullopt;
  int value = 0;
  if (!ParseValue(text.substr(before.size(), digits), SavedNumber{&value})) return std::nullopt;
  text.remove_prefix(before.size() + digits);
  return value;
}

// No time that the game saves is negative, so a minus sign counts as damage.
bool ParseValue(std::string_view text, const SavedTime& time) {
  // The fields alone would not catch every sign, since -0 reads as a valid 0.
  if (text.find('-') != text.npos) return false;

  const std::size_t dot = text.find('.');
  // A dot before the first colon ends the days; a later one starts the fraction. Without a dot the
  // position is npos, which is less than nothing, so there are no days.
  const bool hasDays = dot < text.find(':');
  const auto days = hasDays ? TakeField(text, "", dot) : 0;
  const auto hours = TakeField(text, hasDays ? "." : "", 2);
  const auto minutes = TakeField(text, ":", 2);
  const auto seconds = TakeField(text, ":", 2);
  const auto ticks = text.empty() ? 0 : TakeField(text, ".", FractionDigits);
  // A field that fails leaves the text where it was, so later fields may fail too; one test here
  // covers them all.
  if (!days || !hours || !minutes || !seconds || !ticks || !text.empty()) return false;
  // Staying below the number of whole days that fit leaves a full day of room for the other
  // fields, so the sum cannot overflow.
  if (*days >= TimeSpan::max() / 24h || *hours >= 24 || *minutes >= 60 || *seconds >= 60)
    return false;

  const TimeSpan value =
      *days * 24h + *hours * 1h + *minutes * 1min + *seconds * 1s + TimeSpan(*ticks);
  if (value < time.Min || value > time.Max) return false;
  *time.Value = value;
  return true;
}

// The values may stand with white space around them.
std::string_view Trimmed(std::string_view line) {
  constexpr std::string_view WhiteSpace = " \t\r\v\f";
  line.remove_prefix(std::min(line.find_first_not_of(WhiteSpace), line.size()));
  // For a blank line find_last_not_of gives npos, and adding 1 wraps it to 0, which yields an
  // empty view.
  return line.substr(0, line.find_last_not_of(WhiteSpace) + 1);
}

}  // namespace

std::string SaveFile::Format() const {
  std::string text;
  for (const Line& line : Lines) {
    text += std::visit([](const auto& value) { return FormatValue(value); }, line) + '\n';
  }
  return text;
}

bool SaveFile::Parse(std::string_view text) const {
  DamageReport damage(Name);
  TakeByteOrderMark(text);
  for (std::size_t index = 0; index < Lines.size(); ++index) {
    const SavedLine line = TakeSavedLine(text);
    const auto parse = [&](const auto& value) { return ParseValue(Trimmed(line.Text), value); };
    if (line.Text.empty() && !line.IsEnded) {
      damage.Add(index + 1, "missing; using the default");
    } else if (!line.IsEnded) {
      // This must be tested before the value is parsed: 123 cut short to 12 would still be a valid
      // number.
      damage.Add(index + 1, "has no newline and may have been cut short; using the default");
    } else if (!std::visit(parse, Lines[index])) {
      damage.Add(index + 1, "not valid; using the default");
    }
  }
  // The newline that ends the last line has been taken with it, so anything left is more.
  if (!text.empty()) damage.Add(Lines.size() + 1, "more than the file holds; left out");
  return damage.IsWhole();
}

}  // namespace tarn
