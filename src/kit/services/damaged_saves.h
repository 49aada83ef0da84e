// How the game reads its save files at start and saves them since: a damaged file's bad lines are
// named on the log and the file is kept aside whole before it is next written, and a file that the
// game does not know, or one in a folder that is not its own, is left as the player has it.
#pragma once

#include <cstddef>
#include <functional>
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

// What stood at a save's name at start and was not whole, until it has been kept aside, or lost
// where it could not be, or the file saved.
struct Damage {
  bool IsPending = false;
  std::optional<std::string> Bytes;  // what was read; none where it was no file, or unreadable
};

// What the game knows of one save file.
struct SaveState {
  // By ReadSave. The files of a store that is never read are not noted, and are the game's
  // wherever they are.
  bool IsNoted = false;
  // Where the game looked for the file at start, or last wrote it; its folder is the game's.
  std::optional<Place> Where;
  bool IsOwn = false;   // the game read the file there at start, or has written it since
  bool IsLeft = false;  // nothing more is saved to it in this run
  Damage Pending;       // to be kept aside before the file is next written
};

// What a save does, by what the game knows of the file and what stands at its name. The first row
// that fits holds; each outcome but a plain write is said on the log once it is so.
//
// | the game knows of the file       | at the name                | the save                     |
// |----------------------------------|----------------------------|------------------------------|
// | it is left for the run           | anything                   | nothing                      |
// | a link on the way leads to a     | nothing                    | refused, and said each time  |
// |   folder that is not there       |                            |                              |
// | it is noted, and its folder is   | anything                   | nothing, and the file is     |
// |   none that the game found or    |                            |   left for the run           |
// |   made                           |                            |                              |
// | anything                         | what is not a file         | moves it aside, then writes  |
// | anything                         | nothing                    | writes                       |
// | at start, there, it was read     | a file that cannot be read | moves it aside, then writes; |
// |   damaged, or could not be read  |                            |   refused where a link keeps |
// |                                  |                            |   the file elsewhere         |
// |                                  | the damaged file, as read  | copies it aside, then writes |
// |                                  | a file, where none could   | nothing, and the file is     |
// |                                  |   be read at start         |   left for the run           |
// |                                  | another file               | writes: another copy of the  |
// |                                  |                            |   game has kept it aside     |
// | it read or wrote the file there, | a file                     | writes over it               |
// |   or the store is not noted      |                            |                              |
// | anything else                    | a file                     | nothing, and the file is     |
// |                                  |                            |   left for the run           |
//
// A copy aside goes to the first of the copy names at which nothing stands, or to the last once all
// are taken, so that the first nine damaged versions and the latest are kept; a copy that the
// latest already holds is not made again. A move or a copy that cannot be made refuses the save,
// and the file stays whole until a later one, but for a copy meant for the last name where a folder
// stands, which nothing can replace: that copy is lost, which is said, and the file is written.

// How a file that cannot be read at start is kept: moved aside when it is next saved, if it still
// cannot be read then, or left for the run, so that a file that may be whole is never replaced.
enum class IfUnreadable { MovedAside, Left };

// Reads a save at start, notes in the state what stands there, and hands the text to `parse`, which
// says whether it is whole. Whatever stops the read is said on the log, and nothing is parsed.
void ReadSave(const Storage& storage, std::string_view name, SaveState& state,
              const std::function<bool(std::string_view text)>& parse,
              IfUnreadable ifUnreadable = IfUnreadable::MovedAside);

// Saves the file as the table above tells. Returns whether it was written; whatever stops it is
// said on the log.
bool WriteSave(Storage& storage, std::string_view name, std::string_view bytes, SaveState& state);

}  // namespace kit
