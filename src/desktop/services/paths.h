// What the folder store does with a path on disk besides writing it: following the links that
// stand at it, renaming over it, and syncing the folder that holds it.
#pragma once

#include <filesystem>

#include "desktop/prelude.h"

namespace desktop {

// The file that a link, or a chain of links, at the path leads to; the path itself if no link
// stands there. The file it names need not exist; a loop of links leads to none, NotAFileError.
std::filesystem::path FollowLinks(const std::filesystem::path& path);

// Renames over what stands at the other name, throwing NotAFileError if a folder there is in the
// way.
void PlaceOver(const std::filesystem::path& from, const std::filesystem::path& to);

// Syncs the folder that holds what has just been created, renamed or replaced there, so that the
// change outlasts a power cut. The change is made either way, so a failure here is only logged.
void SyncFolderOf(const std::filesystem::path& changed);

}  // namespace desktop
