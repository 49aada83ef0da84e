// The keyboard and the pads at one moment, and what the player means by them.
#pragma once

#include <array>

#include "desktop/prelude.h"
#include "kit/input/buttons.h"

namespace desktop {

enum class Command { Confirm, Pause, Back, Left, Right, Up, Down };

struct Controls {
  KeyboardState Keyboard;
  std::array<GamePadState, PlayerCount> Pads;

  // By any of its keys, or on any pad.
  bool Holds(Command command) const;

  // Also sets the buttons that stand for the stick's four directions.
  void MoveStick(int pad, Vector2 position);
  void SetButton(int pad, Buttons button, bool down);

  // -1 left .. 1 right: keys and d-pads give all of it, a stick as much as it is pushed.
  float Steering() const;
};

}  // namespace desktop
