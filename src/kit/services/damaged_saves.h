// What becomes of a damaged save file: its bad lines are named on the log, and the file is kept
// aside whole before it is next written, so that nothing the player had is lost.
#pragma once

#include <cstddef>
#include <cstdint>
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

// A save that the keep-aside step refused, and has said so on the log: its caller says no more.
class SaveRefused : public StorageError {
 public:
  using StorageError::StorageError;
};

// What a file held when it was read as damaged, until that has been kept aside.
struct Damage {
  bool IsPending = false;
  std::optional<std::string> Bytes;  // none where the file could not be read
  bool WasNotAFile = false;
};

// What the game knows of the file at a save's name. A save replaces only a file that the game read
// at start or has written since, on the disk where it did: one that it did not read, such as one
// that came where there was none, on a drive mounted late, even over the folder where the game had
// saved, or one that can be read now where it could not, it leaves as it is for the rest of the
// run, and the next start reads it.
struct SaveState {
  // By ReadSave, which notes what the start found, so that the file is replaced only where the game
  // knows it. A store that is never read is not noted, and its files are the game's wherever they
  // are.
  bool IsNoted = false;
  // Where the game read the file at start, or has written it since. A file that it made, where it
  // read none at start, is known as the very file that it wrote: one put in its place since, as by
  // a sync, is not the game's. One that it read may be replaced by another copy of the game, whose
  // saves are as good as its own.
  std::optional<Place> Known;
  bool IsReadAtStart = false;
  bool IsLeft = false;  // left as it is, so that nothing more is saved there in this run
  Damage Pending;       // to be kept aside before the file is next written
};

// Reads a save, or nothing if there is none, and notes what it found. Whatever stands at its name
// that is not a file is damage, logged and kept aside before the file is next written. A file that
// cannot be read throws StorageError, and is moved aside when next written if it still cannot be
// read then, unless a link stands at its name.
std::optional<std::string> ReadSave(const Storage& storage, std::string_view name,
                                    SaveState& state);

// Writes the file, unless it is left as it is. First comes the one step that keeps aside what
// stands at the name, where damage is pending or the game does not know the file there, and says on
// the log what it did once it is done, naming the file and where it went:
// - A damaged file is copied to the first of its copy names at which nothing stands, or to the last
//   once all are taken, so that the first nine damaged versions and the latest are kept. Only the
//   bytes that were read are kept: if the file no longer holds them, another copy of the game has
//   kept them already, as it has if the latest copy holds them.
// - Whatever stands there that is not a file, or a file that could not be read at start and still
//   cannot be, is moved aside whole and the file saved anew. What is not a file is damage wherever
//   a save meets it, though it was not there when the file was read, and in a store that is never
//   read. A move is never given up: where it cannot be made, the save is refused.
// - A file that the game does not know is left as it is, and so is every later save of it in this
//   run.
// - The save is refused, which is said like the rest and thrown as SaveRefused, so that the file
//   waits for a later save: at a file that cannot be read and is kept where a link leads, which is
//   neither moved nor written through, and where a version cannot be kept, unless it is a copy that
//   was to go to the last copy's name and a folder stands there, which no copy can replace; then
//   that is logged and the file is written all the same.
void WriteOverDamage(Storage& storage, std::string_view name, std::string_view bytes,
                     SaveState& state);

}  // namespace kit
