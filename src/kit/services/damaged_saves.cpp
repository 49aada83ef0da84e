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

std::string FreeCopyName(const Storage& storage, std::string_view name) {
  int number = 1;
  while (number < MostCopiesAside && storage.Exists(CopyAsideName(name, number))) ++number;
  return CopyAsideName(name, number);
}

// Only what was read as damaged is copied: if the file no longer holds it, another copy of the
// game has kept it aside already and rewritten the file, as it has if what was no file is one now.
// A file that could not be read at start is copied if it can be read now, or else moved aside.
void KeepAside(Storage& storage, std::string_view name, const Damage& damage) {
  const std::string aside = FreeCopyName(storage, name);
  std::optional<std::string> text;
  try {
    text = storage.Read(name);
  } catch (const StorageError&) {
    storage.Rename(name, aside);
    return;
  }
  if (damage.WasNotAFile) return;
  if (text && (!damage.Bytes || *text == *damage.Bytes)) storage.WriteCopy(aside, *text, name);
}

}  // namespace

std::optional<std::string> ReadSave(const Storage& storage, std::string_view name, Damage& damage) {
  try {
    return storage.Read(name);
  } catch (const NotAFileError& error) {
    Log(LogLevel::Warning, std::string(error.what()) + "; it will be kept aside and saved anew");
    damage = {.IsPending = true, .WasNotAFile = true};
    return std::nullopt;
  }
}

void WriteOverDamage(Storage& storage, std::string_view name, std::string_view bytes,
                     Damage& damage) {
  if (damage.IsPending) {
    try {
      KeepAside(storage, name, damage);
    } catch (const NotAFileError& error) {
      // Only a folder at the last copy's name, which no file can be renamed over, may cost the
      // damaged version. Any other failure, a full disk among them, stops the save, and the file
      // stays whole until a later one.
      if (FreeCopyName(storage, name) != CopyAsideName(name, MostCopiesAside)) throw;
      Log(LogLevel::Warning,
          "could not keep the damaged " + std::string(name) + " aside: " + error.what());
    }
    damage = {};
  }
  storage.Write(name, bytes);
}

}  // namespace kit
