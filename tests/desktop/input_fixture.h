// The desktop's input device with the panel over it, stepped as the game loop would.
#pragma once

#include <gmock/gmock.h>

#include "desktop/input/desktop_input.h"
#include "desktop/overlay/panel.h"
#include "kit/game.h"

namespace desktop {

class InputFixture : public testing::Test {
 protected:
  InputFixture() {
    Input.Touch().EnabledGestures = GestureType::Tap | GestureType::Flick;
    Input.SetAccelerationHandler([this](double, double y, double) { Tilt = y; });
  }

  void Step(int updates = 1) {
    for (int update = 0; update < updates; ++update) {
      Input.Update(Game::Step);
      for (const TouchLocation& touch : Input.Touch().GetState()) Touches.push_back(touch);
      while (const auto gesture = Input.Touch().ReadGesture()) Gestures.push_back(*gesture);
    }
  }

  // Down and up again between two updates.
  void Strike(Keys key) {
    Input.SetKey(key, true);
    Input.SetKey(key, false);
    Step(3);
  }

  bool SeesBack() const { return Input.GamePad(PlayerIndex::One).IsButtonDown(Buttons::Back); }

  Panel Dialog;
  DesktopInput Input{&Dialog};

  // What the game has seen.
  std::vector<TouchLocation> Touches;
  std::vector<GestureSample> Gestures;
  double Tilt = 0;
};

}  // namespace desktop
