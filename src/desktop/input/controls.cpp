/*
 * Turns raw key, button and stick state into commands and one steering value. A table indexed by
 * Command names the inputs of each, and Holds looks them up on the keyboard and across the pads.
 * MoveStick stores the position and also sets or clears direction bits through SetButton, so a
 * stick answers Holds as a d-pad does. Steering reads the position instead of those bits.
 */
#include "desktop/input/controls.h"

#include <algorithm>

#include "kit/core/fixed_list.h"

namespace desktop {
namespace {

// Shares of a stick's travel. It lets go of a direction later than it takes it, so that a
// trembling thumb does not repeat it.
constexpr float StickDeadZone = 0.15f;
constexpr float StickTakes = 0.6f;
constexpr float StickLetsGo = 0.4f;

struct Binding {
  FixedList<Keys, 2> BoundKeys;
  FixedList<Buttons, 2> BoundButtons;
  Buttons Stick = Buttons::None;
};

// By Command.
constexpr Binding Bindings[] = {
    {{Keys::Space, Keys::Enter}, {Buttons::A}},
    {{Keys::P}, {Buttons::Start}},
    {{Keys::Escape}, {Buttons::Back, Buttons::B}},
    {{Keys::Left, Keys::A}, {Buttons::DPadLeft}, Buttons::LeftThumbstickLeft},
    {{Keys::Right, Keys::D}, {Buttons::DPadRight}, Buttons::LeftThumbstickRight},
    {{Keys::Up, Keys::W}, {Buttons::DPadUp}, Buttons::LeftThumbstickUp},
    {{Keys::Down, Keys::S}, {Buttons::DPadDown}, Buttons::LeftThumbstickDown},
};

const Binding& BindingOf(Command command) { return Bindings[static_cast<int>(command)]; }

bool HoldsButton(const Controls& controls, Buttons button) {
  // A command without a stick direction passes None, which must count as not held.
  return button != Buttons::None && std::ranges::any_of(controls.Pads, [&](const auto& pad) {
           return pad.IsButtonDown(button);
         });
}

// Leaves the stick out so that Steering can add its partial push without also counting it as a
// full key press.
bool HoldsWithoutStick(const Controls& controls, Command command) {
  const Binding& binding = BindingOf(command);
  return std::ranges::any_of(binding.BoundKeys,
                             [&](Keys key) { return controls.Keyboard.IsKeyDown(key); }) ||
         std::ranges::any_of(binding.BoundButtons,
                             [&](Buttons button) { return HoldsButton(controls, button); });
}

float BeyondDeadZone(float push) {
  // Rescaled so that the result starts from 0 at the zone's edge and still reaches 1: a push of
  // 0.575 gives 0.425 / 0.85 = 0.5.
  return std::copysign(std::max(std::abs(push) - StickDeadZone, 0.0f) / (1 - StickDeadZone), push);
}

}  // namespace

bool Controls::Holds(Command command) const {
  return HoldsWithoutStick(*this, command) || HoldsButton(*this, BindingOf(command).Stick);
}

void Controls::MoveStick(int pad, Vector2 position) {
  Pads[pad].LeftStick = position;
  const auto follow = [&](Buttons button, float push) {
    // At 0.5 a direction already held stays held, and one not held stays off.
    SetButton(pad, button, push > (Pads[pad].IsButtonDown(button) ? StickLetsGo : StickTakes));
  };
  follow(Buttons::LeftThumbstickLeft, -position.x);
  follow(Buttons::LeftThumbstickRight, position.x);
  follow(Buttons::LeftThumbstickUp, -position.y);
  follow(Buttons::LeftThumbstickDown, position.y);
}

void Controls::SetButton(int pad, Buttons button, bool down) {
  const auto held = static_cast<std::uint32_t>(Pads[pad].Down);
  const auto bits = static_cast<std::uint32_t>(button);
  Pads[pad].Down = Buttons{down ? held | bits : held & ~bits};
}

float Controls::Steering() const {
  float steering = 0;
  if (HoldsWithoutStick(*this, Command::Left)) steering -= 1;
  if (HoldsWithoutStick(*this, Command::Right)) steering += 1;
  for (const GamePadState& pad : Pads) steering += BeyondDeadZone(pad.LeftStick.x);
  // A key and a stick pushed the same way add up to more than 1.
  return Clamp(steering, -1, 1);
}

}  // namespace desktop
