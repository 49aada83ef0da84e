/*
 * Works out the two directories from the running executable and the environment, and creates
 * neither.
 */
#include "desktop/services/directories.h"

#include <pwd.h>
#include <unistd.h>

#include <cstdlib>

namespace desktop {
namespace {

namespace fs = std::filesystem;

fs::path PathInEnvironment(const char* variable) {
  const char* value = std::getenv(variable);
  // Unset and empty variables both come out as an empty path, which the callers treat as no
  // answer.
  return value != nullptr ? value : "";
}

fs::path HomeDirectory() {
  if (fs::path home = PathInEnvironment("HOME"); !home.empty()) return home;
  const passwd* user = getpwuid(getuid());
  return user != nullptr ? user->pw_dir : fs::current_path();
}

}  // namespace

fs::path FindResourceDirectory(std::string_view programName) {
  const fs::path beside = fs::read_symlink("/proc/self/exe").parent_path();
  const fs::path installed = beside.parent_path() / "share" / programName;
  // The installed folder wins only if it alone has content; with neither, the executable's own is
  // returned.
  return !fs::exists(beside / "content") && fs::exists(installed / "content") ? installed : beside;
}

fs::path FindDataDirectory(std::string_view programName) {
  const fs::path chosen = PathInEnvironment("XDG_DATA_HOME");
  // A relative XDG_DATA_HOME is ignored, just like an unset one.
  return (chosen.is_absolute() ? chosen : HomeDirectory() / ".local/share") / programName;
}

}  // namespace desktop
