// The system calls of one thread as strace writes them, one a line, read in their order. A file
// descriptor is followed from the call that opened it to the one that closed it, since a later open
// may be given the same number.
#pragma once

#include <cstddef>
#include <filesystem>
#include <limits>
#include <optional>
#include <string>
#include <vector>

namespace tarn {

class SystemCallTrace {
 public:
  static constexpr std::size_t End = std::numeric_limits<std::size_t>::max();

  explicit SystemCallTrace(const std::filesystem::path& file);

  // The first call from the given one on that holds every part.
  std::optional<std::size_t> Find(const std::vector<std::string>& parts,
                                  std::size_t from = 0) const;

  // The same, among the opens that gave a descriptor.
  std::optional<std::size_t> FindOpen(const std::vector<std::string>& parts,
                                      std::size_t from = 0) const;

  // What the call returned, as strace writes it: "0", "5", "-1 ENOENT (No such file or directory)".
  std::string Result(std::size_t call) const;

  // The first path that the call names.
  std::string Path(std::size_t call) const;

  // The successful sync of the descriptor that the open gave, made before that one is closed.
  std::optional<std::size_t> SyncOf(std::size_t open) const;

  // Whether the folder is opened and that very descriptor synced, from the given call on and before
  // the other.
  bool SyncsFolder(const std::filesystem::path& folder, std::size_t from,
                   std::size_t before = End) const;

 private:
  std::optional<std::size_t> FindStart(const std::string& start, std::size_t from) const;

  std::vector<std::string> calls_;
};

}  // namespace tarn
