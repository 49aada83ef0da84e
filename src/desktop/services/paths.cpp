#include "desktop/services/paths.h"

#include <fcntl.h>
#include <limits.h>
#include <unistd.h>

#include <array>
#include <cerrno>

#include "desktop/file_descriptor.h"
#include "desktop/services/storage_errors.h"
#include "kit/core/log.h"

namespace desktop {
namespace {

namespace fs = std::filesystem;

constexpr int MostLinksFollowed = 40;  // as many as the system itself follows in a path

// The link's target, read at once: a look at the link first, as the library takes, would be one
// more look at a save's name.
fs::path Target(const fs::path& link) {
  std::array<char, PATH_MAX> target;
  const ssize_t length = readlink(link.c_str(), target.data(), target.size());
  if (length < 0) Fail(link, errno);
  if (static_cast<std::size_t>(length) == target.size()) Fail(link, ENAMETOOLONG);
  const fs::path path(std::string(target.data(), length));
  return path.is_absolute() ? path : link.parent_path() / path;
}

}  // namespace

LinkEnd EndOfLinks(const fs::path& path) {
  fs::path file = path;
  for (int followed = 0;; ++followed) {
    struct stat entry = {};
    if (lstat(file.c_str(), &entry) != 0) return {.Path = file, .Missing = errno};
    if (!S_ISLNK(entry.st_mode)) return {.Path = file, .Status = entry};
    if (followed == MostLinksFollowed) {
      throw NotAFileError(path.string() +
                          " is not a file: " + std::generic_category().message(ELOOP));
    }
    file = Target(file);
  }
}

std::vector<fs::path> MissingFolders(const fs::path& folder) {
  std::vector<fs::path> missing;
  struct stat entry = {};
  for (fs::path above = folder; stat(above.c_str(), &entry) != 0 && errno == ENOENT;
       above = above.parent_path()) {
    // What lstat sees and stat does not is a link that leads nowhere.
    if (lstat(above.c_str(), &entry) == 0) {
      throw StorageError(above.string() + " leads to " + Target(above).string() +
                         ", which is not there");
    }
    missing.push_back(above);
    if (above == above.parent_path()) break;
  }
  return missing;
}

void PlaceOver(const fs::path& from, const fs::path& to) {
  if (rename(from.c_str(), to.c_str()) == 0) return;
  if (errno == EISDIR || errno == ENOTEMPTY || errno == EEXIST) {
    throw NotAFileError(to.string() + " is a folder");
  }
  Fail(to, errno);
}

void SyncFolderOf(const fs::path& changed, std::string_view done) {
  const fs::path folder = changed.parent_path();
  const FileDescriptor opened(open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
  // Some file systems cannot sync a folder, and say so with EINVAL.
  if (opened.IsOpen() && (fsync(opened.Number()) == 0 || errno == EINVAL)) return;
  const std::string reason = std::generic_category().message(errno);
  Log(LogLevel::Warning, changed.string() + " is " + std::string(done) +
                             ", but may not outlast a power cut: " + folder.string() + ": " +
                             reason);
}

}  // namespace desktop
