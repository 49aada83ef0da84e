#include "desktop/services/file_storage.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <charconv>
#include <cstdio>
#include <functional>
#include <optional>

#include "desktop/file_descriptor.h"

namespace desktop {
namespace {

namespace fs = std::filesystem;

void Check(const fs::path& path, std::error_code error) {
  if (error) throw StorageError(path.string() + ": " + error.message());
}

// For system calls, which leave their reason in errno.
void Require(const fs::path& path, bool succeeded) {
  if (!succeeded) Check(path, {errno, std::generic_category()});
}

// A file is written whole to its draft first, which then replaces it. Its writer holds a lock on
// the draft until then, so that a sweep at start can tell a draft that is still being written from
// one that a crash left: a process number says nothing, since a sandbox gives the same ones again.
std::string DraftName(const std::string& file, pid_t writer) {
  return file + ".new" + std::to_string(writer);
}

// The file whose draft that is, if it is one.
std::optional<std::string_view> FileOfDraft(std::string_view name) {
  const std::size_t mark = name.rfind(".new");
  if (mark == 0 || mark == name.npos) return std::nullopt;
  const std::string_view number = name.substr(mark + 4);
  pid_t writer = 0;
  const auto [end, error] = std::from_chars(number.data(), number.data() + number.size(), writer);
  const bool isDraft = error == std::errc{} && end == number.data() + number.size() && writer > 0 &&
                       std::to_string(writer) == number;
  return isDraft ? std::optional(name.substr(0, mark)) : std::nullopt;
}

// Whether the open file is still the one at the path: a sweep or another writer may have removed
// or replaced it meanwhile.
bool IsStillAt(const FileDescriptor& file, const fs::path& path) {
  struct stat opened = {};
  struct stat named = {};
  return fstat(file.Number(), &opened) == 0 && stat(path.c_str(), &named) == 0 &&
         opened.st_dev == named.st_dev && opened.st_ino == named.st_ino;
}

bool IsRegularFile(const FileDescriptor& file) {
  struct stat status = {};
  return fstat(file.Number(), &status) == 0 && S_ISREG(status.st_mode);
}

// Where locks are not to be had, as on some network disks, drafts go unguarded.
bool LocksAreMissing() { return errno == ENOLCK || errno == EOPNOTSUPP || errno == ENOSYS; }

// Waits for whoever holds the file, which is brief: a sweep, or a writer of the same number.
void WaitForLock(const FileDescriptor& file, const fs::path& path) {
  while (flock(file.Number(), LOCK_EX) != 0) {
    if (LocksAreMissing()) return;
    Require(path, errno == EINTR);
  }
}

// Clears whatever stands at a write's own draft name: a link, which would lead the write out of
// the folder, a pipe, which would hang it, an empty folder, or a file that cannot be written, once
// no writer of the same number holds it.
bool ClearAway(const fs::path& draft) {
  struct stat entry = {};
  if (lstat(draft.c_str(), &entry) != 0) return errno == ENOENT;
  if (!S_ISREG(entry.st_mode)) return std::remove(draft.c_str()) == 0 || errno == ENOENT;
  const FileDescriptor file(open(draft.c_str(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK));
  if (!file.IsOpen()) return false;
  WaitForLock(file, draft);
  return !IsStillAt(file, draft) || unlink(draft.c_str()) == 0 || errno == ENOENT;
}

FileDescriptor OpenLockedDraft(const fs::path& draft) {
  for (bool isCleared = false;;) {
    FileDescriptor file(
        open(draft.c_str(), O_WRONLY | O_CREAT | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK, 0666));
    const int failure = file.IsOpen() ? 0 : errno;
    if (!file.IsOpen() || !IsRegularFile(file)) {
      const bool mayClear = !isCleared && failure != ENOENT;
      if (!mayClear || !ClearAway(draft)) {
        if (failure == 0) throw StorageError(draft.string() + ": something else stands there");
        Check(draft, {failure, std::generic_category()});
      }
      isCleared = true;
      continue;
    }
    WaitForLock(file, draft);
    if (!IsStillAt(file, draft)) continue;
    Require(draft, ftruncate(file.Number(), 0) == 0);
    return file;
  }
}

// Removes the draft unless its writer still holds it, or there is no telling. Reading is enough to
// take the lock, and lets a draft that cannot be written go too.
void RemoveIfAbandoned(const fs::path& draft) {
  FileDescriptor file(open(draft.c_str(), O_RDWR | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK));
  if (!file.IsOpen() && errno == EACCES) {
    file = FileDescriptor(open(draft.c_str(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK));
  }
  if (!file.IsOpen() && errno == ENOENT) return;  // renamed or removed meanwhile
  Require(draft, file.IsOpen());
  if (flock(file.Number(), LOCK_EX | LOCK_NB) != 0) {
    Require(draft, errno == EWOULDBLOCK || LocksAreMissing());
    return;
  }
  if (IsStillAt(file, draft)) Require(draft, unlink(draft.c_str()) == 0 || errno == ENOENT);
}

// A rename or a new entry lasts through a power cut only once its directory is synced too.
void SyncDirectory(const fs::path& directory) {
  const FileDescriptor folder(open(directory.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
  // Some file systems cannot sync a folder, and say so with EINVAL.
  Require(directory, folder.IsOpen() && (fsync(folder.Number()) == 0 || errno == EINVAL));
}

void CreateDirectories(const fs::path& path) {
  std::vector<fs::path> created;
  std::error_code error;
  for (fs::path folder = path; !folder.empty() && !fs::exists(folder, error);
       folder = folder.parent_path()) {
    created.push_back(folder);
  }
  fs::create_directories(path, error);
  Check(path, error);
  for (const fs::path& folder : created) SyncDirectory(folder.parent_path());
}

void WriteAll(const FileDescriptor& file, const fs::path& path, std::string_view bytes) {
  while (!bytes.empty()) {
    const ssize_t written = write(file.Number(), bytes.data(), bytes.size());
    Require(path, written >= 0);
    bytes.remove_prefix(written);
  }
  Require(path, fsync(file.Number()) == 0);
}

}  // namespace

fs::path FileStorage::PathOf(std::string_view name) const {
  const fs::path path = fs::path(name).lexically_normal();
  if (path.is_absolute() || (!path.empty() && *path.begin() == "..")) {
    throw StorageError(std::string(name) + ": lies outside " + root_.string());
  }
  return root_ / path;
}

std::optional<std::string> FileStorage::Read(std::string_view name) const {
  const fs::path path = PathOf(name);
  const FileDescriptor file(open(path.c_str(), O_RDONLY | O_CLOEXEC));
  if (!file.IsOpen() && errno == ENOENT) return std::nullopt;
  Require(path, file.IsOpen());

  std::string bytes;
  std::array<char, 4096> piece;
  while (const ssize_t count = read(file.Number(), piece.data(), piece.size())) {
    Require(path, count > 0);
    bytes.append(piece.data(), count);
  }
  return bytes;
}

void FileStorage::Write(std::string_view name, std::string_view bytes) {
  const fs::path path = PathOf(name);
  const fs::path draft = DraftName(path.string(), getpid());
  CreateDirectories(path.parent_path());
  {
    const FileDescriptor file = OpenLockedDraft(draft);
    try {
      WriteAll(file, draft, bytes);
      Require(path, rename(draft.c_str(), path.c_str()) == 0);
    } catch (const StorageError&) {
      unlink(draft.c_str());  // still holding it, so that it is surely this write's own
      throw;
    }
  }
  SyncDirectory(path.parent_path());
}

void FileStorage::RemoveDrafts(std::string_view name) {
  const fs::path path = PathOf(name);
  RemoveDraftsWhere(path.parent_path(), [file = path.filename().string()](std::string_view entry) {
    return FileOfDraft(entry) == file;
  });
}

void FileStorage::RemoveDraftsIn(std::string_view directory) {
  RemoveDraftsWhere(PathOf(directory),
                    [](std::string_view entry) { return FileOfDraft(entry).has_value(); });
}

void FileStorage::RemoveDraftsWhere(const fs::path& directory,
                                    const std::function<bool(std::string_view)>& isDraft) {
  std::error_code ignored;
  if (!fs::is_directory(directory, ignored)) return;

  std::vector<fs::path> drafts;
  try {
    for (const fs::directory_entry& entry : fs::directory_iterator(directory)) {
      if (isDraft(entry.path().filename().string()) &&
          fs::is_regular_file(entry.symlink_status())) {
        drafts.push_back(entry.path());
      }
    }
  } catch (const fs::filesystem_error& error) {
    Check(directory, error.code());
  }
  // One draft that cannot be removed keeps none of the others.
  std::optional<StorageError> failure;
  for (const fs::path& draft : drafts) {
    try {
      RemoveIfAbandoned(draft);
    } catch (const StorageError& error) {
      if (!failure) failure = error;
    }
  }
  if (failure) throw *failure;
}

void FileStorage::Rename(std::string_view from, std::string_view to) {
  const fs::path source = PathOf(from);
  const fs::path destination = PathOf(to);
  Require(source, rename(source.c_str(), destination.c_str()) == 0);
  SyncDirectory(destination.parent_path());
}

void FileStorage::Delete(std::string_view name) {
  std::error_code error;
  fs::remove(PathOf(name), error);
  Check(PathOf(name), error);
}

bool FileStorage::Exists(std::string_view name) const {
  struct stat entry = {};
  return lstat(PathOf(name).c_str(), &entry) == 0;
}

bool FileStorage::DirectoryExists(std::string_view directory) const {
  std::error_code ignored;
  return fs::is_directory(PathOf(directory), ignored);
}

void FileStorage::CreateDirectory(std::string_view directory) {
  CreateDirectories(PathOf(directory));
}

std::vector<std::string> FileStorage::List(std::string_view directory) const {
  std::vector<std::string> names;
  if (!DirectoryExists(directory)) return names;
  try {
    for (const fs::directory_entry& entry : fs::directory_iterator(PathOf(directory))) {
      if (entry.is_regular_file()) names.push_back(entry.path().filename());
    }
  } catch (const fs::filesystem_error& error) {
    Check(PathOf(directory), error.code());
  }
  std::ranges::sort(names);
  return names;
}

}  // namespace desktop
