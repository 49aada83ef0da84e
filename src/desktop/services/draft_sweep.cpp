#include "desktop/services/draft_sweep.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>

#include <cerrno>
#include <set>
#include <utility>
#include <vector>

#include "desktop/file_descriptor.h"
#include "desktop/services/drafts.h"
#include "desktop/services/paths.h"
#include "desktop/services/storage_errors.h"
#include "kit/core/log.h"

namespace desktop {
namespace {

namespace fs = std::filesystem;

// The game's folders go two deep below its data folder. A link to a folder may lead anywhere, even
// to the home folder, whose depths hold no drafts of the game's.
constexpr int MostFolderDepth = 2;

bool IsUntouchedFor(const FileDescriptor& file, std::chrono::seconds age) {
  struct stat status = {};
  if (fstat(file.Number(), &status) != 0) return false;
  const auto touched = std::chrono::system_clock::from_time_t(status.st_mtim.tv_sec);
  return std::chrono::system_clock::now() - touched > age;
}

// Removes the draft unless its writer still holds it, or, where there are no locks, it may still be
// being written. Reading is enough to take the lock, and lets a draft that cannot be written go
// too.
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
  // Every draft there and in the folders below, through links too, and beside the files that links
  // there lead to.
  void Folder(const fs::path& folder, int depth = 0) {
    struct stat status = {};
    if (depth > MostFolderDepth) return;
    if (stat(folder.c_str(), &status) != 0 || !S_ISDIR(status.st_mode)) return;
    if (!visited_.emplace(status.st_dev, status.st_ino).second) return;  // a loop of mounts
    // What a folder holds that can be listed but not searched can be neither told apart nor
    // removed, and would go unnamed.
    if (access(folder.c_str(), X_OK) != 0) {
      return failures_.Add(
          StorageError(folder.string() + ": " + std::generic_category().message(errno)));
    }
    for (const fs::path& entry : Entries(folder)) {
      std::error_code error;
      const fs::file_status own = fs::symlink_status(entry, error);
      if (fs::is_regular_file(own) && FileOfDraft(entry.filename().native())) {
        Remove(entry);
      } else if (fs::is_directory(fs::status(entry, error))) {
        Folder(entry, depth + 1);
      } else if (fs::is_symlink(own)) {
        DraftsOf(entry);
      }
    }
  }

 private:
  // A file kept elsewhere is saved through its link, with its drafts beside it, among files that
  // are not the game's: only that file's own drafts go.
  void DraftsOf(const fs::path& link) {
    try {
      const fs::path file = FollowLinks(link);
      std::error_code error;
      if (!fs::is_directory(file.parent_path(), error)) return;  // such as a drive not mounted
      for (const fs::path& entry : Entries(file.parent_path())) {
        std::error_code error;
        if (FileOfDraft(entry.filename().native()) == file.filename().native() &&
            fs::is_regular_file(fs::symlink_status(entry, error))) {
          Remove(entry);
        }
      }
    } catch (const StorageError&) {
      // A loop of links: there is no file, and so no draft of one.
    }
  }

  std::vector<fs::path> Entries(const fs::path& folder) {
    std::vector<fs::path> entries;
    std::error_code error;
    for (fs::directory_iterator entry(folder, error), end; !error && entry != end;
         entry.increment(error)) {
      entries.push_back(entry->path());
    }
    if (error) failures_.Add(StorageError(folder.string() + ": " + error.message()));
    return entries;
  }

  void Remove(const fs::path& draft) {
    try {
      RemoveIfAbandoned(draft);
    } catch (const StorageError& error) {
      failures_.Add(error);
    }
  }

  std::set<std::pair<dev_t, ino_t>> visited_;
  SweepFailures failures_;
};

}  // namespace

void RemoveAbandonedDrafts(const fs::path& folder) { Sweep().Folder(folder); }

}  // namespace desktop
