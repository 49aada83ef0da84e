/*
 * Translates SDL events into calls on the input device. Handle sorts them by type; keys and pad
 * buttons go through lookup tables, and those not listed are dropped. Pointer positions first
 * become shares of the window, then back buffer pixels. Each open controller occupies a slot in
 * pads_, and its slot number is the pad number the input device sees. Plug and Unplug keep the
 * slots and the device's connection state in step.
 */
#include "desktop/input/input_events.h"

#include <limits>
#include <utility>

#include "kit/core/log.h"

namespace desktop {
namespace {

constexpr int MouseId = -1;  // fingers count up from 0

// By place on the keyboard, so that W, A, S and D lie together in every layout.
constexpr std::pair<SDL_Scancode, Keys> KeyPlaces[] = {
    {SDL_SCANCODE_RETURN, Keys::Enter},  {SDL_SCANCODE_KP_ENTER, Keys::Enter},
    {SDL_SCANCODE_ESCAPE, Keys::Escape}, {SDL_SCANCODE_SPACE, Keys::Space},
    {SDL_SCANCODE_LEFT, Keys::Left},     {SDL_SCANCODE_RIGHT, Keys::Right},
    {SDL_SCANCODE_UP, Keys::Up},         {SDL_SCANCODE_DOWN, Keys::Down},
    {SDL_SCANCODE_A, Keys::A},           {SDL_SCANCODE_D, Keys::D},
    {SDL_SCANCODE_W, Keys::W},           {SDL_SCANCODE_S, Keys::S},
    {SDL_SCANCODE_P, Keys::P},
};

// The stick's directions are absent because MoveStick derives them from the position.
constexpr std::pair<SDL_GameControllerButton, Buttons> PadButtons[] = {
    {SDL_CONTROLLER_BUTTON_A, Buttons::A},
    {SDL_CONTROLLER_BUTTON_B, Buttons::B},
    {SDL_CONTROLLER_BUTTON_BACK, Buttons::Back},
    {SDL_CONTROLLER_BUTTON_START, Buttons::Start},
    {SDL_CONTROLLER_BUTTON_DPAD_LEFT, Buttons::DPadLeft},
    {SDL_CONTROLLER_BUTTON_DPAD_RIGHT, Buttons::DPadRight},
    {SDL_CONTROLLER_BUTTON_DPAD_UP, Buttons::DPadUp},
    {SDL_CONTROLLER_BUTTON_DPAD_DOWN, Buttons::DPadDown},
};

// The axis runs from -32768 to 32767, so a full push left divides to slightly less than -1 and
// needs the clamp.
float ReadAxis(SDL_GameController* pad, SDL_GameControllerAxis axis) {
  return Clamp(static_cast<float>(SDL_GameControllerGetAxis(pad, axis)) / SDL_JOYSTICK_AXIS_MAX, -1,
               1);
}

}  // namespace

// Keeps references to both arguments, so they must outlive this object.
InputEvents::InputEvents(DesktopInput& input, GlDevice& graphics)
    : input_(input), graphics_(graphics) {
  // SDL would otherwise make up mouse events from touches, and one finger would press twice.
  SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
  SDL_SetHint(SDL_HINT_JOYSTICK_ALLOW_BACKGROUND_EVENTS, "1");  // a bare X server gives no focus
  SDL_StopTextInput();  // or an input method would swallow the letter keys
  try {
    // On failure the keyboard and pointers still work, and padSupport_ stays empty.
    padSupport_.emplace(SDL_INIT_GAMECONTROLLER, "pads are not available");
  } catch (const SdlError& error) {
    Log(LogLevel::Warning, error.what());
  }
}

void InputEvents::Handle(const SDL_Event& event) {
  switch (event.type) {
    case SDL_KEYDOWN:
    case SDL_KEYUP: HandleKey(event.key); break;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP: HandleMouseButton(event.button); break;
    case SDL_MOUSEMOTION:
      input_.MovePointer(MouseId, MousePosition(event.motion.x, event.motion.y));
      break;
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP: HandleFinger(event.tfinger); break;
    case SDL_CONTROLLERBUTTONDOWN:
    case SDL_CONTROLLERBUTTONUP: HandlePadButton(event.cbutton); break;
    case SDL_CONTROLLERAXISMOTION: FollowStick(event.caxis.which); break;
    // Here `which` is a device index, but in the removal and the other pad events it is an
    // instance id.
    case SDL_CONTROLLERDEVICEADDED: Plug(event.cdevice.which); break;
    case SDL_CONTROLLERDEVICEREMOVED: Unplug(event.cdevice.which); break;
    default: break;
  }
}

void InputEvents::HandleKey(const SDL_KeyboardEvent& event) {
  // A repeat would queue a second change for the same key and hold up everything queued behind it.
  if (event.repeat != 0) return;
  for (const auto& [place, key] : KeyPlaces) {
    if (place == event.keysym.scancode) input_.SetKey(key, event.type == SDL_KEYDOWN);
  }
}

Vector2 InputEvents::MousePosition(int x, int y) const {
  return graphics_.WindowToBackBuffer(Vector2(x, y) / graphics_.Window().SizeInPoints().ToVector());
}

void InputEvents::HandleMouseButton(const SDL_MouseButtonEvent& event) {
  if (event.button != SDL_BUTTON_LEFT) return;
  if (event.type == SDL_MOUSEBUTTONDOWN) {
    input_.PressPointer(MouseId, MousePosition(event.x, event.y));
  } else {
    input_.ReleasePointer(MouseId);
  }
}

void InputEvents::HandleFinger(const SDL_TouchFingerEvent& event) {
  const SDL_TouchDeviceType device = SDL_GetTouchDeviceType(event.touchId);
  const bool isTouchpad =
      device == SDL_TOUCH_DEVICE_INDIRECT_ABSOLUTE || device == SDL_TOUCH_DEVICE_INDIRECT_RELATIVE;
  // A touchpad's fingers do not lie on the picture; the pad moves the mouse pointer instead.
  if (isTouchpad) return;

  // Finger ids have 64 bits. Keeping the low 31 makes the result zero or more, so it cannot equal
  // MouseId.
  const auto id = static_cast<int>(event.fingerId & std::numeric_limits<int>::max());
  // SDL already gives finger positions as shares of the window, so there is no division by its
  // size as for the mouse.
  const Vector2 position = graphics_.WindowToBackBuffer({event.x, event.y});
  if (event.type == SDL_FINGERDOWN) input_.PressPointer(id, position);
  if (event.type == SDL_FINGERMOTION) input_.MovePointer(id, position);
  if (event.type == SDL_FINGERUP) input_.ReleasePointer(id);
}

void InputEvents::HandlePadButton(const SDL_ControllerButtonEvent& event) {
  const std::optional<int> slot = SlotOf(event.which);
  if (!slot) return;
  for (const auto& [code, button] : PadButtons) {
    if (code == event.button) input_.SetButton(*slot, button, event.state == SDL_PRESSED);
  }
}

void InputEvents::FollowStick(SDL_JoystickID id) {
  const std::optional<int> slot = SlotOf(id);
  if (!slot) return;
  SDL_GameController* pad = pads_[*slot].get();
  // The event carries a single axis, but MoveStick replaces the whole position, so both are read
  // from the pad.
  input_.MoveStick(
      *slot, {ReadAxis(pad, SDL_CONTROLLER_AXIS_LEFTX), ReadAxis(pad, SDL_CONTROLLER_AXIS_LEFTY)});
}

void InputEvents::Plug(int device) {
  // An empty slot holds null, so looking for null finds the first free one.
  const std::optional<int> slot = SlotOf(nullptr);
  // With the slots full, a further pad is ignored. The second test keeps a pad that is already
  // open from taking another slot.
  if (!slot || SlotOf(SDL_JoystickGetDeviceInstanceID(device))) return;
  pads_[*slot].reset(SDL_GameControllerOpen(device));
  // If opening failed, the slot stays free and is reported as not connected.
  input_.SetConnected(*slot, pads_[*slot] != nullptr);
}

void InputEvents::Unplug(SDL_JoystickID id) {
  // Has to come before the reset, because SDL finds a controller by its id only while it is open.
  const std::optional<int> slot = SlotOf(id);
  if (!slot) return;
  pads_[*slot].reset();
  input_.SetConnected(*slot, false);
}

std::optional<int> InputEvents::SlotOf(const SDL_GameController* pad) const {
  for (int slot = 0; slot < PlayerCount; ++slot) {
    if (pads_[slot].get() == pad) return slot;
  }
  return std::nullopt;
}

std::optional<int> InputEvents::SlotOf(SDL_JoystickID id) const {
  const SDL_GameController* pad = SDL_GameControllerFromInstanceID(id);
  // Without the null test, an unknown id would match the first empty slot.
  return pad != nullptr ? SlotOf(pad) : std::nullopt;
}

}  // namespace desktop
