/*
 * Both functions shrink the caller's view from the front and copy no bytes, so a line stays valid
 * only while the buffer behind it does.
 */
#include "kit/services/saved_lines.h"

#include <utility>

namespace kit {

SavedLine TakeSavedLine(std::string_view& text) {
  const std::size_t end = text.find('\n');
  if (end == text.npos) return {std::exchange(text, {}), false};

  std::string_view line = text.substr(0, end);
  text.remove_prefix(end + 1);
  // Just one CR goes: "a\r\r\n" gives "a\r".
  if (line.ends_with('\r')) line.remove_suffix(1);
  return {line, true};
}

void TakeByteOrderMark(std::string_view& text) {
  constexpr std::string_view ByteOrderMark = "\xEF\xBB\xBF";
  if (text.starts_with(ByteOrderMark)) text.remove_prefix(ByteOrderMark.size());
}

}  // namespace kit
