// Storage that lives in memory, and can be made to fail.
#pragma once

#include <map>
#include <set>

#include "kit/services/storage.h"

namespace kit {

class MemoryStorage : public Storage {
 public:
  std::map<std::string, std::string, std::less<>> Files;
  bool FailsToRead = false;
  bool FailsToWrite = false;             // and to change anything else
  std::size_t Room = std::string::npos;  // the most that one write may hold; renames need none
  int WriteCount = 0;
  // The names at which a link stands, whose file is kept under the name. Writes keep the link, a
  // rename moves it, a copy replaces it, and a delete removes it with the file.
  std::set<std::string, std::less<>> Links;
  // The store's folder, as found at start; another once changed, as though a drive were mounted
  // over it or a link at it had come to lead elsewhere.
  std::uint64_t Disk = StartingFolder;
  std::uint64_t Folder = StartingFolder;

  using Storage::Read;
  using Storage::Write;
  Spot Look(std::string_view name) const override;
  std::optional<std::string> Read(const Spot& looked) const override;
  Place Write(const Spot& looked, std::string_view bytes) override;
  void WriteCopy(std::string_view name, std::string_view bytes, const Spot&) override;
  void Rename(std::string_view from, std::string_view to) override;
  void Delete(std::string_view name) override;
  bool Exists(std::string_view name) const override;
  bool IsLink(std::string_view name) const override { return Links.contains(name); }
  bool IsKeptElsewhere(std::string_view name) const override { return IsLink(name); }
  bool DirectoryExists(std::string_view directory) const override;
  void CreateDirectory(std::string_view directory) override;
  std::vector<std::string> List(std::string_view directory) const override;

 private:
  static constexpr std::uint64_t StartingFolder = 1;

  void RequireWritable(std::string_view name) const;

  std::set<std::string, std::less<>> directories_;
};

}  // namespace kit
