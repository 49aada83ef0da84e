// The world table: eight cards to flick through, of which the first four start a world.
#pragma once

#include <array>

#include "shell/screens/control_screen.h"
#include "ui/controls/flick_tracker.h"
#include "ui/screens/canvas_screen.h"
#include "ui/screens/world_card_panel.h"

namespace tarn {

class WorldSelectScreen : public CanvasScreen<ControlScreen> {
 public:
  // Page 0 shows the first world.
  explicit WorldSelectScreen(int startPage);

  void LoadContent() override;
  void Update(const GameTime& time, bool otherScreenHasFocus, bool coveredByOtherScreen) override;
  void HandleInput(const InputSnapshot& input) override;
  void Draw(const GameTime& time) override;
  TouchTargets GetTouchTargets() const override;

 private:
  // All cards share one place: that of the current page.
  Rectangle CardBounds() const { return worlds_.front().Bounds; }

  void ChooseWorld(int page);
  void OpenTutorial(bool fromHelp);
  void GoBack();
  void ShowLeaderboard();
  void ShowHelp();

  void Paint(ScreenCanvas& canvas, const GameTime& time) override;
  void Present(ScreenCanvas& canvas) override;

  int startPage_;
  std::array<WorldEntry, FlickTracker::LastPage + 1> worlds_;
  ParticleEffect sparkleEffect_;
  TouchButton back_;
  TouchButton leaderboard_;
  TouchButton help_;
  TouchButtonGroup buttons_{&back_, &leaderboard_, &help_};
};

}  // namespace tarn
