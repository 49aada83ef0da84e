// Follows a world's last level: shows its time and what that earned, and leads on to the next.
#pragma once

#include <string>

#include "ui/screens/award_ceremony.h"
#include "ui/screens/canvas_screen.h"
#include "ui/screens/world_result.h"

namespace tarn {

class WorldResultScreen : public CanvasScreen<> {
 public:
  // The index is that of the world's last level. Stops play, and saves what was earned at once.
  WorldResultScreen(int levelIndex, TimeSpan worldTime, int retryCount);

  const WorldResult& Result() const { return result_; }

  void LoadContent() override;
  void Update(const GameTime& time, bool otherScreenHasFocus, bool coveredByOtherScreen) override;
  void HandleInput(const InputSnapshot& input) override;
  TouchTargets GetTouchTargets() const override { return buttons_.Targets(); }

 private:
  void Continue();
  void Rate();
  void ReturnToWorldTable();

  void Paint(ScreenCanvas& canvas, const GameTime& time) override;
  void PaintPanel(ScreenCanvas& canvas) const;
  void PaintRetries(ScreenCanvas& canvas) const;
  void Present(ScreenCanvas& canvas) override { canvas.Present(ceremony_.Shake()); }

  WorldResult result_;
  AwardCeremony ceremony_;
  TextBuilder timeText_{""};
  std::string retryText_;
  bool songStarted_ = false;
  TouchButton continue_;
  TouchButton leaderboard_;
  TouchButton rate_;
  TouchButtonGroup buttons_{&continue_, &leaderboard_, &rate_};
};

}  // namespace tarn
