// Text that is rebuilt while the game runs, without allocating as long as it fits its capacity.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace tarn {

// A position or length outside the text throws std::out_of_range.
class TextBuilder {
 public:
  static inline char DecimalSeparator = '.';
  static constexpr char MinusSign = '-';
  static void UseCultureDecimalSeparator();

  explicit TextBuilder(int capacity);
  explicit TextBuilder(std::string_view text);

  // Shares the characters, so that each builder shows what the other writes.
  explicit TextBuilder(std::shared_ptr<std::string> builder) : Builder(std::move(builder)) {}

  TextBuilder(TextBuilder&&) = default;
  TextBuilder& operator=(TextBuilder&&) = default;

  std::shared_ptr<std::string> Builder;

  // Valid until the text next changes.
  std::string_view View() const { return *Builder; }
  operator std::string_view() const { return View(); }
  std::string ToString() const { return *Builder; }
  std::vector<char> ToCharArray() const { return {Builder->begin(), Builder->end()}; }

  int Length() const { return static_cast<int>(Builder->size()); }
  void SetLength(int length);
  int Capacity() const { return static_cast<int>(Builder->capacity()); }
  void SetCapacity(int capacity);

  void Append(std::string_view text) { Builder->append(text); }
  void AppendInteger(std::int64_t value);

  // The long form has 8 fraction digits for a float, 13 for a double and none for a whole value;
  // the short form always has 3. Digits are cut off, and a value below 1 has no leading zero.
  void AppendDecimal(float value);
  void AppendDecimal(double value);
  void AppendDecimalShort(float value);
  void AppendDecimalShort(double value);

  void AppendBuilder(const std::string& other) { Append(other); }
  std::string AppendAndGetText(const std::string& other);
  TextBuilder& operator<<(std::string_view text);

  // Overwrites; the length does not change.
  void WriteAt(int index, std::string_view other);
  void Insert(int index, std::string_view text);
  void Remove(int start, int count);

 private:
  void RequireRange(int start, int count) const;
};

}  // namespace tarn
