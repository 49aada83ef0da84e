// The first screen: shows the game's emblem for five seconds, then loads the main menu.
#pragma once

#include "ui/screens/canvas_screen.h"

namespace tarn {

class SplashScreen : public CanvasScreen<> {
 public:
  SplashScreen();

  void Update(const GameTime& time, bool otherScreenHasFocus, bool coveredByOtherScreen) override;

 private:
  void Paint(ScreenCanvas& canvas, const GameTime& time) override;

  TimeSpan elapsed_{};
};

}  // namespace tarn
