// Clears away the drafts that crashes left, once at start, and only those: a draft that a writer
// still holds, or that might still be being written, stays, as does every file that is not a draft.
#pragma once

#include <chrono>
#include <filesystem>

#include "desktop/prelude.h"

namespace desktop {

// Where locks are not to be had, an unlocked draft untouched for this long is a crash's: a save
// takes well under a second.
inline constexpr std::chrono::minutes AbandonedDraftAge{10};

// Removes the drafts that crashes left in the folder and in the folders below it, down to the depth
// of the game's own, whether links lead there or not, and those beside the files that links there
// lead to. Every draft or folder that cannot be swept is logged.
void RemoveAbandonedDrafts(const std::filesystem::path& folder);

}  // namespace desktop
