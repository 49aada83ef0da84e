#include "desktop/services/drafts.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>

#include <array>
#include <cerrno>
#include <charconv>
#include <cstdio>
#include <random>

#include "desktop/services/paths.h"
#include "desktop/services/storage_errors.h"

namespace desktop {
namespace {

namespace fs = std::filesystem;

constexpr std::string_view DraftMark = ".new";
constexpr std::size_t TokenDigits = 16;
// A random name is found taken only if the random part is broken, and a new draft is swept from its
// writer only by a copy starting meanwhile: a few tries are plenty, and endless ones would hang.
constexpr int MostDraftNamesTried = 10;
constexpr mode_t NewFileMode = 0666;  // less the umask, as every program makes a file
constexpr mode_t PrivateMode = 0600;  // its owner's alone, until it takes after its model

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

// The only other holder of a new draft is a sweep that opened it before its writer took the lock.
void WaitForLock(const FileDescriptor& file, const fs::path& path) {
  while (flock(file.Number(), LOCK_EX) != 0) {
    if (LocksAreMissing(errno)) return;
    if (errno != EINTR) Fail(path, errno);
  }
}

// A new file, so that nothing already standing at its name is ever opened, followed or written.
// What fails names the file, since the draft's name means nothing to the player.
FileDescriptor CreateDraft(const fs::path& file, fs::path& draft, mode_t mode) {
  for (int tried = 0; tried < MostDraftNamesTried; ++tried) {
    draft = NewDraftName(file);
    FileDescriptor created(
        open(draft.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, mode));
    if (!created.IsOpen() && errno == EEXIST) continue;
    if (!created.IsOpen()) {
      throw StorageError(file.string() + ": could not make a draft beside it: " +
                         std::generic_category().message(errno));
    }
    try {
      WaitForLock(created, file);
    } catch (const StorageError&) {
      unlink(draft.c_str());
      throw;
    }
    if (IsStillAt(created, draft)) return created;
  }
  throw StorageError(file.string() + ": could not make a draft of its own in " +
                     std::to_string(MostDraftNamesTried) + " tries");
}

// The owner goes first and the mode after, both before the bytes. A save is no program, so the
// set-id bits are not handed on.
void TakeAfter(const Model& model, const FileDescriptor& draft, const fs::path& path) {
  struct stat made = {};
  if (fstat(draft.Number(), &made) != 0) Fail(path, errno);
  // Only root may give a file away, and a player may give it only to a group of his own.
  const bool isKept = (made.st_uid == model.Owner && made.st_gid == model.Group) ||
                      fchown(draft.Number(), model.Owner, model.Group) == 0;
  const bool isGroupKept =
      isKept || made.st_gid == model.Group || fchown(draft.Number(), -1, model.Group) == 0;
  mode_t mode = model.Mode & 0777;
  // In a group that is not the file's own, its members may do no more than anyone.
  if (!isGroupKept) mode = (mode & 0707) | ((mode & 07) << 3);
  // Some disks, such as FAT ones, give every file one mode and refuse another: the draft then
  // keeps the one that it was created with.
  fchmod(draft.Number(), mode);
}

void WriteAll(const FileDescriptor& file, const fs::path& path, std::string_view bytes) {
  while (!bytes.empty()) {
    const ssize_t written = write(file.Number(), bytes.data(), bytes.size());
    if (written < 0 && errno == EINTR) continue;
    if (written < 0) Fail(path, errno);
    bytes.remove_prefix(written);
  }
  if (fsync(file.Number()) != 0) Fail(path, errno);
}

}  // namespace

std::string NewDraftName(const fs::path& file) {
  static std::mt19937_64 random{std::random_device{}()};
  std::array<char, TokenDigits + 1> token{};
  std::snprintf(token.data(), token.size(), "%0*llx", static_cast<int>(TokenDigits),
                static_cast<unsigned long long>(random()));
  return file.string() + std::string(DraftMark) + std::to_string(getpid()) + "." + token.data();
}

std::optional<std::string_view> FileOfDraft(std::string_view name, DraftNames names) {
  const std::size_t mark = name.rfind(DraftMark);
  if (mark == 0 || mark == name.npos) return std::nullopt;
  const std::string_view rest = name.substr(mark + DraftMark.size());
  const std::size_t dot = rest.find('.');
  const bool isDraft =
      IsNumber(rest.substr(0, dot)) &&
      (dot == rest.npos ? names == DraftNames::WrittenOrEarlier : IsToken(rest.substr(dot + 1)));
  return isDraft ? std::optional(name.substr(0, mark)) : std::nullopt;
}

bool IsStillAt(const FileDescriptor& file, const fs::path& path) {
  struct stat opened = {};
  struct stat named = {};
  return fstat(file.Number(), &opened) == 0 && lstat(path.c_str(), &named) == 0 &&
         opened.st_dev == named.st_dev && opened.st_ino == named.st_ino;
}

bool LocksAreMissing(int reason) {
  return reason == ENOLCK || reason == EOPNOTSUPP || reason == ENOSYS;
}

void ReplaceWhole(const fs::path& file, std::string_view bytes, const std::optional<Model>& model) {
  fs::path draft;
  {
    const FileDescriptor written = CreateDraft(file, draft, model ? PrivateMode : NewFileMode);
    try {
      if (model) TakeAfter(*model, written, file);
      WriteAll(written, file, bytes);
      PlaceOver(draft, file);
    } catch (const StorageError&) {
      unlink(draft.c_str());  // still holding it, so that it is surely this write's own
      throw;
    }
  }
  SyncFolderOf(file, "saved");
}

}  // namespace desktop
