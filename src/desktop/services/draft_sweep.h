// Clears away the drafts that crashes left of the game's saves, once at start, and only those: a
// draft that a writer still holds, or that might still be being written, stays, as does every file
// that the game does not save.
#pragma once

#include <chrono>
#include <filesystem>
#include <vector>

#include "desktop/prelude.h"
#include "kit/services/saved_files.h"

namespace desktop {

// Where locks are not to be had, an unlocked draft untouched for this long is a crash's: a save
// takes well under a second.
inline constexpr std::chrono::minutes AbandonedDraftAge{10};

// A store's folder on disk, and what the game saves in it.
struct SavesOnDisk {
  std::filesystem::path Store;
  std::vector<SavedFiles> Files;
};

// Removes the drafts of the saved files and of their copies kept aside, in the folders where they
// are saved, named as the game writes them or as earlier versions did. Beside the file that a link
// at a saved file's name leads to, if that is a file or nothing yet, where a save through the link
// writes its drafts among the player's own files, only those named as the game writes them go. No
// other folder is entered, and what any link in those folders leads to stays. Every draft that
// cannot be removed, and every folder that cannot be looked into, is logged.
void RemoveAbandonedDrafts(const std::vector<SavesOnDisk>& stores);

}  // namespace desktop
