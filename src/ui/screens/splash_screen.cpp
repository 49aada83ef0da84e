#include "ui/screens/splash_screen.h"

#include "ui/screens/loading_screen.h"
#include "ui/screens/main_menu_screen.h"
#include "ui/screens/view_names.h"

namespace tarn {
namespace {

constexpr TimeSpan GlitchDelay = 2s;
constexpr TimeSpan ShowTime = 5s;
constexpr int SecondPictureTop = 124;  // px

}  // namespace

SplashScreen::SplashScreen() : CanvasScreen(GlitchDelay) {}

void SplashScreen::Update(const GameTime& time, bool otherScreenHasFocus,
                          bool coveredByOtherScreen) {
  CanvasScreen::Update(time, otherScreenHasFocus, coveredByOtherScreen);
  elapsed_ += time.Elapsed;
  if (elapsed_ < ShowTime) return;

  SendScreenView(MainMenuViewName);
  LoadingScreen::Screens screens;
  screens.push_back(std::make_unique<MainMenuScreen>());
  LoadingScreen::Load(*Director, /*isSlow=*/true, PlayerIndex::One, std::move(screens));
}

void SplashScreen::Paint(ScreenCanvas& canvas, const GameTime&) {
  canvas.DrawAround(AssetLoader::BackdropLowerTexture);
  canvas.DrawAround(AssetLoader::BackdropUpperTexture);
  canvas.DrawAround(AssetLoader::SplashFirstTexture);
  canvas.DrawCentredAcross(AssetLoader::SplashSecondTexture, SecondPictureTop);
}

}  // namespace tarn
