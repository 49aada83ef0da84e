/*
 * Edits the shared string in place and forms numbers in buffers on the stack, so the string
 * allocates only when it outgrows its capacity. AppendReal writes both real types in the manner
 * that a DecimalForm sets. RequireRange runs before the string is touched, so a position outside
 * the text leaves it unchanged.
 */
#include "shell/text/text_builder.h"

#include <charconv>
#include <iterator>
#include <locale>
#include <stdexcept>

namespace tarn {
namespace {

struct DecimalForm {
  int FractionDigits = 0;
  // Writes 2 as 2.000 with three digits, where the long forms write 2.
  bool WritesZeroFraction = false;
};

constexpr DecimalForm LongFloat{8};
constexpr DecimalForm LongDouble{13};
constexpr DecimalForm Short{3, true};

// From these sizes on, a value is written in the shortest form that reads back the same.
template <typename Real>
constexpr Real FixedLimit = sizeof(Real) == sizeof(float) ? 1e9f : 1e17;

// Far enough beyond the digits that are kept that its rounding cannot reach them.
constexpr int ExactDigits = 64;

template <typename Real>
void AppendReal(std::string& text, Real value, DecimalForm form) {
  if (value < 0) {
    text += TextBuilder::MinusSign;
    value = -value;
  }
  if (value == 0) {
    text += '0';
    return;
  }

  char digits[2 * ExactDigits];
  // The negation also sends NaN here, and the limit keeps the cast to int64 below in range.
  if (!(value < FixedLimit<Real>)) {
    text.append(digits, std::to_chars(digits, std::end(digits), value).ptr);
    return;
  }

  const char* const end =
      std::to_chars(digits, std::end(digits), value, std::chars_format::fixed, ExactDigits).ptr;
  // Fixed form writes exactly 64 fraction digits, so they are found by counting back from the end.
  // For 12.5 this points at the 5, with the point just before it and 12 before that.
  const char* const fraction = end - ExactDigits;
  if (value >= 1) text.append(digits, fraction - 1 - digits);
  if (form.WritesZeroFraction || value != static_cast<Real>(static_cast<std::int64_t>(value))) {
    text += TextBuilder::DecimalSeparator;
    text.append(fraction, form.FractionDigits);
  }
}

}  // namespace

void TextBuilder::UseCultureDecimalSeparator() {
  DecimalSeparator = std::use_facet<std::numpunct<char>>(std::locale()).decimal_point();
}

TextBuilder::TextBuilder(int capacity) : Builder(std::make_shared<std::string>()) {
  SetCapacity(capacity);
}

TextBuilder::TextBuilder(std::string_view text) : Builder(std::make_shared<std::string>(text)) {}

void TextBuilder::SetLength(int length) {
  if (length < 0) throw std::out_of_range("a text's length cannot be negative");
  // Growing pads the text with null characters.
  Builder->resize(length);
}

void TextBuilder::SetCapacity(int capacity) {
  if (capacity < Length()) throw std::out_of_range("the capacity is less than the text's length");
  Builder->reserve(capacity);
}

void TextBuilder::AppendInteger(std::int64_t value) {
  // Room for the longest value, the sign and 19 digits.
  char digits[sizeof "-9223372036854775808"];
  Builder->append(digits, std::to_chars(digits, std::end(digits), value).ptr - digits);
}

void TextBuilder::AppendDecimal(float value) { AppendReal(*Builder, value, LongFloat); }
void TextBuilder::AppendDecimal(double value) { AppendReal(*Builder, value, LongDouble); }
void TextBuilder::AppendDecimalShort(float value) { AppendReal(*Builder, value, Short); }
void TextBuilder::AppendDecimalShort(double value) { AppendReal(*Builder, value, Short); }

std::string TextBuilder::AppendAndGetText(const std::string& other) {
  AppendBuilder(other);
  return ToString();
}

TextBuilder& TextBuilder::operator<<(std::string_view text) {
  Append(text);
  return *this;
}

void TextBuilder::WriteAt(int index, std::string_view other) {
  RequireRange(index, static_cast<int>(other.size()));
  Builder->replace(index, other.size(), other);
}

void TextBuilder::Insert(int index, std::string_view text) {
  // A count of 0 lets the index equal the length, which inserts at the end.
  RequireRange(index, 0);
  Builder->insert(index, text);
}

void TextBuilder::Remove(int start, int count) {
  RequireRange(start, count);
  Builder->erase(start, count);
}

void TextBuilder::RequireRange(int start, int count) const {
  // Subtracting avoids the overflow that start + count could have; start is known not to be
  // negative by then.
  if (start < 0 || count < 0 || count > Length() - start) {
    throw std::out_of_range("the range lies outside the text");
  }
}

}  // namespace tarn
