// Passes SDL's keyboard, pointer and pad events on to the input device.
#pragma once

#include <array>

#include "desktop/graphics/gl_device.h"
#include "desktop/input/desktop_input.h"
#include "desktop/owned.h"
#include "desktop/sdl.h"

namespace desktop {

class InputEvents {
 public:
  // The graphics device says where in the window the picture lies.
  InputEvents(DesktopInput& input, GlDevice& graphics);
  InputEvents(const InputEvents&) = delete;
  InputEvents& operator=(const InputEvents&) = delete;

  void Handle(const SDL_Event& event);

 private:
  void HandleKey(const SDL_KeyboardEvent& event);
  void HandleMouseButton(const SDL_MouseButtonEvent& event);
  void HandleFinger(const SDL_TouchFingerEvent& event);
  void HandlePadButton(const SDL_ControllerButtonEvent& event);
  void FollowStick(SDL_JoystickID id);
  void Plug(int device);
  void Unplug(SDL_JoystickID id);
  std::optional<int> SlotOf(const SDL_GameController* pad) const;
  std::optional<int> SlotOf(SDL_JoystickID id) const;
  Vector2 MousePosition(int x, int y) const;

  DesktopInput& input_;
  GlDevice& graphics_;
  std::optional<SdlSubsystem> padSupport_;
  std::array<Owned<SDL_GameController, SDL_GameControllerClose>, PlayerCount> pads_;
};

}  // namespace desktop
