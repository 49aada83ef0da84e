// A directory of a test's own, removed afterwards.
#pragma once

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <string>

namespace kit {

// Owns the directory from construction to destruction, so it cannot be copied: the first copy to
// go would delete the other's files.
class ScratchDirectory {
 public:
  ScratchDirectory() {
    std::string pattern = std::filesystem::temp_directory_path() / "tarn-test-XXXXXX";
    // mkdtemp replaces the Xs in place with a unique name, so the path can be taken only
    // afterwards.
    if (mkdtemp(pattern.data()) == nullptr) throw std::runtime_error("cannot create " + pattern);
    path_ = pattern;
  }
  ScratchDirectory(const ScratchDirectory&) = delete;
  ScratchDirectory& operator=(const ScratchDirectory&) = delete;
  ~ScratchDirectory() { std::filesystem::remove_all(path_); }

  const std::filesystem::path& Path() const { return path_; }

  std::filesystem::path Write(std::string_view name, std::string_view text) const {
    // The temporary stream closes with this statement, so the text is written out before the path
    // is returned.
    std::ofstream(path_ / name) << text;
    return path_ / name;
  }

 private:
  std::filesystem::path path_;
};

}  // namespace kit
