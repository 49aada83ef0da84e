// The one rule by which every save file is cut into lines, whatever its lines hold.
#pragma once

#include <string_view>

namespace kit {

struct SavedLine {
  std::string_view Text;  // without its ending
  // False for a last line that lacks its newline: the write may have been cut short there, so the
  // text may be only the front of its value.
  bool IsEnded = false;
};

// Takes the first line off the text. A CR just before the newline is part of the line's ending,
// so a file that has passed through an editor that ends lines so reads as it was written.
SavedLine TakeSavedLine(std::string_view& text);

// Takes a UTF-8 byte-order mark off the start of a whole file, as some editors write one there, so
// the file reads as it was written. Called once, before its first line; a mark anywhere else is
// left in the text.
void TakeByteOrderMark(std::string_view& text);

}  // namespace kit
