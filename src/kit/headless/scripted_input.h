// An input device whose keys, pads, tilt and fingers are set by a program.
#pragma once

#include <array>
#include <utility>

#include "kit/input/input_device.h"

namespace kit {

class ScriptedInput : public InputDevice {
 public:
  KeyboardState KeysDown;
  std::array<GamePadState, PlayerCount> Pads;
  Vector3 Acceleration{};
  DisplayOrientation CurrentOrientation = DisplayOrientation::LandscapeLeft;
  TouchTargets Targets;  // as the game last gave them

  void Update(TimeSpan elapsed) override {
    touch_.Update(elapsed);
    if (onAcceleration_) onAcceleration_(Acceleration.x, Acceleration.y, Acceleration.z);
  }

  KeyboardState Keyboard() const override { return KeysDown; }
  GamePadState GamePad(PlayerIndex player) const override { return Pads[static_cast<int>(player)]; }
  TouchPanel& Touch() override { return touch_; }
  DisplayOrientation Orientation() const override { return CurrentOrientation; }
  void SetTouchTargets(const TouchTargets& targets) override { Targets = targets; }
  void SetAccelerationHandler(AccelerationHandler handler) override {
    onAcceleration_ = std::move(handler);
  }

 private:
  TouchPanel touch_;
  AccelerationHandler onAcceleration_;
};

}  // namespace kit
