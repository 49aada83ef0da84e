// The format of the save files: one value to a line.
//
//   switch  True or False
//   number  decimal digits
//   time    [-][days.]hh:mm:ss[.fffffff]
#pragma once

#include <limits>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "shell/prelude.h"

namespace tarn {

struct SavedNumber {
  int* Value = nullptr;
  int Min = 0;
  int Max = std::numeric_limits<int>::max();
};

struct SavedTime {
  TimeSpan* Value = nullptr;
  TimeSpan Min = TimeSpan::zero();
  TimeSpan Max = TimeSpan::max();
};

// A file's name, and the variable behind each of its lines.
struct SaveFile {
  using Line = std::variant<bool*, SavedNumber, SavedTime>;

  std::string_view Name;
  std::vector<Line> Lines;

  std::string Format() const;

  // A line that is missing, malformed, out of range or without its newline is logged and leaves its
  // variable as it was; anything after the last line is logged too. Returns whether the file was
  // whole.
  bool Parse(std::string_view text) const;
};

}  // namespace tarn
