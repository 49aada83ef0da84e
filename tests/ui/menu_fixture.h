// A headless game whose frames can be read back as a list of pictures and a run of text.
#pragma once

#include <gmock/gmock.h>

#include <string>
#include <vector>

#include "shell/asset_loader.h"
#include "support/game_fixture.h"

namespace tarn {

class MenuFixture : public GameFixture {
 protected:
  struct Frame {
    struct Sprite {
      const Texture2D* Texture;
      Rectangle Bounds;  // from its top left corner to its bottom right
      Color Tint;
    };

    std::vector<Sprite> Sprites;
    std::string Text;  // all that was written, without spaces

    std::vector<Rectangle> PlacesOf(const Texture2D& texture) const;
    bool Shows(const Texture2D& texture) const { return !PlacesOf(texture).empty(); }
  };

  MenuFixture();

  // Runs one more frame.
  Frame Look();

  // Where the picture is drawn, which must be at exactly one place.
  Rectangle PlaceOf(const Texture2D& texture);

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
