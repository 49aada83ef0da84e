// A headless game whose frames can be read back as a list of pictures and a run of text.
#pragma once

#include <gmock/gmock.h>

#include "shell/asset_loader.h"
#include "support/drawn_frame.h"
#include "support/game_fixture.h"

namespace tarn {

class MenuFixture : public GameFixture {
 protected:
  MenuFixture();

  // Runs one more frame.
  DrawnFrame Look();

  Rectangle PlaceOf(const Texture2D& texture) { return Look().PlaceOf(texture); }

  // As a player would: on the picture, and with time for its sounds to end.
  void TapOn(const Texture2D& texture);

  template <typename Screen>
  bool IsOnTop() {
    const auto screens = Director().GetScreens();
    return !screens.empty() && dynamic_cast<Screen*>(screens.back()) != nullptr;
  }

  // Returns whether a screen of that type came to be on top and fully shown.
  template <typename Screen>
  bool Reaches() {
    return RunUntil(
        [this] { return IsOnTop<Screen>() && Find<Screen>()->Phase == ScreenPhase::Active; });
  }

  template <typename Screen, typename... Arguments>
  Screen& Open(Arguments... arguments) {
    Screen& screen = Show<Screen>(arguments...);
    EXPECT_TRUE(Reaches<Screen>());
    return screen;
  }

  SoundState SongState() { return Devices.Audio.Songs().State(); }
  void GoOffline() { Devices.Network.Flags = 0; }
};

}  // namespace tarn
