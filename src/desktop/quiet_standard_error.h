// Silences standard error for as long as it lives. System libraries print pages there while they
// search for a device, which would bury the one message that matters.
#pragma once

#include <fcntl.h>

#include "desktop/file_descriptor.h"

namespace desktop {

class QuietStandardError {
 public:
  QuietStandardError() {
    const FileDescriptor nowhere(open("/dev/null", O_WRONLY));
    if (saved_.IsOpen() && nowhere.IsOpen()) dup2(nowhere.Number(), STDERR_FILENO);
  }
  ~QuietStandardError() {
    if (saved_.IsOpen()) dup2(saved_.Number(), STDERR_FILENO);
  }

 private:
  FileDescriptor saved_{dup(STDERR_FILENO)};
};

}  // namespace desktop
