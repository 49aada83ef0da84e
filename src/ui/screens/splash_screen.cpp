/*
 * Shows two pictures over a backdrop for five seconds, then has the loading screen bring up the
 * main menu. The pictures live in a content manager that belongs to this screen and goes when the
 * content is unloaded. Paint dereferences them, so LoadContent must have run first.
 */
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

// The shared manager keeps what it loads for the whole run, so the pictures have one of their own.
void SplashScreen::LoadContent() {
  CanvasScreen::LoadContent();
  content_ = std::make_unique<ContentManager>(Director->Graphics(), Director->GetPlatform().Audio);
  // The same root lets the shared picture names resolve here too.
  content_->RootDirectory = Director->Content().RootDirectory;
  firstTexture_ = &content_->LoadTexture(AssetLoader::SplashFirstPicture.Name);
  secondTexture_ = &content_->LoadTexture(AssetLoader::SplashSecondPicture.Name);
}

void SplashScreen::UnloadContent() {
  // Both point to textures of this manager, so they are cleared before it is destroyed.
  firstTexture_ = secondTexture_ = nullptr;
  content_.reset();
  CanvasScreen::UnloadContent();
}

void SplashScreen::Update(const GameTime& time, bool otherScreenHasFocus,
                          bool coveredByOtherScreen) {
  CanvasScreen::Update(time, otherScreenHasFocus, coveredByOtherScreen);
  // The time counts from the first update, so loading the pictures does not shorten the show.
  elapsed_ += time.Elapsed;
  if (elapsed_ < ShowTime) return;

  SendScreenView(MainMenuViewName);
  LoadingScreen::Screens screens;
  screens.push_back(std::make_unique<MainMenuScreen>());
  LoadingScreen::Load(*Director, /*isSlow=*/true, PlayerIndex::One, std::move(screens));
}

void SplashScreen::Paint(ScreenCanvas& canvas, const GameTime&) {
  // Drawn from back to front: the backdrop must come before the pictures.
  canvas.DrawAround(AssetLoader::BackdropLowerTexture);
  canvas.DrawAround(AssetLoader::BackdropUpperTexture);
  canvas.Draw(*firstTexture_, CentredOn(AssetLoader::SplashFirstPicture, ScreenCentre));
  canvas.Draw(*secondTexture_, CentredAcross(AssetLoader::SplashSecondPicture, SecondPictureTop));
}

}  // namespace tarn
