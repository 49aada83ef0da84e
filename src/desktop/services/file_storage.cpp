#include "desktop/services/file_storage.h"

#include <fcntl.h>
#include <sys/stat.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <optional>

#include "desktop/file_descriptor.h"
#include "desktop/services/drafts.h"
#include "desktop/services/paths.h"
#include "desktop/services/storage_errors.h"

namespace desktop {
namespace {

namespace fs = std::filesystem;

// Each folder made is synced into the one above it.
void CreateDirectories(const fs::path& path) {
  const std::vector<fs::path> missing = MissingFolders(path);
  if (missing.empty()) return;
  std::error_code error;
  fs::create_directories(path, error);
  Check(path, error);
  for (const fs::path& folder : missing) SyncFolderOf(folder, "made");
}

// The file that the new one takes after, if one stands there.
std::optional<struct stat> FileAt(const fs::path& model) {
  struct stat entry = {};
  if (stat(model.c_str(), &entry) == 0) {
    return S_ISREG(entry.st_mode) ? std::optional(entry) : std::nullopt;
  }
  if (errno != ENOENT) Fail(model, errno);
  return std::nullopt;
}

}  // namespace

fs::path FileStorage::PathOf(std::string_view name) const {
  const fs::path path = fs::path(name).lexically_normal();
  if (path.is_absolute() || (!path.empty() && *path.begin() == "..")) {
    throw StorageError(std::string(name) + ": lies outside " + root_.string());
  }
  return root_ / path;
}

// Whatever stands at the name that is not a file, or a link to one, is never opened: a pipe would
// make the read wait, and a device may never end.
std::optional<std::string> FileStorage::Read(std::string_view name) const {
  const fs::path path = PathOf(name);
  struct stat entry = {};
  if (stat(path.c_str(), &entry) != 0) {
    if (errno == ENOENT) return std::nullopt;  // nothing there, or a link that leads nowhere yet
    // A loop of links, or a link through a file, leads to no file.
    const int failure = errno;
    if (failure == ELOOP || (failure == ENOTDIR && lstat(path.c_str(), &entry) == 0)) {
      throw NotAFileError(path.string() + " is not a file");
    }
    Check(path, {failure, std::generic_category()});
  }
  if (!S_ISREG(entry.st_mode)) throw NotAFileError(path.string() + " is not a file");
  const FileDescriptor file(open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK));
  if (!file.IsOpen() || fstat(file.Number(), &entry) != 0) Fail(path, errno);
  if (!S_ISREG(entry.st_mode)) throw NotAFileError(path.string() + " is not a file");

  std::string bytes;
  std::array<char, 4096> piece;
  while (const ssize_t count = read(file.Number(), piece.data(), piece.size())) {
    if (count < 0 && errno == EINTR) continue;
    if (count < 0) Fail(path, errno);
    bytes.append(piece.data(), count);
  }
  return bytes;
}

// A save kept elsewhere, with a link to it at its name, is replaced where it is kept. Nothing is
// replaced that is not a file, lest the write take a folder's place or replace a device outside,
// and nothing is made where a link leads to a folder that is not there, which may be a drive not
// mounted yet.
void FileStorage::Write(std::string_view name, std::string_view bytes) {
  const fs::path path = PathOf(name);
  CreateDirectories(path.parent_path());
  const LinkEnd file = EndOfLinks(path);
  // A link through a file leads nowhere that a file could be.
  if (file.Status ? !S_ISREG(file.Status->st_mode) : file.Missing == ENOTDIR) {
    throw NotAFileError(file.Path == path ? path.string() + " is not a file"
                                          : path.string() + " leads to " + file.Path.string() +
                                                ", which is not a file");
  }
  if (const auto notThere = FolderNotThere(path, file.Path)) throw StorageError(*notThere);
  ReplaceWhole(file.Path, bytes, file.Status);
}

void FileStorage::WriteCopy(std::string_view name, std::string_view bytes,
                            std::string_view copied) {
  const fs::path path = PathOf(name);
  CreateDirectories(path.parent_path());
  ReplaceWhole(path, bytes, FileAt(PathOf(copied)));
}

void FileStorage::Rename(std::string_view from, std::string_view to) {
  const fs::path source = PathOf(from);
  const fs::path destination = PathOf(to);
  // No folder can be renamed over a file, so the file goes first. A folder there, though empty,
  // which the system would let a folder replace, may be the player's, and stays.
  struct stat entry = {};
  const bool isTaken = lstat(destination.c_str(), &entry) == 0;
  if (isTaken && S_ISDIR(entry.st_mode)) throw NotAFileError(destination.string() + " is a folder");
  if (isTaken && lstat(source.c_str(), &entry) == 0 && S_ISDIR(entry.st_mode)) {
    if (unlink(destination.c_str()) != 0) Fail(destination, errno);
  }
  PlaceOver(source, destination);
  SyncFolderOf(destination, "moved");
}

void FileStorage::Delete(std::string_view name) {
  std::error_code error;
  fs::remove(PathOf(name), error);
  Check(PathOf(name), error);
}

std::optional<std::string> FileStorage::LinkLeadingNowhere(std::string_view name) const {
  // A trailing separator would have the system follow a link at the folder itself.
  const fs::path path = name.empty() ? root_ : PathOf(name);
  try {
    MissingFolders(name.empty() ? path : path.parent_path());
  } catch (const StorageError& error) {
    return error.what();
  }
  // What is not a file, a loop of links among it, is damage, which the read at start names.
  try {
    return FolderNotThere(path, EndOfLinks(path).Path);
  } catch (const StorageError&) {
    return std::nullopt;
  }
}

bool FileStorage::Exists(std::string_view name) const {
  struct stat entry = {};
  return lstat(PathOf(name).c_str(), &entry) == 0;
}

std::optional<Place> FileStorage::PlaceOf(std::string_view name) const {
  try {
    const LinkEnd file = EndOfLinks(PathOf(name));
    struct stat folder = {};
    if (stat(file.Path.parent_path().c_str(), &folder) == 0) {
      return Place{folder.st_dev, folder.st_ino, file.Path.filename(),
                   file.Status ? file.Status->st_ino : 0};
    }
  } catch (const StorageError&) {
  }
  return std::nullopt;
}

bool FileStorage::IsKeptElsewhere(std::string_view name) const {
  for (fs::path path = PathOf(name);; path = path.parent_path()) {
    struct stat entry = {};
    if (lstat(path.c_str(), &entry) == 0 && S_ISLNK(entry.st_mode)) return true;
    if (path == games_ || path == path.parent_path()) return false;
  }
}

bool FileStorage::IsLink(std::string_view name) const {
  struct stat entry = {};
  return lstat(PathOf(name).c_str(), &entry) == 0 && S_ISLNK(entry.st_mode);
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
      // Not what a link leads to, which the player set up and no delete may undo.
      std::error_code ignored;
      if (entry.symlink_status(ignored).type() == fs::file_type::regular) {
        names.push_back(entry.path().filename());
      }
    }
  } catch (const fs::filesystem_error& error) {
    Check(PathOf(directory), error.code());
  }
  std::ranges::sort(names);
  return names;
}

}  // namespace desktop
