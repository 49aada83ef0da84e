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

// Returns where the file was moved to, if it was moved rather than copied. Only what was read as
// damaged is kept: if the file no longer holds it, or can be read now though it could not be at
// start, another copy of the game has kept it aside already and rewritten it.
std::optional<std::string> KeepAside(Storage& storage, std::string_view name,
                                     const Damage& damage) {
  std::optional<std::string> text;
  try {
    text = storage.Read(name);
  } catch (const StorageError&) {
    const std::string aside = FreeCopyName(storage, name);
    storage.Rename(name, aside);
    return aside;
  }
  if (!text || !damage.Bytes || *text != *damage.Bytes) return std::nullopt;

  // A copy where possible, so that the good lines stay in force should the rewrite then fail; a
  // move where the copy cannot be written, since that needs no room on the disk.
  const std::string aside = FreeCopyName(storage, name);
  try {
    storage.Write(aside, *text);
    return std::nullopt;
  } catch (const StorageError&) {
    storage.Rename(name, aside);
    return aside;
  }
}

}  // namespace

void WriteOverDamage(Storage& storage, std::string_view name, std::string_view bytes,
                     Damage& damage) {
  std::optional<std::string> movedTo;
  if (damage.IsPending) {
    try {
      movedTo = KeepAside(storage, name, damage);
      if (!movedTo) damage = {};
    } catch (const StorageError& error) {
      Log(LogLevel::Warning,
          "could not keep the damaged " + std::string(name) + " aside: " + error.what());
    }
  }
  try {
    storage.Write(name, bytes);
  } catch (const StorageError&) {
    // Back in its place, the damaged file's good lines stay in force until a later save keeps it.
    if (movedTo) storage.Rename(*movedTo, name);
    throw;
  }
  damage = {};  // what was read is gone now, so there is nothing left to keep
}

void RemoveDraftsOfSave(Storage& storage, std::string_view name) {
  storage.RemoveDrafts(name);
  for (int number = 1; number <= MostCopiesAside; ++number) {
    storage.RemoveDrafts(CopyAsideName(name, number));
  }
}

}  // namespace kit
