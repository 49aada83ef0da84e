#include "kit/services/damaged_saves.h"

#include <optional>

#include "kit/core/log.h"

namespace kit {

void DamageReport::Add(std::size_t line, std::string_view what) {
  ++damagedLines_;
  const std::string place = file_ + ", line " + std::to_string(line);
  if (damagedLines_ <= MostLinesNamed) {
    Log(LogLevel::Warning, place + ": " + std::string(what));
  } else if (damagedLines_ == MostLinesNamed + 1) {
    Log(LogLevel::Warning, place + " and later: more damage, not named line by line");
  }
}

std::string CopyAsideName(std::string_view name, int number) {
  std::string copy = std::string(name).append(".bad");
  return number > 1 ? copy.append(std::to_string(number)) : copy;
}

namespace {

int FreeCopyNumber(const Storage& storage, std::string_view name) {
  int number = 1;
  while (number < MostCopiesAside && storage.Exists(CopyAsideName(name, number))) ++number;
  return number;
}

// A crash between the copy and the rewrite leaves the copy made. Only a file at the copy's name
// counts: a link there may lead to anything.
bool IsLatestCopy(const Storage& storage, std::string_view name, int freeNumber,
                  std::string_view text) {
  const bool isFree = !storage.Exists(CopyAsideName(name, freeNumber));
  const int latest = isFree ? freeNumber - 1 : freeNumber;
  if (latest == 0 || storage.IsLink(CopyAsideName(name, latest))) return false;
  try {
    return storage.Read(CopyAsideName(name, latest)) == text;
  } catch (const StorageError&) {
    return false;
  }
}

// What the keep-aside step did with what stood at a save's name.
struct Kept {
  enum class Deed { Nothing, Copied, Moved, Left, Lost, Refused } What = Deed::Nothing;
  std::string Aside;  // the copy's name, where one was made or meant
  std::string Found;  // what stood there, where it was not a file that could be read
  std::string Why;    // why a copy was lost, or the save refused
};

// Copies or moves what stands at the name to the copy name that is free. Only a copy, of bytes that
// were read and whose damage is named, may be lost, where a folder stands at the last copy's name,
// which nothing can replace. Any other failure, a full disk among them, refuses the save, and the
// file stays whole until a later one.
template <typename Action>
Kept PutAside(Storage& storage, std::string_view name, Kept::Deed deed, std::string found,
              Action action) {
  const int free = FreeCopyNumber(storage, name);
  Kept kept{.What = deed, .Aside = CopyAsideName(name, free), .Found = std::move(found)};
  try {
    if (!action(kept.Aside, free)) return {};
  } catch (const NotAFileError& error) {
    const bool isLost = deed == Kept::Deed::Copied && free == MostCopiesAside;
    kept.What = isLost ? Kept::Deed::Lost : Kept::Deed::Refused;
    kept.Why = error.what();
  } catch (const StorageError& error) {
    kept.What = Kept::Deed::Refused;
    kept.Why = error.what();
  }
  return kept;
}

Kept MoveAside(Storage& storage, std::string_view name, std::string found) {
  return PutAside(storage, name, Kept::Deed::Moved, std::move(found),
                  [&](const std::string& aside, int) {
                    storage.Rename(name, aside);
                    return true;
                  });
}

// Looks at what stands at the name, and keeps aside what must be kept.
Kept KeepAside(Storage& storage, std::string_view name, const SaveState& state, bool isKnown) {
  const Damage& damage = state.Pending;
  std::optional<std::string> text;
  try {
    text = storage.Read(name);
  } catch (const NotAFileError& error) {
    return MoveAside(storage, name, error.what());
  } catch (const StorageError& error) {
    // Only a file that could not be read at start, in the game's own folders, is the game's to
    // move: one that came since is one that the game did not read, and one kept where a link
    // leads is the player's, and so is the link.
    if (!damage.IsPending) return {.What = Kept::Deed::Left};
    if (storage.IsKeptElsewhere(name)) {
      return {.What = Kept::Deed::Refused,
              .Why = std::string(name) +
                     " leads to a file that cannot be read, and both are left as they are: " +
                     error.what()};
    }
    return MoveAside(storage, name, "could not read " + std::string(name) + ": " + error.what());
  }
  if (!text) return {};  // the save makes it
  if (!isKnown) return {.What = Kept::Deed::Left};
  // Once the file no longer holds what was read, another copy of the game has kept that aside.
  if (!damage.IsPending || !damage.Bytes || *text != *damage.Bytes) return {};
  return PutAside(storage, name, Kept::Deed::Copied, "", [&](const std::string& aside, int free) {
    if (IsLatestCopy(storage, name, free, *text)) return false;
    storage.WriteCopy(aside, *text, name);
    return true;
  });
}

// Why the save was refused: what could not be kept, and as what.
std::string ReasonForRefusal(std::string_view name, const Kept& kept) {
  if (kept.Aside.empty()) return kept.Why;
  const std::string keeping = kept.Found.empty()
                                  ? "could not keep the damaged " + std::string(name) + " aside as "
                                  : kept.Found + ", and could not be moved aside as ";
  return keeping + kept.Aside + ": " + kept.Why;
}

// Each outcome is said once it is so, whether the save after a deed succeeds or fails.
void Say(std::string_view name, const Kept& kept) {
  const std::string file(name);
  switch (kept.What) {
    case Kept::Deed::Nothing: return;
    case Kept::Deed::Copied:
      Log(LogLevel::Warning, "kept the damaged " + file + " aside as " + kept.Aside);
      return;
    case Kept::Deed::Moved:
      Log(LogLevel::Warning, kept.Found + "; moved it aside as " + kept.Aside);
      return;
    case Kept::Deed::Left:
      Log(LogLevel::Warning, file +
                                 " was not read at start, so it is left as it is: this run's "
                                 "changes to it are not kept, and the next start reads it");
      return;
    case Kept::Deed::Lost:
      Log(LogLevel::Warning, "could not keep the damaged " + file + " aside: " + kept.Why);
      return;
    case Kept::Deed::Refused:
      Log(LogLevel::Warning, "could not save " + file + ": " + ReasonForRefusal(name, kept));
      return;
  }
}

// Returns whether the save may go on: not where the file is left as it is. What is pending stays so
// until it is kept aside or the file is saved.
bool KeepAsideAndSay(Storage& storage, std::string_view name, SaveState& state, bool isKnown) {
  const Kept kept = KeepAside(storage, name, state, isKnown);
  Say(name, kept);
  if (kept.What == Kept::Deed::Refused) throw SaveRefused(ReasonForRefusal(name, kept));
  if (kept.What != Kept::Deed::Nothing) state.Pending = {};
  state.IsLeft = kept.What == Kept::Deed::Left;
  return !state.IsLeft;
}

bool IsKnown(const Place& place, const SaveState& state) {
  return place.IsSameFolderAndName(*state.Known) &&
         (state.IsReadAtStart || place.File == state.Known->File);
}

}  // namespace

std::optional<std::string> ReadSave(const Storage& storage, std::string_view name,
                                    SaveState& state) {
  state = {.IsNoted = true};
  try {
    std::optional<std::string> text = storage.Read(name);
    if (text) state.Known = storage.PlaceOf(name);
    state.IsReadAtStart = text.has_value();
    return text;
  } catch (const NotAFileError& error) {
    Log(LogLevel::Warning, std::string(error.what()) +
                               "; it is moved aside if it is still there when the file is next "
                               "saved");
    state.Pending = {.IsPending = true, .WasNotAFile = true};
    return std::nullopt;
  } catch (const StorageError&) {
    state.Pending = {.IsPending = true};
    throw;
  }
}

void WriteOverDamage(Storage& storage, std::string_view name, std::string_view bytes,
                     SaveState& state) {
  if (state.IsLeft) return;
  // A file of the same name elsewhere, on a disk mounted over the folder or where a link has come
  // to lead, is another file, and so is one put in the place of a file that the game made.
  const std::optional<Place> place = state.IsNoted ? storage.PlaceOf(name) : std::nullopt;
  const bool isKnown = !state.IsNoted || (state.Known && place && IsKnown(*place, state));
  if ((!isKnown || state.Pending.IsPending) && !KeepAsideAndSay(storage, name, state, isKnown)) {
    return;
  }
  try {
    storage.Write(name, bytes);
  } catch (const NotAFileError&) {
    // Come since the step looked, or in a store that is never read: damage all the same.
    state.Pending = {.IsPending = true, .WasNotAFile = true};
    if (!KeepAsideAndSay(storage, name, state, true)) return;
    storage.Write(name, bytes);
  }
  state.Pending = {};
  // The file just written, where it now stands: a move aside may have taken a link that led
  // elsewhere, and the save may have made the folder.
  if (state.IsNoted) state.Known = storage.PlaceOf(name);
}

}  // namespace kit
