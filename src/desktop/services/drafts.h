// How a file on disk is replaced whole, through a draft of its own, and what tells a draft that a
// writer still holds from one that a crash left behind.
//
// A file is written to a draft beside it, which is synced and then renamed over it, after which the
// folder is synced. Each write creates a draft that no other writer can have, named
// <file>.new<process>.<16 random hex digits>, and holds a lock on it until the rename.
#pragma once

#include <sys/stat.h>

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "desktop/file_descriptor.h"
#include "desktop/prelude.h"

namespace desktop {

// What a new file takes after: the file that it replaces, or the one that a copy is made of.
struct Model {
  mode_t Mode = 0;
  uid_t Owner = 0;
  gid_t Group = 0;
};

// Afterwards the file is the new one, whole; if this throws StorageError, naming the file, it is
// the old one. Where there is a model, the new one takes its mode, and its owner and group where
// the game may set them, as a careful editor does; otherwise it gets the usual mode of a new file.
// Its draft is never more open than that. Then the folder is synced.
void ReplaceWhole(const std::filesystem::path& file, std::string_view bytes,
                  const std::optional<Model>& model);

// A name for a new draft of the file, which no other write has.
std::string NewDraftName(const std::filesystem::path& file);

// Which names are taken for drafts: only the one that every write now gives its draft,
// <file>.new<process>.<token>, or that one and <file>.new<process>, as earlier versions named them
// in the game's own folders.
enum class DraftNames { Written, WrittenOrEarlier };

// The file whose draft that is, if it is one of those names.
std::optional<std::string_view> FileOfDraft(std::string_view name, DraftNames names);

// Whether the open file is still the one at the path: a sweep may have removed it meanwhile.
bool IsStillAt(const FileDescriptor& file, const std::filesystem::path& path);

// Whether the errno of a lock that failed says that locks are not to be had, as on some network
// disks; drafts then go unguarded.
bool LocksAreMissing(int reason);

}  // namespace desktop
