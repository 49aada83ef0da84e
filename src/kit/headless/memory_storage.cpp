#include "kit/headless/memory_storage.h"

#include <filesystem>

namespace kit {

std::optional<std::string> MemoryStorage::Read(std::string_view name) const {
  if (DirectoryExists(name)) throw NotAFileError(std::string(name) + " is a directory");
  const auto found = Files.find(name);
  if (found == Files.end()) return std::nullopt;
  if (FailsToRead) throw StorageError("cannot read " + std::string(name));
  return found->second;
}

void MemoryStorage::Write(std::string_view name, std::string_view bytes) {
  RequireWritable(name);
  if (DirectoryExists(name)) throw NotAFileError(std::string(name) + " is a directory");
  if (bytes.size() > Room) throw StorageError("no room for " + std::string(name));
  Files[std::string(name)] = bytes;
  ++WriteCount;
}

void MemoryStorage::Rename(std::string_view from, std::string_view to) {
  RequireWritable(from);
  if (DirectoryExists(to)) throw NotAFileError(std::string(to) + " is a directory");
  auto file = Files.extract(std::string(from));
  if (!file) throw StorageError("cannot find " + std::string(from));
  Files[std::string(to)] = std::move(file.mapped());
}

void MemoryStorage::Delete(std::string_view name) {
  RequireWritable(name);
  Files.erase(std::string(name));
}

bool MemoryStorage::Exists(std::string_view name) const {
  return Files.contains(name) || DirectoryExists(name);
}

bool MemoryStorage::DirectoryExists(std::string_view directory) const {
  return directories_.contains(directory) || !List(directory).empty();
}

void MemoryStorage::CreateDirectory(std::string_view directory) {
  RequireWritable(directory);
  directories_.emplace(directory);
}

std::vector<std::string> MemoryStorage::List(std::string_view directory) const {
  std::vector<std::string> names;
  for (const auto& [name, bytes] : Files) {
    const std::filesystem::path path(name);
    if (path.parent_path() == directory) names.push_back(path.filename());
  }
  return names;
}

void MemoryStorage::RequireWritable(std::string_view name) const {
  if (FailsToWrite) throw StorageError("cannot change " + std::string(name));
}

}  // namespace kit
