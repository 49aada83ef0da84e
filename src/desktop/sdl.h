// Ownership of SDL's subsystems and objects, and its errors as exceptions.
#pragma once

#include <SDL.h>

#include <stdexcept>
#include <string>

namespace desktop {

// Says what could not be done, followed by SDL's reason.
class SdlError : public std::runtime_error {
 public:
  explicit SdlError(const std::string& problem)
      : std::runtime_error(problem + ": " + SDL_GetError()) {}
};

class SdlSubsystem {
 public:
  SdlSubsystem(Uint32 flags, const std::string& problem) : flags_(flags) {
    if (SDL_InitSubSystem(flags) != 0) throw SdlError(problem);
  }
  SdlSubsystem(const SdlSubsystem&) = delete;
  SdlSubsystem& operator=(const SdlSubsystem&) = delete;
  ~SdlSubsystem() { SDL_QuitSubSystem(flags_); }

 private:
  Uint32 flags_;
};

}  // namespace desktop
