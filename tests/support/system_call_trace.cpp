/*
 * Loads a trace into memory, one call a line, and answers questions about order with indexes into
 * it. Each search scans forward from a given index, so a caller continues by passing the last
 * result plus one. The checks for syncs are chained from these searches, through the descriptor
 * that an open returned.
 */
#include "support/system_call_trace.h"

#include <algorithm>
#include <cctype>
#include <fstream>
#include <stdexcept>

namespace tarn {

SystemCallTrace::SystemCallTrace(const std::filesystem::path& file) {
  std::ifstream lines(file);
  if (!lines) throw std::runtime_error("cannot read the trace " + file.string());
  for (std::string line; std::getline(lines, line);) calls_.push_back(line);
}

std::optional<std::size_t> SystemCallTrace::Find(const std::vector<std::string>& parts,
                                                 std::size_t from) const {
  for (std::size_t call = from; call < calls_.size(); ++call) {
    // The parts may stand anywhere in the line and in any order.
    if (std::ranges::all_of(parts, [&](const std::string& part) {
          return calls_[call].find(part) != std::string::npos;
        })) {
      return call;
    }
  }
  return std::nullopt;
}

std::optional<std::size_t> SystemCallTrace::FindOpen(const std::vector<std::string>& parts,
                                                     std::size_t from) const {
  for (std::optional<std::size_t> open = Find(parts, from); open; open = Find(parts, *open + 1)) {
    const std::string descriptor = Result(*open);
    // A failed open returns something like "-1 ENOENT", which is not all digits. The test for an
    // empty result is needed because all_of holds for an empty string.
    if (!descriptor.empty() && std::ranges::all_of(descriptor, [](unsigned char digit) {
          return std::isdigit(digit) != 0;
        })) {
      return open;
    }
  }
  return std::nullopt;
}

std::string SystemCallTrace::Result(std::size_t call) const {
  const std::string& text = calls_.at(call);
  // The last " = " is the one before the result, since an argument may contain the same
  // characters. A line without one gives an empty result.
  const std::size_t equals = text.rfind(" = ");
  return equals == std::string::npos ? "" : text.substr(equals + 3);
}

std::string SystemCallTrace::Path(std::size_t call) const {
  const std::string& text = calls_.at(call);
  const std::size_t start = text.find('"');
  const std::size_t end = text.find('"', start + 1);
  return start == std::string::npos || end == std::string::npos
             ? ""
             : text.substr(start + 1, end - start - 1);
}

// If the open returned 5, fsync(5) must come before the next close(5), since a later fsync(5) may
// mean another file. The closing parenthesis keeps 5 from matching 51. Only the first sync counts:
// if it failed, there is no result.
std::optional<std::size_t> SystemCallTrace::SyncOf(std::size_t open) const {
  const std::string descriptor = Result(open);
  const std::optional<std::size_t> sync = FindStart("fsync(" + descriptor + ")", open + 1);
  const std::optional<std::size_t> close = FindStart("close(" + descriptor + ")", open + 1);
  if (!sync || (close && *close < *sync) || Result(*sync) != "0") return std::nullopt;
  return sync;
}

bool SystemCallTrace::SyncsFolder(const std::filesystem::path& folder, std::size_t from,
                                  std::size_t before) const {
  // The quote after the folder keeps paths inside it from matching.
  const std::vector<std::string> parts = {"openat(AT_FDCWD, \"" + folder.string() + "\", ",
                                          "O_DIRECTORY"};
  // One open may be closed without a sync, so the later ones are tried too, up to the limit.
  for (std::optional<std::size_t> open = FindOpen(parts, from); open && *open < before;
       open = FindOpen(parts, *open + 1)) {
    if (const std::optional<std::size_t> sync = SyncOf(*open); sync && *sync < before) return true;
  }
  return false;
}

std::optional<std::size_t> SystemCallTrace::FindStart(const std::string& start,
                                                      std::size_t from) const {
  for (std::size_t call = from; call < calls_.size(); ++call) {
    if (calls_[call].starts_with(start)) return call;
  }
  return std::nullopt;
}

}  // namespace tarn
