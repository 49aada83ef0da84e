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

// Only what was read as damaged is copied: if the file no longer holds it, another copy of the
// game has kept it aside already and rewritten the file, as it has if what was no file is one now.
// A file that could not be read at start is copied if it can be read now, or else moved aside,
// unless a link stands at its name: the file kept elsewhere is left as it is, and so is the link.
void KeepAside(Storage& storage, std::string_view name, const Damage& damage) {
  const int free = FreeCopyNumber(storage, name);
  std::optional<std::string> text;
  try {
    text = storage.Read(name);
  } catch (const NotAFileError&) {
    storage.Rename(name, CopyAsideName(name, free));
    return;
  } catch (const StorageError& error) {
    if (storage.IsLink(name)) {
      throw StorageError(
          std::string(name) +
          " leads to a file that cannot be read, and both are left as they are: " + error.what());
    }
    storage.Rename(name, CopyAsideName(name, free));
    return;
  }
  if (damage.WasNotAFile || !text || (damage.Bytes && *text != *damage.Bytes)) return;
  if (IsLatestCopy(storage, name, free, *text)) return;
  storage.WriteCopy(CopyAsideName(name, free), *text, name);
}

void NameNotAFile(const NotAFileError& error, std::string_view when) {
  Log(LogLevel::Warning,
      std::string(error.what()) + "; it " + std::string(when) + " kept aside and saved anew");
}

// Keeps the pending damage aside, after which none is pending.
void KeepDamageAside(Storage& storage, std::string_view name, Damage& damage) {
  try {
    KeepAside(storage, name, damage);
  } catch (const NotAFileError& error) {
    // Only a folder at the last copy's name, which no file can be renamed over, may cost the
    // damaged version. Any other failure, a full disk among them, stops the save, and the file
    // stays whole until a later one.
    if (FreeCopyNumber(storage, name) != MostCopiesAside) throw;
    Log(LogLevel::Warning,
        "could not keep the damaged " + std::string(name) + " aside: " + error.what());
  }
  damage = {};
}

}  // namespace

std::optional<std::string> ReadSave(const Storage& storage, std::string_view name, Damage& damage) {
  try {
    return storage.Read(name);
  } catch (const NotAFileError& error) {
    NameNotAFile(error, "will be");
    damage = {.IsPending = true, .WasNotAFile = true};
    return std::nullopt;
  }
}

void WriteOverDamage(Storage& storage, std::string_view name, std::string_view bytes,
                     Damage& damage) {
  const bool wasPending = damage.IsPending;
  if (wasPending) KeepDamageAside(storage, name, damage);
  try {
    storage.Write(name, bytes);
  } catch (const NotAFileError& error) {
    // Not there when the file was read, or in a store that is never read: damage all the same.
    // Said once it is so: should either step fail, its own error says what stopped the save.
    if (wasPending) throw;
    damage = {.IsPending = true, .WasNotAFile = true};
    KeepDamageAside(storage, name, damage);
    storage.Write(name, bytes);
    NameNotAFile(error, "is");
  }
}

}  // namespace kit
