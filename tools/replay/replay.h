// A game that does nothing but play a level, one update at a time, with the keys that it is given.
#pragma once

#include "kit/headless/headless_platform.h"
#include "level/playfield.h"
#include "replay/route.h"
#include "shell/main_game.h"

namespace tarn {

// It has default settings, a clock that starts at zero, and chances that repeat from run to run.
// It saves to memory only. Like any game, it must be the only one.
class Replay {
 public:
  // Without a device, draws go to that of the headless platform.
  explicit Replay(GraphicsDevice* graphics = nullptr);

  HeadlessPlatform Devices;

  MainGame& GetGame() { return game_; }
  Playfield& GetPlayfield();  // load a level into it first
  Level& GetLevel() { return GetPlayfield().GetLevel(); }
  Player& GetPlayer() { return GetLevel().GetPlayer(); }

  // The level is cleared and the player has not been killed.
  bool HasWon() { return GetLevel().IsCleared && !GetPlayer().IsKilled(); }

  void Step(RouteKeys keys = {});
  void Play(const Route& route);

  // A whole frame, into the back buffer. Animations advance by the time since the last one. While
  // GameData::IsPlaying is off, steps and draws are those of the paused picture.
  void Draw() { game_.DrawOnce(); }

 private:
  class Screen;

  MainGame game_;
  Screen* screen_;  // owned by the director
};

}  // namespace tarn
