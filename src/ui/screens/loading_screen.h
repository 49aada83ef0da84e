// Stands between the menus and play: waits for all other screens to go, then adds the next ones.
#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "ui/screens/canvas_screen.h"

namespace tarn {

class LoadingScreen : public CanvasScreen<> {
 public:
  using Screens = std::vector<std::unique_ptr<ScreenBase>>;  // bottom first; nulls are skipped

  // Closes every screen. Only a slow load shows anything, and the first one also loads the bulk of
  // the shared art, inside this call.
  static void Load(ScreenDirector& director, bool isSlow, std::optional<PlayerIndex> player,
                   Screens screens);

  void LoadContent() override;
  void Update(const GameTime& time, bool otherScreenHasFocus, bool coveredByOtherScreen) override;
  void Draw(const GameTime& time) override;

 private:
  LoadingScreen(bool isSlow, Screens screens);

  void Paint(ScreenCanvas& canvas, const GameTime& time) override;
  void HandOver();

  bool isSlow_;
  Screens screensToAdd_;
  bool otherScreensGone_ = false;
  TimeSpan minimumTime_ = 1s;  // still to wait once they are gone
};

}  // namespace tarn
