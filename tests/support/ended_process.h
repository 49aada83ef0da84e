// The number of a process that has just ended, which the system will not give another for a while.
#pragma once

#include <sys/wait.h>
#include <unistd.h>

namespace kit {

inline pid_t EndedProcess() {
  const pid_t child = fork();
  if (child == 0) _exit(0);
  waitpid(child, nullptr, 0);
  return child;
}

}  // namespace kit
