// What becomes of a damaged save file: its bad lines are named on the log, and the file is kept
// aside whole before it is next written, so that nothing the player had is lost.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "kit/services/storage.h"

namespace kit {

// Names the damaged lines of one file, "<file>, line <n>: <what>".
class DamageReport {
 public:
  // Enough to find the damage by, and few enough that a file of garbage cannot flood the log.
  static constexpr std::size_t MostLinesNamed = 10;

  explicit DamageReport(std::string_view file) : file_(file) {}

  void Add(std::size_t line, std::string_view what);
  bool IsWhole() const { return damagedLines_ == 0; }

 private:
  std::string file_;
  std::size_t damagedLines_ = 0;
};

// A file's copies are <name>.bad, <name>.bad2, ... <name>.bad10, the oldest first.
inline constexpr int MostCopiesAside = 10;
std::string CopyAsideName(std::string_view name, int number);

// Copies the file to the first of its copy names that is free, or to the last once all are taken,
// so that the first nine damaged versions and the latest are kept. A file that cannot be read is
// moved there instead.
void KeepAside(Storage& storage, std::string_view name);

// Removes what writes cut short left of the file and of its copies.
void RemoveDraftsOfSave(Storage& storage, std::string_view name);

}  // namespace kit
