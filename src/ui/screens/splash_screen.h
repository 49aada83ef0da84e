// The first screen: shows the game's emblem for five seconds, then loads the main menu.
#pragma once

#include <memory>

#include "kit/content/content_manager.h"
#include "ui/screens/canvas_screen.h"

namespace tarn {

class SplashScreen : public CanvasScreen<> {
 public:
  SplashScreen();

  void LoadContent() override;
  void UnloadContent() override;
  void Update(const GameTime& time, bool otherScreenHasFocus, bool coveredByOtherScreen) override;

 private:
  void Paint(ScreenCanvas& canvas, const GameTime& time) override;

  std::unique_ptr<ContentManager> content_;  // for its own pictures
  const Texture2D* firstTexture_ = nullptr;
  const Texture2D* secondTexture_ = nullptr;
  TimeSpan elapsed_{};
};

}  // namespace tarn
