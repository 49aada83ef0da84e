#include "desktop/services/paths.h"

#include <fcntl.h>
#include <sys/stat.h>

#include <cerrno>

#include "desktop/file_descriptor.h"
#include "desktop/services/storage_errors.h"
#include "kit/core/log.h"

namespace desktop {
namespace {

namespace fs = std::filesystem;

constexpr int MostLinksFollowed = 40;  // as many as the system itself follows in a path

}  // namespace

fs::path FollowLinks(const fs::path& path) {
  fs::path file = path;
  for (int followed = 0;; ++followed) {
    struct stat entry = {};
    if (lstat(file.c_str(), &entry) != 0 || !S_ISLNK(entry.st_mode)) return file;
    if (followed == MostLinksFollowed) {
      throw NotAFileError(path.string() +
                          " is not a file: " + std::generic_category().message(ELOOP));
    }
    std::error_code error;
    const fs::path target = fs::read_symlink(file, error);
    Check(file, error);
    file = target.is_absolute() ? target : file.parent_path() / target;
  }
}

void PlaceOver(const fs::path& from, const fs::path& to) {
  if (rename(from.c_str(), to.c_str()) == 0) return;
  if (errno == EISDIR || errno == ENOTEMPTY || errno == EEXIST) {
    throw NotAFileError(to.string() + " is a folder");
  }
  Fail(to, errno);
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

}  // namespace desktop
