#include "kit/services/damaged_saves.h"

#include <algorithm>
#include <filesystem>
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

void KeepAside(Storage& storage, std::string_view name) {
  const std::filesystem::path path(name);
  const std::vector<std::string> present = storage.List(path.parent_path().string());
  int number = 1;
  while (number < MostCopiesAside &&
         std::ranges::find(present, CopyAsideName(path.filename().string(), number)) !=
             present.end()) {
    ++number;
  }
  const std::string aside = CopyAsideName(name, number);

  // A copy where possible, so that the good lines stay in force should the rewrite then fail.
  std::optional<std::string> text;
  try {
    text = storage.Read(name);
  } catch (const StorageError&) {
    storage.Rename(name, aside);
  }
  if (text) storage.Write(aside, *text);
}

void RemoveDraftsOfSave(Storage& storage, std::string_view name) {
  storage.RemoveDrafts(name);
  for (int number = 1; number <= MostCopiesAside; ++number) {
    storage.RemoveDrafts(CopyAsideName(name, number));
  }
}

}  // namespace kit
