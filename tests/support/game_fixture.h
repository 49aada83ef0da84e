// A game on a platform without devices, and the means to play it frame by frame.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "kit/headless/headless_platform.h"
#include "shell/main_game.h"
#include "shell/screens/screen_director.h"

namespace tarn {

class GameFixture : public testing::Test {
 protected:
  GameFixture();

  HeadlessPlatform Devices;
  std::vector<std::string> PlayedSounds;  // in the order they started

  // Starts a game as the program does, with only the early assets; any earlier game ends first.
  // The devices stay, so a second launch finds the files that the first one saved.
  void Launch(const ScreenFactory& firstScreen = {}, std::vector<ScreenType> screenTypes = {});

  // Starts a game with all shared assets loaded and no screen.
  void Start();

  // Puts a new screen on top, starting a game first if there is none.
  template <typename Screen, typename... Arguments>
  Screen& Show(Arguments&&... arguments) {
    if (!game_) Start();
    auto screen = std::make_unique<Screen>(std::forward<Arguments>(arguments)...);
    Screen& shown = *screen;
    Director().AddScreen(std::move(screen));
    return shown;
  }

  MainGame& GetGame() { return *game_; }
  ScreenDirector& Director() { return game_->Director(); }

  // The topmost screen of that type, or null.
  template <typename Screen>
  Screen* Find() {
    Screen* found = nullptr;
    for (ScreenBase* screen : Director().GetScreens()) {
      if (auto* match = dynamic_cast<Screen*>(screen)) found = match;
    }
    return found;
  }

  // A frame is one update and one draw.
  void RunFrames(int count = 1);
  void RunFor(TimeSpan span);

  // Returns whether the condition came true in time.
  template <typename Condition>
  bool RunUntil(Condition condition, TimeSpan limit = 20s) {
    for (; limit > TimeSpan::zero() && !condition(); limit -= Game::Step) RunFrames();
    return condition();
  }

  // Each runs the frame in which the game sees it; a tap is a press and a release.
  void Press(Vector2 position);
  void MoveTo(Vector2 position);
  void Release();
  void Tap(Vector2 position);
  void Tap(const Rectangle& button) { Tap(button.Center().ToVector()); }
  void PressBack();

  int TimesPlayed(std::string_view sound) const;

 private:
  std::unique_ptr<MainGame> game_;
};

}  // namespace tarn
