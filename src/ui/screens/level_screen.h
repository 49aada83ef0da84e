// The screen on which the game is played: leads from level to level, pauses, and retries.
#pragma once

#include <memory>

#include "level/playfield.h"
#include "shell/main_game.h"
#include "shell/screens/screen_base.h"
#include "ui/screens/pause_menu_panel.h"

namespace tarn {

class LevelScreen : public ScreenBase {
 public:
  static constexpr Rectangle PauseButtonRect{95, 674, 185, 60};  // over the HUD's left panel
  static constexpr Rectangle RetryRect = MainGame::ScreenBounds;

  // Takes the index of the level before the first one to play.
  explicit LevelScreen(int levelIndex);

  void LoadContent() override;
  void UnloadContent() override;
  void Update(const GameTime& time, bool otherScreenHasFocus, bool coveredByOtherScreen) override;
  void HandleInput(const InputSnapshot& input) override;
  void Draw(const GameTime& time) override;
  TouchTargets GetTouchTargets() const override;

  int LevelIndex() const { return levelIndex_; }
  const PauseMenuPanel& PauseMenu() const { return pauseMenu_; }
  const Playfield& GetPlayfield() const { return *playfield_; }  // while the content is loaded

  // Switches for a debug view of the physics; the screen itself never draws one. Clears the given
  // flags if all of them are set, and otherwise sets them.
  void ToggleDebugViewFlag(unsigned flags);
  unsigned DebugViewFlags() const { return debugViewFlags_; }

 private:
  static constexpr TimeSpan MusicDelay = 500ms;

  void LoadLevel();
  void RetryLevel();
  void FinishLevel();
  void SendLevelView() const;

  void HandleTap(Point position);
  void Pause();
  void Resume();
  void Quit();
  void RestartMusic(const GameTime& time);
  bool IsPlayerAlive() const;

  int levelIndex_;
  std::unique_ptr<Playfield> playfield_;
  PauseMenuPanel pauseMenu_;
  PlayInput input_;  // read after one update, for the next
  TimeSpan musicDelay_ = MusicDelay;
  bool musicStarted_ = true;
  unsigned debugViewFlags_ = 0;
};

}  // namespace tarn
