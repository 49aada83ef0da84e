// What the folder store does with a path on disk besides writing it: following the links that
// stand at it, finding the folders missing above it, renaming over it, and syncing the folder that
// holds it.
#pragma once

#include <sys/stat.h>

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "desktop/prelude.h"

namespace desktop {

// What a path leads to once the links at it are followed.
struct LinkEnd {
  std::filesystem::path Path;         // the path itself if no link stands there
  std::optional<struct stat> Status;  // what stands there; none if nothing does
  // Why nothing does: the errno of the look that failed, such as ENOENT, ENOTDIR for a link that
  // leads through a file, or ELOOP or EACCES for a folder on the way.
  int Missing = 0;
};

// The end of the link, or chain of links, at the path, which need not exist. A loop of links leads
// nowhere that a file could be: NotAFileError.
LinkEnd EndOfLinks(const std::filesystem::path& path);

// The folders that are missing above a file, the nearest first, which the store makes. A link
// among them leads nowhere, as to a drive that is not mounted or a sync folder that is not there
// yet, and no folder is ever made where a link leads: StorageError, which says so.
std::vector<std::filesystem::path> MissingFolders(const std::filesystem::path& folder);

// Renames over what stands at the other name, throwing NotAFileError if a folder there is in the
// way.
void PlaceOver(const std::filesystem::path& from, const std::filesystem::path& to);

// Syncs the folder that holds what has just been made, renamed or replaced there, as `done` says,
// so that the change outlasts a power cut. The change is made either way, so a failure here is only
// logged.
void SyncFolderOf(const std::filesystem::path& changed, std::string_view done);

}  // namespace desktop
