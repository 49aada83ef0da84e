// Storage in a folder on disk, which is created when something is first written. Each write
// replaces its file whole, as drafts.h tells.
#pragma once

#include <sys/types.h>

#include <filesystem>
#include <memory>
#include <set>
#include <utility>

#include "desktop/prelude.h"
#include "kit/services/storage.h"

namespace desktop {

class FileStorage final : public Storage {
 public:
  // A store whose folder is the game's own folder of all its stores.
  explicit FileStorage(std::filesystem::path root);
  // A store within the game's own folder, which is that of `games`, and whose folders it shares:
  // what one store made, another may save in.
  FileStorage(std::filesystem::path root, const FileStorage& games);

  const std::filesystem::path& Root() const { return root_; }

  // Where a link on the way to the name, or to the store's folder for an empty name, leads to a
  // folder that is not there, such as a drive not mounted: why every save there is refused until
  // it is. Nothing otherwise.
  std::optional<std::string> LinkLeadingNowhere(std::string_view name) const;

  using Storage::Read;
  using Storage::Write;
  Spot Look(std::string_view name) const override;
  std::optional<std::string> Read(const Spot& looked) const override;
  Place Write(const Spot& looked, std::string_view bytes) override;
  void WriteCopy(std::string_view name, std::string_view bytes, const Spot& copied) override;
  void Rename(std::string_view from, std::string_view to) override;
  void Delete(std::string_view name) override;
  bool Exists(std::string_view name) const override;
  bool IsLink(std::string_view name) const override;
  bool IsKeptElsewhere(std::string_view name) const override;
  bool DirectoryExists(std::string_view directory) const override;
  void CreateDirectory(std::string_view directory) override;
  std::vector<std::string> List(std::string_view directory) const override;

 private:
  // Folders by their disk and their number on it: those of the stores found at start, with the one
  // that the game's own folder is made in, and every folder that a store has made since.
  using Folders = std::set<std::pair<dev_t, ino_t>>;

  std::filesystem::path PathOf(std::string_view name) const;
  bool NoteFolder(const std::filesystem::path& folder);
  void LookAtFolder(const std::filesystem::path& name, Spot& spot) const;
  void CreateDirectories(const std::filesystem::path& path);

  std::filesystem::path root_;
  std::filesystem::path games_;
  std::shared_ptr<Folders> folders_;
};

}  // namespace desktop
