/*
 * Keeps files in a map from full name to bytes, with links and explicitly created directories as
 * sets of names beside it. Look describes what stands at a name, and Read and Write act on that
 * description. Methods that change something check FailsToWrite first, so a refused change leaves
 * everything as it was.
 */
#include "kit/headless/memory_storage.h"

#include <algorithm>
#include <filesystem>

namespace kit {

Spot MemoryStorage::Look(std::string_view name) const {
  Spot spot{.End = std::string(name),
            .Where = Place{Disk, Folder, std::string(name)},
            .IsStoresFolder = Disk == StartingFolder && Folder == StartingFolder};
  if (DirectoryExists(name)) {
    spot.What = Spot::Found::NotAFile;
    spot.Why = std::string(name) + " is a directory";
  } else if (Files.contains(name)) {
    spot.What = Spot::Found::File;
  }
  return spot;
}

std::optional<std::string> MemoryStorage::Read(const Spot& looked) const {
  if (looked.What == Spot::Found::NotAFile) throw NotAFileError(looked.Why);
  // The file is looked up again, so one deleted since the look gives nothing. A missing file gives
  // nothing even while FailsToRead is set.
  const auto found = Files.find(looked.End);
  if (found == Files.end()) return std::nullopt;
  if (FailsToRead) throw StorageError("cannot read " + looked.End);
  return found->second;
}

Place MemoryStorage::Write(const Spot& looked, std::string_view bytes) {
  RequireWritable(looked.End);
  if (looked.What == Spot::Found::NotAFile) throw NotAFileError(looked.Why);
  if (bytes.size() > Room) throw StorageError("no room for " + looked.End);
  Files[looked.End] = bytes;
  ++WriteCount;
  // The place is where the store is now, which differs from the looked-up one if Disk or Folder
  // has changed in between.
  return Place{Disk, Folder, looked.End};
}

void MemoryStorage::WriteCopy(std::string_view name, std::string_view bytes, const Spot&) {
  Write(name, bytes);
  // Comes after the write, so that a write that throws leaves the link standing.
  Links.erase(std::string(name));
}

void MemoryStorage::Rename(std::string_view from, std::string_view to) {
  RequireWritable(from);
  if (DirectoryExists(to)) throw NotAFileError(std::string(to) + " is a directory");
  if (DirectoryExists(from)) {  // with all that it holds
    // Renaming "a" takes along "a" itself and "a/x", but not "ab/x".
    const auto IsMoved = [&](const std::string& name) {
      return name.starts_with(from) && (name.size() == from.size() || name[from.size()] == '/');
    };
    const auto Moved = [&](const std::string& name) {
      return std::string(to).append(name.substr(from.size()));
    };
    for (auto file = Files.begin(); file != Files.end();) {
      if (!IsMoved(file->first)) {
        ++file;
        continue;
      }
      // Inserting into a map leaves its iterators valid, so the loop can go on from the erased
      // file.
      Files[Moved(file->first)] = std::move(file->second);
      file = Files.erase(file);
    }
    // A copy, because the loop erases from and inserts into the set itself.
    const auto folders = directories_;
    for (const std::string& folder : folders) {
      if (!IsMoved(folder)) continue;
      directories_.erase(folder);
      directories_.insert(Moved(folder));
    }
    return;
  }
  auto file = Files.extract(std::string(from));
  if (!file) throw StorageError("cannot find " + std::string(from));
  Files[std::string(to)] = std::move(file.mapped());
  // The target's own link goes first; then the source's link, if it had one, takes its place.
  Links.erase(std::string(to));
  if (Links.erase(std::string(from)) != 0) Links.emplace(to);
}

void MemoryStorage::Delete(std::string_view name) {
  RequireWritable(name);
  Files.erase(std::string(name));
  Links.erase(std::string(name));
}

bool MemoryStorage::Exists(std::string_view name) const {
  return Files.contains(name) || DirectoryExists(name);
}

bool MemoryStorage::DirectoryExists(std::string_view directory) const {
  // The empty name is the root, which exists once it holds anything. Other directories exist if
  // they were created or if a file's name implies them: "a/b" makes "a" exist until that file is
  // gone.
  if (directory.empty()) return !Files.empty() || !directories_.empty();
  const std::string inside = std::string(directory) + "/";
  return directories_.contains(directory) || std::ranges::any_of(Files, [&](const auto& file) {
           return file.first.starts_with(inside);
         });
}

void MemoryStorage::CreateDirectory(std::string_view directory) {
  RequireWritable(directory);
  directories_.emplace(directory);
}

std::vector<std::string> MemoryStorage::List(std::string_view directory) const {
  std::vector<std::string> names;
  for (const auto& [name, bytes] : Files) {
    const std::filesystem::path path(name);
    // Only files directly inside count: "a/x" is listed in "a" as "x", while "a/b/x" is not. For
    // the root, both the parent path and the directory are empty.
    if (path.parent_path() == directory && !IsLink(name)) names.push_back(path.filename());
  }
  return names;
}

void MemoryStorage::RequireWritable(std::string_view name) const {
  if (FailsToWrite) throw StorageError("cannot change " + std::string(name));
}

}  // namespace kit
