// A file held locked for as long as this lives, as the game holds a draft while it writes it.
#pragma once

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <filesystem>
#include <stdexcept>

namespace kit {

class LockedFile {
 public:
  explicit LockedFile(const std::filesystem::path& path)
      : number_(open(path.c_str(), O_WRONLY | O_CREAT | O_CLOEXEC, 0666)) {
    if (number_ < 0 || flock(number_, LOCK_EX | LOCK_NB) != 0) {
      throw std::runtime_error("cannot lock " + path.string());
    }
  }
  LockedFile(const LockedFile&) = delete;
  LockedFile& operator=(const LockedFile&) = delete;
  ~LockedFile() { close(number_); }

 private:
  int number_;
};

}  // namespace kit
