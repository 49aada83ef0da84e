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
using Found = Spot::Found;

std::optional<Model> ModelOf(const Spot& spot) {
  if (spot.What != Found::File) return std::nullopt;
  return Model{.Mode = spot.Mode, .Owner = spot.Owner, .Group = spot.Group};
}

}  // namespace

FileStorage::FileStorage(fs::path root)
    : root_(std::move(root)), games_(root_), folders_(std::make_shared<Folders>()) {
  NoteFolder(root_);
  // And the folder that the game's own is made in, should that go: the nearest above that is there.
  for (fs::path above = root_.parent_path(); !NoteFolder(above) && above != above.parent_path();) {
    above = above.parent_path();
  }
}

FileStorage::FileStorage(fs::path root, const FileStorage& games)
    : root_(std::move(root)), games_(games.root_), folders_(games.folders_) {
  NoteFolder(root_);
}

fs::path FileStorage::PathOf(std::string_view name) const {
  const fs::path path = fs::path(name).lexically_normal();
  if (path.is_absolute() || (!path.empty() && *path.begin() == "..")) {
    throw StorageError(std::string(name) + ": lies outside " + root_.string());
  }
  return root_ / path;
}

// Found at start, or made since: one of the store's folders, links followed. Whether it is there.
bool FileStorage::NoteFolder(const fs::path& folder) {
  struct stat entry = {};
  if (stat(folder.c_str(), &entry) != 0) return false;
  folders_->emplace(entry.st_dev, entry.st_ino);
  return true;
}

// Each folder made is synced into the one above it, and is the store's from then on.
void FileStorage::CreateDirectories(const fs::path& path) {
  const std::vector<fs::path> missing = MissingFolders(path);
  if (missing.empty()) return;
  std::error_code error;
  fs::create_directories(path, error);
  Check(path, error);
  for (const fs::path& folder : missing) {
    NoteFolder(folder);
    SyncFolderOf(folder, "made");
  }
}

// What is not a file is named once, here, for reads and writes alike. A pipe would make a read
// wait, and a device may never end; a save would take a folder's place.
Spot FileStorage::Look(std::string_view name) const {
  const fs::path path = PathOf(name);
  Spot spot{.End = path};
  try {
    const LinkEnd end = EndOfLinks(path);
    spot.End = end.Path;
    if (end.Status && S_ISREG(end.Status->st_mode)) {
      spot.What = Found::File;
      spot.Mode = end.Status->st_mode;
      spot.Owner = end.Status->st_uid;
      spot.Group = end.Status->st_gid;
    } else if (end.Status || (end.Missing == ENOTDIR && end.Path != path)) {
      // A link through a file leads to none; a file where a folder should be is no save's fault.
      spot.What = Found::NotAFile;
      spot.Why = end.Path == path
                     ? path.string() + " is not a file"
                     : path.string() + " leads to " + end.Path.string() + ", which is not a file";
    } else if (end.Missing != ENOENT) {
      Fail(end.Path, end.Missing);
    }
  } catch (const NotAFileError& loop) {
    spot.What = Found::NotAFile;
    spot.Why = loop.what();
  }
  // What is not a file is moved aside from where it stands, past no link.
  if (spot.What == Found::NotAFile) spot.End = path;
  LookAtFolder(path, spot);
  return spot;
}

// A folder that cannot be looked into is there all the same, and the save fails there.
void FileStorage::LookAtFolder(const fs::path& name, Spot& spot) const {
  const fs::path end = spot.End;
  const fs::path folder = end.parent_path();
  struct stat entry = {};
  if (stat(folder.c_str(), &entry) == 0) {
    spot.Where = Place{entry.st_dev, entry.st_ino, end.filename()};
    spot.IsStoresFolder = folders_->contains({entry.st_dev, entry.st_ino});
    return;
  }
  if (errno != ENOENT) Fail(folder, errno);
  if (end != name) {
    spot.NotThere = name.string() + " leads to " + end.string() + ", in a folder that is not there";
    return;
  }
  try {
    const std::vector<fs::path> missing = MissingFolders(folder);
    struct stat above = {};  // where the missing are made
    spot.IsStoresFolder = !missing.empty() &&
                          stat(missing.back().parent_path().c_str(), &above) == 0 &&
                          folders_->contains({above.st_dev, above.st_ino});
  } catch (const StorageError& nowhere) {
    spot.NotThere = nowhere.what();
  }
}

std::optional<std::string> FileStorage::Read(const Spot& looked) const {
  if (looked.What == Found::NotAFile) throw NotAFileError(looked.Why);
  if (looked.What == Found::Nothing) return std::nullopt;
  const fs::path path = looked.End;
  const FileDescriptor file(open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK));
  struct stat entry = {};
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

// A save kept elsewhere, with a link to it at its name, is replaced where it is kept.
Place FileStorage::Write(const Spot& looked, std::string_view bytes) {
  if (looked.NotThere) throw StorageError(*looked.NotThere);
  if (looked.What == Found::NotAFile) throw NotAFileError(looked.Why);
  const fs::path file = looked.End;
  std::optional<Place> where = looked.Where;
  if (!where) {
    CreateDirectories(file.parent_path());
    struct stat folder = {};
    if (stat(file.parent_path().c_str(), &folder) != 0) Fail(file.parent_path(), errno);
    where = Place{folder.st_dev, folder.st_ino, file.filename()};
  }
  ReplaceWhole(file, bytes, ModelOf(looked));
  return *where;
}

void FileStorage::WriteCopy(std::string_view name, std::string_view bytes, const Spot& copied) {
  const fs::path path = PathOf(name);
  CreateDirectories(path.parent_path());
  ReplaceWhole(path, bytes, ModelOf(copied));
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
  try {
    if (!name.empty()) return Look(name).NotThere;
    // A trailing separator would have the system follow a link at the folder itself.
    MissingFolders(root_);
  } catch (const StorageError& error) {
    return name.empty() ? std::optional<std::string>(error.what()) : std::nullopt;
  }
  return std::nullopt;
}

bool FileStorage::Exists(std::string_view name) const {
  struct stat entry = {};
  return lstat(PathOf(name).c_str(), &entry) == 0;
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
