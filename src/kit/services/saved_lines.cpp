#include "kit/services/saved_lines.h"

#include <utility>

namespace kit {

SavedLine TakeSavedLine(std::string_view& text) {
  const std::size_t end = text.find('\n');
  if (end == text.npos) return {std::exchange(text, {}), false};

  std::string_view line = text.substr(0, end);
  text.remove_prefix(end + 1);
  if (line.ends_with('\r')) line.remove_suffix(1);
  return {line, true};
}

}  // namespace kit
