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
  std::uint64_t Disk = 1;    // as though another were mounted over the store's folder, once changed
  std::uint64_t Folder = 1;  // as though a link at the folder had come to lead to another

  std::optional<std::string> Read(std::string_view name) const override;
  void Write(std::string_view name, std::string_view bytes) override;
  void WriteCopy(std::string_view name, std::string_view bytes, std::string_view) override;
  void Rename(std::string_view from, std::string_view to) override;
  void Delete(std::string_view name) override;
  bool Exists(std::string_view name) const override;
  bool IsLink(std::string_view name) const override { return Links.contains(name); }
  bool IsKeptElsewhere(std::string_view name) const override { return IsLink(name); }
  std::optional<Place> PlaceOf(std::string_view name) const override {
    return Place{Disk, Folder, std::string(name)};
  }
  bool DirectoryExists(std::string_view directory) const override;
  void CreateDirectory(std::string_view directory) override;
  std::vector<std::string> List(std::string_view directory) const override;

 private:
  void RequireWritable(std::string_view name) const;

  std::set<std::string, std::less<>> directories_;
};

}  // namespace kit
