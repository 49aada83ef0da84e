// What becomes of a damaged save file: its bad lines are named on the log, and the file is kept
// aside whole before it is next written, so that nothing the player had is lost.
#pragma once

#include <cstddef>
#include <optional>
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

// What a file held when it was read as damaged, until that has been kept aside.
struct Damage {
  bool IsPending = false;
  std::optional<std::string> Bytes;  // none where the file could not be read
  bool WasNotAFile = false;
};

// Reads a save, or nothing if there is none. Whatever stands at its name that is not a file is
// damage, logged and kept aside before the file is next written. Other failures throw StorageError.
std::optional<std::string> ReadSave(const Storage& storage, std::string_view name, Damage& damage);

// Writes the file, first keeping its damaged version aside if one is pending: copied, or moved if
// it could not be read, to the first of its copy names at which nothing stands, or to the last once
// all are taken, so that the first nine damaged versions and the latest are kept. Only the bytes
// that were read are kept: if the file no longer holds them, another copy of the game has kept them
// already, as it has if the latest copy holds them. Whatever stands at the name that is not a file,
// though it was not there when the file was read, is damage too: named, kept aside, and the file
// saved anew. A link to a file that cannot be read is neither moved nor written through: the save
// is refused, and the file waits for a later one. A version that cannot be kept stops the write,
// unless it was to go to the last copy's name and a folder stands there, which no copy can
// replace; then it is logged and the file is written all the same.
void WriteOverDamage(Storage& storage, std::string_view name, std::string_view bytes,
                     Damage& damage);

}  // namespace kit
