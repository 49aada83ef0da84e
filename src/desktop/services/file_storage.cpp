#include "desktop/services/file_storage.h"

#include <fcntl.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <charconv>
#include <csignal>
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

// A file is written whole to its draft first, which then replaces it.
std::string DraftName(const std::string& file, pid_t writer) {
  return file + ".new" + std::to_string(writer);
}

// The process whose draft of the file that is, if it is one.
std::optional<pid_t> WriterOfDraft(const std::string& name, const std::string& file) {
  const std::size_t firstDigit = name.find_last_not_of("0123456789") + 1;
  pid_t writer = 0;
  const auto [end, error] =
      std::from_chars(name.data() + firstDigit, name.data() + name.size(), writer);
  const bool isDraft = error == std::errc{} && end == name.data() + name.size() && writer > 0 &&
                       DraftName(file, writer) == name;
  return isDraft ? std::optional(writer) : std::nullopt;
}

// A process of another user counts too.
bool IsRunning(pid_t process) { return kill(process, 0) == 0 || errno == EPERM; }

void CreateDirectories(const fs::path& path) {
  std::error_code error;
  fs::create_directories(path, error);
  Check(path, error);
}

void WriteToDisk(const fs::path& path, std::string_view bytes) {
  const FileDescriptor file(open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0666));
  Require(path, file.IsOpen());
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
  try {
    WriteToDisk(draft, bytes);
    Require(path, rename(draft.c_str(), path.c_str()) == 0);
  } catch (const StorageError&) {
    unlink(draft.c_str());
    throw;
  }
}

void FileStorage::RemoveDrafts(std::string_view name) {
  const fs::path path = PathOf(name);
  std::error_code ignored;
  if (!fs::is_directory(path.parent_path(), ignored)) return;

  std::vector<fs::path> drafts;
  try {
    for (const fs::directory_entry& entry : fs::directory_iterator(path.parent_path())) {
      const auto writer = WriterOfDraft(entry.path().filename(), path.filename());
      if (writer && !IsRunning(*writer) && fs::is_regular_file(entry.symlink_status())) {
        drafts.push_back(entry.path());
      }
    }
  } catch (const fs::filesystem_error& error) {
    Check(path.parent_path(), error.code());
  }
  for (const fs::path& draft : drafts)
    Require(draft, unlink(draft.c_str()) == 0 || errno == ENOENT);
}

void FileStorage::Rename(std::string_view from, std::string_view to) {
  const fs::path source = PathOf(from);
  const fs::path destination = PathOf(to);
  Require(source, rename(source.c_str(), destination.c_str()) == 0);
}

void FileStorage::Delete(std::string_view name) {
  std::error_code error;
  fs::remove(PathOf(name), error);
  Check(PathOf(name), error);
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
