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

void KeepAside(Storage& storage, std::string_view name, const Damage& damage) {
  // A copy where possible, so that the good lines stay in force should the rewrite then fail.
  std::optional<std::string> text;
  try {
    text = storage.Read(name);
  } catch (const StorageError&) {
    storage.Rename(name, FreeCopyName(storage, name));
    return;
  }
  if (text && (!damage.Bytes || *text == *damage.Bytes)) {
    storage.Write(FreeCopyName(storage, name), *text);
  }
}

}  // namespace

void WriteOverDamage(Storage& storage, std::string_view name, std::string_view bytes,
                     Damage& damage) {
  if (damage.IsPending) {
    try {
      KeepAside(storage, name, damage);
      damage = {};
    } catch (const StorageError& error) {
      Log(LogLevel::Warning,
          "could not keep the damaged " + std::string(name) + " aside: " + error.what());
    }
  }
  storage.Write(name, bytes);
  damage = {};  // what was read is gone now, so there is nothing left to keep
}

void RemoveDraftsOfSave(Storage& storage, std::string_view name) {
  storage.RemoveDrafts(name);
  for (int number = 1; number <= MostCopiesAside; ++number) {
    storage.RemoveDrafts(CopyAsideName(name, number));
  }
}

}  // namespace kit
