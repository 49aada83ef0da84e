#include "desktop/services/draft_sweep.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>

#include <cerrno>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <utility>

#include "desktop/file_descriptor.h"
#include "desktop/services/drafts.h"
#include "desktop/services/paths.h"
#include "desktop/services/storage_errors.h"
#include "kit/core/log.h"
#include "kit/services/damaged_saves.h"

namespace desktop {
namespace {

namespace fs = std::filesystem;

bool IsUntouchedFor(const FileDescriptor& file, std::chrono::seconds age) {
  struct stat status = {};
  if (fstat(file.Number(), &status) != 0) return false;
  const auto touched = std::chrono::system_clock::from_time_t(status.st_mtim.tv_sec);
  return std::chrono::system_clock::now() - touched > age;
}

// Removes the draft unless its writer still holds it, or, where there are no locks, it may still be
// being written. It is opened for writing, since on a network disk an exclusive lock needs that;
// one that may only be read is opened for reading, which takes the lock on a local disk.
void RemoveIfAbandoned(const fs::path& draft) {
  FileDescriptor file(open(draft.c_str(), O_RDWR | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK));
  if (!file.IsOpen() && errno == EACCES) {
    file = FileDescriptor(open(draft.c_str(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK));
  }
  if (!file.IsOpen() && errno == ENOENT) return;  // renamed or removed meanwhile
  if (!file.IsOpen()) Fail(draft, errno);
  if (flock(file.Number(), LOCK_EX | LOCK_NB) != 0) {
    if (!LocksAreMissing(errno)) {
      if (errno == EWOULDBLOCK) return;
      Fail(draft, errno);
    }
    if (!IsUntouchedFor(file, AbandonedDraftAge)) return;
  }
  if (IsStillAt(file, draft) && unlink(draft.c_str()) != 0 && errno != ENOENT) Fail(draft, errno);
}

// Whether a file of that name is saved there, or is one of the copies kept aside of such a file.
bool IsSavedOrCopy(const SavedFiles& saved, std::string_view name) {
  if (saved.IsSaved(name)) return true;
  for (int number = 1; number <= MostCopiesAside; ++number) {
    const std::string ending = CopyAsideName("", number);
    if (name.ends_with(ending) && saved.IsSaved(name.substr(0, name.size() - ending.size()))) {
      return true;
    }
  }
  return false;
}

// Names each draft or folder that a sweep could not clear, up to a few, and counts the rest.
class SweepFailures {
 public:
  static constexpr int MostNamed = 10;

  void Add(const StorageError& error) {
    if (++count_ <= MostNamed) {
      Log(LogLevel::Warning, std::string("could not clear away a crash's draft: ") + error.what());
    }
  }
  ~SweepFailures() {
    if (count_ > MostNamed) {
      Log(LogLevel::Warning, "could not clear away " + std::to_string(count_ - MostNamed) +
                                 " more of the drafts that crashes left");
    }
  }

 private:
  int count_ = 0;
};

class Sweep {
 public:
  // What a link in the folder leads to, or in the folder of the file that a link at a saved name
  // leads to, is the player's, however much its name looks like a draft. Noted before anything is
  // removed; whatever cannot be read here is named when the folder is swept.
  void NoteWhatLinksLeadTo(const fs::path& folder, const SavedFiles& saved, bool isBeside = false) {
    std::error_code error;
    for (fs::directory_iterator entry(folder, error), end; !error && entry != end;
         entry.increment(error)) {
      struct stat status = {};
      if (!entry->is_symlink(error) || stat(entry->path().c_str(), &status) != 0) continue;
      linked_.emplace(status.st_dev, status.st_ino);
      if (!isBeside && saved.IsSaved(entry->path().filename().native())) {
        try {
          NoteWhatLinksLeadTo(FollowLinks(entry->path()).parent_path(), saved, true);
        } catch (const StorageError&) {
        }
      }
    }
  }

  // The drafts there of the saved files and their copies, and those beside the files that links at
  // the saved files' names lead to. A link at a copy's name is never followed, as no copy follows
  // one.
  void Folder(const fs::path& folder, const SavedFiles& saved) {
    if (!IsThere(folder)) return;
    for (const fs::path& entry : Entries(folder)) {
      const std::string name = entry.filename();
      struct stat own = {};
      if (lstat(entry.c_str(), &own) != 0) continue;  // gone meanwhile
      const std::optional<std::string_view> file = FileOfDraft(name);
      if (S_ISREG(own.st_mode) && file && IsSavedOrCopy(saved, *file)) {
        Remove(entry);
      } else if (S_ISLNK(own.st_mode) && saved.IsSaved(name)) {
        DraftsBesideTheFileAt(entry);
      }
    }
  }

 private:
  // A save through a link replaces the file that it leads to, if that is a file or nothing yet,
  // through drafts beside it that are named after it, among files that are not the game's.
  void DraftsBesideTheFileAt(const fs::path& link) {
    fs::path file;
    try {
      file = FollowLinks(link);
    } catch (const StorageError&) {
      return;  // a loop of links: there is no file, and so no draft of one
    }
    struct stat status = {};
    if (lstat(file.c_str(), &status) == 0 && !S_ISREG(status.st_mode)) return;  // never saved
    if (!IsThere(file.parent_path())) return;
    for (const fs::path& entry : Entries(file.parent_path())) {
      if (FileOfDraft(entry.filename().native()) == file.filename().native() &&
          lstat(entry.c_str(), &status) == 0 && S_ISREG(status.st_mode)) {
        Remove(entry);
      }
    }
  }

  // Whether the folder is there to be swept. Where there is none, as on a drive not mounted,
  // nothing can have been saved in it; one that cannot be reached is named.
  bool IsThere(const fs::path& folder) {
    struct stat status = {};
    if (stat(folder.c_str(), &status) == 0) return S_ISDIR(status.st_mode);
    if (errno != ENOENT && errno != ENOTDIR)
      failures_.Add(ErrorAt(folder, {errno, std::generic_category()}));
    return false;
  }

  // What a folder holds that can be listed but not searched can be neither told apart nor removed,
  // and would go unnamed: such a folder is named instead, as one that cannot be listed is.
  std::vector<fs::path> Entries(const fs::path& folder) {
    std::vector<fs::path> entries;
    if (access(folder.c_str(), X_OK) != 0) {
      failures_.Add(ErrorAt(folder, {errno, std::generic_category()}));
      return entries;
    }
    std::error_code error;
    for (fs::directory_iterator entry(folder, error), end; !error && entry != end;
         entry.increment(error)) {
      entries.push_back(entry->path());
    }
    if (error) failures_.Add(ErrorAt(folder, error));
    return entries;
  }

  void Remove(const fs::path& draft) {
    struct stat status = {};
    if (lstat(draft.c_str(), &status) == 0 && linked_.contains({status.st_dev, status.st_ino})) {
      return;
    }
    try {
      RemoveIfAbandoned(draft);
    } catch (const StorageError& error) {
      failures_.Add(error);
    }
  }

  std::set<std::pair<dev_t, ino_t>> linked_;
  SweepFailures failures_;
};

}  // namespace

void RemoveAbandonedDrafts(const std::vector<SavesOnDisk>& stores) {
  Sweep sweep;
  const auto EachFolder = [&](const auto& action) {
    for (const SavesOnDisk& store : stores) {
      for (const SavedFiles& saved : store.Files) {
        action(saved.Folder.empty() ? store.Store : store.Store / saved.Folder, saved);
      }
    }
  };
  EachFolder([&](const fs::path& folder, const SavedFiles& saved) {
    sweep.NoteWhatLinksLeadTo(folder, saved);
  });
  EachFolder([&](const fs::path& folder, const SavedFiles& saved) { sweep.Folder(folder, saved); });
}

}  // namespace desktop
