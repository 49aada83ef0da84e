// A world's title card. It covers the play screen until the player starts and it has counted down.
#pragma once

#include <string>

#include "ui/screens/canvas_screen.h"

namespace tarn {

class WorldIntroScreen : public CanvasScreen<> {
 public:
  // The index of the level before the world's first, as for the play screen: -1, 9, 19 and so on.
  explicit WorldIntroScreen(int levelIndex);

  void Update(const GameTime& time, bool otherScreenHasFocus, bool coveredByOtherScreen) override;
  void HandleInput(const InputSnapshot& input) override;
  TouchTargets GetTouchTargets() const override;

 private:
  static constexpr TimeSpan CountdownTime = 3s;

  bool IsWaiting() const { return IsFullyShown() && !isStarted_; }
  void StartByTap();
  void Leave(int page);
  void CountDown(TimeSpan elapsed);

  void Paint(ScreenCanvas& canvas, const GameTime& time) override;

  int world_;  // from 0
  std::string titleText_;
  TouchButton start_;
  TouchButton menu_;
  TouchButtonGroup buttons_{&start_, &menu_};
  bool isStarted_ = false;
  TimeSpan countdown_ = CountdownTime;
  TimeSpan nextBeep_ = CountdownTime;
};

}  // namespace tarn
