#include "desktop/services/drafts.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>

#include <array>
#include <cerrno>
#include <charconv>
#include <cstdio>
#include <optional>
#include <random>
#include <set>
#include <utility>

#include "desktop/file_descriptor.h"
#include "kit/core/log.h"

namespace desktop {
namespace {

namespace fs = std::filesystem;

constexpr std::string_view DraftMark = ".new";
constexpr std::size_t TokenDigits = 16;
constexpr int MostLinksFollowed = 40;  // as many as the system itself follows in a path
// The game's folders go two deep below its data folder. A link to a folder may lead anywhere, even
// to the home folder, whose depths hold no drafts of the game's.
constexpr int MostFolderDepth = 2;

std::string NewDraftName(const fs::path& file) {
  static std::mt19937_64 random{std::random_device{}()};
  std::array<char, TokenDigits + 1> token{};
  std::snprintf(token.data(), token.size(), "%016llx", static_cast<unsigned long long>(random()));
  return file.string() + std::string(DraftMark) + std::to_string(getpid()) + "." + token.data();
}

bool IsNumber(std::string_view text) {
  unsigned long value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  return error == std::errc{} && end == text.data() + text.size() && value > 0 &&
         std::to_string(value) == text;
}

bool IsToken(std::string_view text) {
  return text.size() == TokenDigits &&
         text.find_first_not_of("0123456789abcdef") == std::string_view::npos;
}

// The file whose draft that is, if it is one: <file>.new<process>.<token>, or <file>.new<process>
// as earlier versions named them.
std::optional<std::string_view> FileOfDraft(std::string_view name) {
  const std::size_t mark = name.rfind(DraftMark);
  if (mark == 0 || mark == name.npos) return std::nullopt;
  const std::string_view rest = name.substr(mark + DraftMark.size());
  const std::size_t dot = rest.find('.');
  const bool isDraft =
      IsNumber(rest.substr(0, dot)) && (dot == rest.npos || IsToken(rest.substr(dot + 1)));
  return isDraft ? std::optional(name.substr(0, mark)) : std::nullopt;
}

// Whether the open file is still the one at the path: a sweep may have removed it meanwhile.
bool IsStillAt(const FileDescriptor& file, const fs::path& path) {
  struct stat opened = {};
  struct stat named = {};
  return fstat(file.Number(), &opened) == 0 && lstat(path.c_str(), &named) == 0 &&
         opened.st_dev == named.st_dev && opened.st_ino == named.st_ino;
}

// Where locks are not to be had, as on some network disks, drafts go unguarded.
bool LocksAreMissing() { return errno == ENOLCK || errno == EOPNOTSUPP || errno == ENOSYS; }

// The only other holder of a new draft is a sweep that opened it before its writer took the lock.
void WaitForLock(const FileDescriptor& file, const fs::path& path) {
  while (flock(file.Number(), LOCK_EX) != 0) {
    if (LocksAreMissing()) return;
    Require(path, errno == EINTR);
  }
}

// A new file, so that nothing already standing at its name is ever opened, followed or written.
FileDescriptor CreateDraft(const fs::path& file, fs::path& draft) {
  for (;;) {
    draft = NewDraftName(file);
    FileDescriptor created(
        open(draft.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666));
    if (!created.IsOpen() && errno == EEXIST) continue;
    Require(draft, created.IsOpen());
    try {
      WaitForLock(created, draft);
    } catch (const StorageError&) {
      unlink(draft.c_str());
      throw;
    }
    if (IsStillAt(created, draft)) return created;
  }
}

void WriteAll(const FileDescriptor& file, const fs::path& path, std::string_view bytes) {
  while (!bytes.empty()) {
    const ssize_t written = write(file.Number(), bytes.data(), bytes.size());
    if (written < 0 && errno == EINTR) continue;
    Require(path, written >= 0);
    bytes.remove_prefix(written);
  }
  Require(path, fsync(file.Number()) == 0);
}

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
  Require(draft, file.IsOpen());
  if (flock(file.Number(), LOCK_EX | LOCK_NB) != 0) {
    if (!LocksAreMissing()) return Require(draft, errno == EWOULDBLOCK);
    if (!IsUntouchedFor(file, AbandonedDraftAge)) return;
  }
  if (IsStillAt(file, draft)) Require(draft, unlink(draft.c_str()) == 0 || errno == ENOENT);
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

void Check(const fs::path& path, std::error_code error) {
  if (error) throw StorageError(path.string() + ": " + error.message());
}

void Require(const fs::path& path, bool succeeded) {
  if (!succeeded) Check(path, {errno, std::generic_category()});
}

void PlaceOver(const fs::path& from, const fs::path& to) {
  if (rename(from.c_str(), to.c_str()) == 0) return;
  if (errno == EISDIR || errno == ENOTEMPTY || errno == EEXIST) {
    throw NotAFileError(to.string() + " is a folder");
  }
  Check(to, {errno, std::generic_category()});
}

void ReplaceWhole(const fs::path& file, std::string_view bytes) {
  fs::path draft;
  {
    const FileDescriptor written = CreateDraft(file, draft);
    try {
      WriteAll(written, draft, bytes);
      PlaceOver(draft, file);
    } catch (const StorageError&) {
      unlink(draft.c_str());  // still holding it, so that it is surely this write's own
      throw;
    }
  }
  SyncFolderOf(file);
}

void SyncFolderOf(const fs::path& changed) {
  const fs::path folder = changed.parent_path();
  const FileDescriptor opened(open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
  // Some file systems cannot sync a folder, and say so with EINVAL.
  if (opened.IsOpen() && (fsync(opened.Number()) == 0 || errno == EINVAL)) return;
  const std::string reason = std::generic_category().message(errno);
  Log(LogLevel::Warning, changed.string() + " is saved, but may not outlast a power cut: " +
                             folder.string() + ": " + reason);
}

fs::path FollowLinks(const fs::path& path) {
  fs::path file = path;
  for (int followed = 0;; ++followed) {
    struct stat entry = {};
    if (lstat(file.c_str(), &entry) != 0 || !S_ISLNK(entry.st_mode)) return file;
    if (followed == MostLinksFollowed) Check(path, {ELOOP, std::generic_category()});
    std::error_code error;
    const fs::path target = fs::read_symlink(file, error);
    Check(file, error);
    file = target.is_absolute() ? target : file.parent_path() / target;
  }
}

void RemoveAbandonedDrafts(const fs::path& folder) { Sweep().Folder(folder); }

}  // namespace desktop
