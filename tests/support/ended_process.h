// Numbers of processes that are not running, for drafts that a crash left behind.
#pragma once

#include <sys/types.h>

namespace kit {

// Linux numbers no process above 2^22, the highest that pid_max may be set to, so these stay free
// however quickly a busy machine hands out numbers: a child that has just ended would not, since
// its number comes round again within seconds.
inline pid_t EndedProcess(int which = 0) { return (pid_t{1} << 22) + 1 + which; }

}  // namespace kit
