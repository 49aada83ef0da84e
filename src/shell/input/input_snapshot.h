// The input of one frame: keys and pads with those of the frame before, touches and gestures.
#pragma once

#include <array>
#include <optional>
#include <vector>

#include "kit/input/input_device.h"
#include "shell/prelude.h"

namespace tarn {

class InputSnapshot {
 public:
  // None: anyone.
  using ControllingPlayer = std::optional<PlayerIndex>;

  InputSnapshot();

  std::array<KeyboardState, PlayerCount> CurrentKeyboardStates;
  std::array<GamePadState, PlayerCount> CurrentGamePadStates;
  std::array<KeyboardState, PlayerCount> LastKeyboardStates;
  std::array<GamePadState, PlayerCount> LastGamePadStates;
  std::array<bool, PlayerCount> GamePadWasConnected{};
  TouchCollection Touches;
  std::vector<GestureSample> Gestures;

  void Update(InputDevice& device);

  // Whether it went down in this frame. `who` receives the last player tested.
  bool WasKeyPressed(Keys key, ControllingPlayer player = {}, PlayerIndex* who = nullptr) const;
  bool WasButtonPressed(Buttons buttons, ControllingPlayer player = {},
                        PlayerIndex* who = nullptr) const;

  bool IsSelect(ControllingPlayer player = {}, PlayerIndex* who = nullptr) const;
  bool IsCancel(ControllingPlayer player = {}, PlayerIndex* who = nullptr) const;
  bool IsUp(ControllingPlayer player = {}) const;
  bool IsDown(ControllingPlayer player = {}) const;
  bool IsPause(ControllingPlayer player = {}) const;
};

}  // namespace tarn
