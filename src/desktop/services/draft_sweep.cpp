#include "desktop/services/draft_sweep.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>

#include <algorithm>
#include <cerrno>
#include <deque>
#include <functional>
#include <map>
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

// What tells one file or folder from another, whatever its name or the links to it.
using Identity = std::pair<dev_t, ino_t>;

Identity IdentityOf(const struct stat& status) { return {status.st_dev, status.st_ino}; }

// Removes the draft unless its writer still holds it, or, where there are no locks, it may still be
// being written, or another file has taken its name since it was listed. It is opened for writing,
// since on a network disk an exclusive lock needs that; one that may only be read is opened for
// reading, which takes the lock on a local disk.
void RemoveIfAbandoned(const fs::path& draft, Identity listed) {
  FileDescriptor file(open(draft.c_str(), O_RDWR | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK));
  if (!file.IsOpen() && errno == EACCES) {
    file = FileDescriptor(open(draft.c_str(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK));
  }
  if (!file.IsOpen() && errno == ENOENT) return;  // renamed or removed meanwhile
  if (!file.IsOpen()) Fail(draft, errno);
  struct stat opened = {};
  if (fstat(file.Number(), &opened) != 0) Fail(draft, errno);
  if (IdentityOf(opened) != listed) return;
  if (flock(file.Number(), LOCK_EX | LOCK_NB) != 0) {
    if (!LocksAreMissing(errno)) {
      if (errno == EWOULDBLOCK) return;
      Fail(draft, errno);
    }
    const auto touched = std::chrono::system_clock::from_time_t(opened.st_mtim.tv_sec);
    if (std::chrono::system_clock::now() - touched <= AbandonedDraftAge) return;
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

// Names each draft that a sweep could not clear away, and each folder that it could not look into,
// up to a few, and counts the rest.
class SweepFailures {
 public:
  static constexpr int MostNamed = 10;

  void AddDraft(const StorageError& error) { Add("could not clear away a crash's draft: ", error); }
  void AddFolder(const StorageError& error) {
    Add("could not look into a folder for crashes' drafts: ", error);
  }
  // Where a link at a saved name cannot be followed, the folder of the file that a save through it
  // writes cannot be found.
  void AddLink(const StorageError& error) {
    Add("could not look into the folder of what a link leads to: ", error);
  }

  ~SweepFailures() {
    if (count_ > MostNamed) {
      Log(LogLevel::Warning, "could not clear away or look into " +
                                 std::to_string(count_ - MostNamed) +
                                 " more drafts of crashes or folders where they may be");
    }
  }

 private:
  void Add(const std::string& what, const StorageError& error) {
    if (++count_ <= MostNamed) Log(LogLevel::Warning, what + error.what());
  }

  int count_ = 0;
};

// What a folder held when it was listed: each entry's path, and what stood there, unfollowed.
struct Entry {
  fs::path Path;
  struct stat Own;
};

// A folder that the sweep looks into, listed once whatever it is looked into for.
struct Folder {
  fs::path Path;
  // The saves kept there, whose drafts of either name go, and those of their copies.
  std::vector<const SavedFiles*> Saves;
  // The files there that links at saved names lead to, of which only the drafts that the game
  // writes go: the folder is the player's, and older versions wrote none there.
  std::set<std::string, std::less<>> Beside;
  std::vector<Entry> Entries;
};

class Sweep {
 public:
  // Every folder of the game's saves is known before any is listed, so that one that a link leads
  // to is listed once all the same.
  explicit Sweep(const std::vector<SavesOnDisk>& stores) {
    for (const SavesOnDisk& store : stores) {
      for (const SavedFiles& saved : store.Files) {
        if (Folder* folder =
                FolderAt(saved.Folder.empty() ? store.Store : store.Store / saved.Folder)) {
          folder->Saves.push_back(&saved);
        }
      }
    }
  }

  // All that is removed is first gathered, and what every link leads to with it, so that what a
  // link in a folder listed later leads to stays all the same.
  void Run() {
    for (std::size_t at = 0; at < folders_.size(); ++at) List(folders_[at]);
    for (const Folder& folder : folders_) {
      for (const Entry& entry : folder.Entries) {
        if (IsDraft(folder, entry)) Remove(entry);
      }
    }
  }

 private:
  // The folder there, once however many paths lead to it, or nothing where there is none, as on a
  // drive not mounted, where nothing can have been saved. One that cannot be reached is named.
  Folder* FolderAt(const fs::path& path) {
    struct stat status = {};
    if (stat(path.c_str(), &status) != 0) {
      if (errno != ENOENT && errno != ENOTDIR) {
        failures_.AddFolder(ErrorAt(path, {errno, std::generic_category()}));
      }
      return nullptr;
    }
    if (!S_ISDIR(status.st_mode)) return nullptr;
    const auto [known, isNew] = byIdentity_.try_emplace(IdentityOf(status), folders_.size());
    if (isNew) folders_.push_back({.Path = path});
    return &folders_[known->second];
  }

  // Notes what each link there leads to, and follows those at saved names to the folders of their
  // files. What a folder holds that can be listed but not searched can be neither told apart nor
  // removed, and would go unnamed: such a folder is named instead, as one that cannot be listed is.
  void List(Folder& folder) {
    if (access(folder.Path.c_str(), X_OK) != 0) {
      failures_.AddFolder(ErrorAt(folder.Path, {errno, std::generic_category()}));
      return;
    }
    std::error_code error;
    for (fs::directory_iterator entry(folder.Path, error), end; !error && entry != end;
         entry.increment(error)) {
      Entry listed{.Path = entry->path(), .Own = {}};
      if (lstat(listed.Path.c_str(), &listed.Own) != 0) continue;  // gone meanwhile
      folder.Entries.push_back(std::move(listed));
    }
    if (error) failures_.AddFolder(ErrorAt(folder.Path, error));
    for (const Entry& entry : folder.Entries) {
      if (!S_ISLNK(entry.Own.st_mode)) continue;
      const std::string name = entry.Path.filename();
      if (std::ranges::any_of(folder.Saves,
                              [&](const SavedFiles* saved) { return saved->IsSaved(name); })) {
        FollowSavedLink(entry.Path);
      } else if (struct stat status = {}; stat(entry.Path.c_str(), &status) == 0) {
        linked_.insert(IdentityOf(status));
      }
    }
  }

  // What a link at a saved name leads to is the player's. A save through it replaces that file, if
  // it is a file or nothing yet, through drafts beside it that are named after it, among files that
  // are not the game's; what is neither is never saved, and has no drafts beside it.
  void FollowSavedLink(const fs::path& link) {
    LinkEnd file;
    try {
      file = EndOfLinks(link);
    } catch (const NotAFileError&) {
      return;  // a loop of links: there is no file, and so no draft of one
    } catch (const StorageError& error) {
      failures_.AddLink(error);
      return;
    }
    if (file.Status) {
      linked_.insert(IdentityOf(*file.Status));
      if (!S_ISREG(file.Status->st_mode)) return;
    } else if (file.Missing == ELOOP || file.Missing == ENOTDIR) {
      return;  // a loop of links above it, or a file: nothing can be there
    }
    if (Folder* folder = FolderAt(file.Path.parent_path())) {
      folder->Beside.insert(file.Path.filename());
    }
  }

  // Only files are drafts: whatever else is named like one is someone else's.
  static bool IsDraft(const Folder& folder, const Entry& entry) {
    if (!S_ISREG(entry.Own.st_mode)) return false;
    const std::string name = entry.Path.filename();
    const std::optional<std::string_view> saved = FileOfDraft(name, DraftNames::WrittenOrEarlier);
    if (saved && std::ranges::any_of(folder.Saves, [&](const SavedFiles* saves) {
          return IsSavedOrCopy(*saves, *saved);
        })) {
      return true;
    }
    const std::optional<std::string_view> linked = FileOfDraft(name, DraftNames::Written);
    return linked && folder.Beside.contains(*linked);
  }

  void Remove(const Entry& draft) {
    if (linked_.contains(IdentityOf(draft.Own))) return;
    try {
      RemoveIfAbandoned(draft.Path, IdentityOf(draft.Own));
    } catch (const StorageError& error) {
      failures_.AddDraft(error);
    }
  }

  std::deque<Folder> folders_;  // in the order listed; those that links lead to are added last
  std::map<Identity, std::size_t> byIdentity_;
  std::set<Identity> linked_;
  SweepFailures failures_;
};

}  // namespace

void RemoveAbandonedDrafts(const std::vector<SavesOnDisk>& stores) { Sweep(stores).Run(); }

}  // namespace desktop
