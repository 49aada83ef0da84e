// How a file on disk is replaced whole, and how what a crash in the midst of that leaves behind is
// told apart from a write that is still going on.
//
// A file is written to a draft of its own beside it, which is synced and then renamed over it,
// after which the folder is synced. Each write creates a draft that no other writer can have, named
// <file>.new<process>.<16 random hex digits>, and holds a lock on it until the rename.
#pragma once

#include <chrono>
#include <filesystem>
#include <string_view>
#include <system_error>

#include "desktop/prelude.h"
#include "kit/services/storage.h"

namespace desktop {

// Throw StorageError, naming the path, for an error, or for a system call that failed, whose reason
// is left in errno.
void Check(const std::filesystem::path& path, std::error_code error);
void Require(const std::filesystem::path& path, bool succeeded);

// Afterwards the file is the new one, whole; if this throws StorageError, it is the old one.
void ReplaceWhole(const std::filesystem::path& file, std::string_view bytes);

// Renames over what stands at the other name, throwing NotAFileError if a folder there is in the
// way.
void PlaceOver(const std::filesystem::path& from, const std::filesystem::path& to);

// Syncs the folder that holds what has just been created, renamed or replaced there, so that the
// change outlasts a power cut. The change is made either way, so a failure here is only logged.
void SyncFolderOf(const std::filesystem::path& changed);

// The file that a link, or a chain of links, at the path leads to; the path itself if no link
// stands there. The file it names need not exist.
std::filesystem::path FollowLinks(const std::filesystem::path& path);

// Where locks are not to be had, an unlocked draft untouched for this long is a crash's: a save
// takes well under a second.
inline constexpr std::chrono::minutes AbandonedDraftAge{10};

// Removes the drafts that crashes left in the folder and in the folders below it, down to the depth
// of the game's own, whether links lead there or not, and those beside the files that links there
// lead to. Every draft or folder that cannot be swept is logged.
void RemoveAbandonedDrafts(const std::filesystem::path& folder);

}  // namespace desktop
