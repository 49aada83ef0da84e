#include "kit/services/damaged_saves.h"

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

using Found = Spot::Found;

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
  enum class Deed { Nothing, Copied, Moved, Left, Elsewhere, Lost, Refused } What = Deed::Nothing;
  std::string Aside;  // the copy's name, where one was made or meant
  std::string Found;  // what stood there, where it was not a file that could be read
  std::string Why;    // why a copy was lost, or the save refused
};

// Copies or moves what stands at the name to the copy name that is free. Only a copy, of bytes that
// were read and whose damage is named, may be lost, where a folder stands at the last copy's name.
// Any other failure, a full disk among them, refuses the save.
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

// The damage that the start found at the file's place, now that a file stands there again.
Kept KeepDamage(Storage& storage, std::string_view name, const Spot& spot, const Damage& damage) {
  std::optional<std::string> text;
  try {
    text = storage.Read(spot);
  } catch (const StorageError& error) {
    // The link, and the file kept where it leads, are the player's, and stay.
    if (storage.IsKeptElsewhere(name)) {
      return {.What = Kept::Deed::Refused,
              .Why = std::string(name) +
                     " leads to a file that cannot be read, and both are left as they are: " +
                     error.what()};
    }
    return MoveAside(storage, name, "could not read " + std::string(name) + ": " + error.what());
  }
  if (!text) return {};
  // One that could not be read at start, nor was a file then, and can be read now, is not the
  // game's.
  if (!damage.Bytes) return {.What = Kept::Deed::Left};
  // Once the file no longer holds what was read, another copy of the game has kept that aside.
  if (*text != *damage.Bytes) return {};
  return PutAside(storage, name, Kept::Deed::Copied, "", [&](const std::string& aside, int free) {
    if (IsLatestCopy(storage, name, free, *text)) return false;
    storage.WriteCopy(aside, *text, spot);
    return true;
  });
}

// The table of damaged_saves.h, row by row.
Kept KeepAside(Storage& storage, std::string_view name, const Spot& spot, const SaveState& state) {
  const bool isGamesFolder =
      spot.IsStoresFolder || (spot.Where && state.Where && spot.Where->IsInFolderOf(*state.Where));
  if (spot.NotThere) return {.What = Kept::Deed::Refused, .Why = *spot.NotThere};
  if (state.IsNoted && !isGamesFolder) return {.What = Kept::Deed::Elsewhere};
  if (spot.What == Found::NotAFile) return MoveAside(storage, name, spot.Why);
  if (spot.What == Found::Nothing) return {};
  // What the game knows of the file holds where it knows it, or anywhere in a store never read.
  const bool isThere = !state.IsNoted || spot.Where == state.Where;
  if (state.Pending.IsPending && isThere) return KeepDamage(storage, name, spot, state.Pending);
  return !state.IsNoted || (state.IsOwn && isThere) ? Kept{} : Kept{.What = Kept::Deed::Left};
}

// Why the save was refused: what could not be kept, and as what.
std::string ReasonForRefusal(std::string_view name, const Kept& kept) {
  if (kept.Aside.empty()) return kept.Why;
  const std::string keeping = kept.Found.empty()
                                  ? "could not keep the damaged " + std::string(name) + " aside as "
                                  : kept.Found + ", and could not be moved aside as ";
  return keeping + kept.Aside + ": " + kept.Why;
}

// Each outcome is said once it is so, whether the write after a deed succeeds or fails.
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
    case Kept::Deed::Elsewhere:
      Log(LogLevel::Warning, file +
                                 " is not saved: its folder is not the one where the game read "
                                 "or saved it, so this run's changes to it are not kept, and the "
                                 "next start reads what is there");
      return;
    case Kept::Deed::Lost:
      Log(LogLevel::Warning, "could not keep the damaged " + file + " aside: " + kept.Why);
      return;
    case Kept::Deed::Refused:
      Log(LogLevel::Warning, "could not save " + file + ": " + ReasonForRefusal(name, kept));
      return;
  }
}

}  // namespace

void ReadSave(const Storage& storage, std::string_view name, SaveState& state,
              const std::function<bool(std::string_view text)>& parse, IfUnreadable ifUnreadable) {
  const std::string file(name);
  state = {.IsNoted = true};
  try {
    const Spot spot = storage.Look(name);
    state.Where = spot.Where;
    const std::optional<std::string> text = storage.Read(spot);
    state.IsOwn = text.has_value();
    if (text && !parse(*text)) state.Pending = {.IsPending = true, .Bytes = text};
  } catch (const NotAFileError& error) {
    Log(LogLevel::Warning, std::string(error.what()) +
                               "; it is moved aside if it is still there when the file is next "
                               "saved");
    state.Pending = {.IsPending = true};
  } catch (const StorageError& error) {
    if (ifUnreadable == IfUnreadable::Left) {
      state.IsLeft = true;
      Log(LogLevel::Warning, "could not read " + file + ": " + error.what() +
                                 "; it is left as it is, and nothing of this run is saved to it");
    } else {
      state.Pending = {.IsPending = true};
      Log(LogLevel::Warning, "could not read " + file + ": " + error.what());
    }
  }
}

bool WriteSave(Storage& storage, std::string_view name, std::string_view bytes, SaveState& state) {
  if (state.IsLeft) return false;
  try {
    Spot spot = storage.Look(name);
    const Kept kept = KeepAside(storage, name, spot, state);
    Say(name, kept);
    switch (kept.What) {
      case Kept::Deed::Left:
      case Kept::Deed::Elsewhere: state.IsLeft = true; return false;
      case Kept::Deed::Refused: return false;
      case Kept::Deed::Moved: spot = storage.Look(name); [[fallthrough]];  // nothing stands there
      case Kept::Deed::Copied:
      case Kept::Deed::Lost: state.Pending = {}; break;
      case Kept::Deed::Nothing: break;
    }
    state.Where = storage.Write(spot, bytes);
    state.IsOwn = true;
    state.Pending = {};
    return true;
  } catch (const StorageError& error) {
    Log(LogLevel::Warning, "could not save " + std::string(name) + ": " + error.what());
    return false;
  }
}

}  // namespace kit
