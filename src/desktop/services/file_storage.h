// Storage in a folder on disk, which is created when something is first written. Each write
// replaces its file whole, as drafts.h tells.
#pragma once

#include <filesystem>

#include "desktop/prelude.h"
#include "kit/services/storage.h"

namespace desktop {

class FileStorage final : public Storage {
 public:
  // The store's folder lies within the game's own, the folder of all its stores, which is the
  // store's folder unless it is given.
  explicit FileStorage(std::filesystem::path root, std::filesystem::path games = {})
      : root_(std::move(root)), games_(games.empty() ? root_ : std::move(games)) {}

  const std::filesystem::path& Root() const { return root_; }

  // Where a link on the way to the name, or to the store's folder for an empty name, leads to a
  // folder that is not there, such as a drive not mounted: why every save there is refused until
  // it is. Nothing otherwise.
  std::optional<std::string> LinkLeadingNowhere(std::string_view name) const;

  std::optional<std::string> Read(std::string_view name) const override;
  void Write(std::string_view name, std::string_view bytes) override;
  void WriteCopy(std::string_view name, std::string_view bytes, std::string_view copied) override;
  void Rename(std::string_view from, std::string_view to) override;
  void Delete(std::string_view name) override;
  bool Exists(std::string_view name) const override;
  bool IsLink(std::string_view name) const override;
  bool IsKeptElsewhere(std::string_view name) const override;
  std::optional<Place> PlaceOf(std::string_view name) const override;
  bool DirectoryExists(std::string_view directory) const override;
  void CreateDirectory(std::string_view directory) override;
  std::vector<std::string> List(std::string_view directory) const override;

 private:
  std::filesystem::path PathOf(std::string_view name) const;

  std::filesystem::path root_;
  std::filesystem::path games_;
};

}  // namespace desktop
