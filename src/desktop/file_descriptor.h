// Ownership of an open file or socket.
#pragma once

#include <unistd.h>

namespace desktop {

class FileDescriptor {
 public:
  // Takes the result of open() or its like, failure included.
  explicit FileDescriptor(int number) : number_(number) {}
  FileDescriptor(const FileDescriptor&) = delete;
  FileDescriptor& operator=(const FileDescriptor&) = delete;
  ~FileDescriptor() {
    if (IsOpen()) close(number_);
  }

  bool IsOpen() const { return number_ >= 0; }
  int Number() const { return number_; }

 private:
  int number_;
};

}  // namespace desktop
