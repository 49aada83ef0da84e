#include "ui/screens/loading_screen.h"

#include <utility>

#include "shell/audio/audio_manager.h"

namespace tarn {
namespace {

constexpr std::string_view LoadingMessageText = "Loading...";
constexpr TimeSpan GlitchDelay = 60s;

// Starting a song for the first time is slow, so it is done here. That leaves the player paused on
// the play song, for the play screen to resume.
void WarmUpSongs() {
  for (const Song* song : {&AudioManager::ResultSong, &AudioManager::GameplaySong}) {
    AudioManager::PlaySong(*song);
    AudioManager::Songs().Pause();
  }
}

}  // namespace

void LoadingScreen::Load(ScreenDirector& director, bool isSlow, std::optional<PlayerIndex> player,
                         Screens screens) {
  for (ScreenBase* screen : director.GetScreens()) screen->Close();

  if (isSlow && !AssetLoader::AllLoaded) {
    if (AudioManager::MusicEnabled) WarmUpSongs();
    AssetLoader::LoadAll(director.Content());
  }
  director.AddScreen(std::unique_ptr<ScreenBase>(new LoadingScreen(isSlow, std::move(screens))),
                     player);
}

LoadingScreen::LoadingScreen(bool isSlow, Screens screens)
    : CanvasScreen(GlitchDelay), isSlow_(isSlow), screensToAdd_(std::move(screens)) {
  CanSaveState = false;
}

void LoadingScreen::LoadContent() {
  if (isSlow_) CanvasScreen::LoadContent();
}

void LoadingScreen::Update(const GameTime& time, bool otherScreenHasFocus,
                           bool coveredByOtherScreen) {
  CanvasScreen::Update(time, otherScreenHasFocus, coveredByOtherScreen);
  if (!otherScreensGone_) return;
  minimumTime_ -= time.Elapsed;
  if (minimumTime_ <= 0s) HandOver();
}

void LoadingScreen::HandOver() {
  Director->RemoveScreen(*this);
  for (auto& screen : screensToAdd_) {
    if (screen != nullptr) Director->AddScreen(std::move(screen), OwnerPlayer);
  }
  // Or the game would race through the time that their content took to load.
  Director->GetGame().ResetElapsedTime();
}

// The wait starts with a draw, so that the player has seen the last of the other screens go.
void LoadingScreen::Draw(const GameTime& time) {
  if (!otherScreensGone_ && IsFullyShown()) otherScreensGone_ = Director->GetScreens().size() == 1;
  if (isSlow_) CanvasScreen::Draw(time);
}

void LoadingScreen::Paint(ScreenCanvas& canvas, const GameTime&) {
  canvas.DrawAround(AssetLoader::BackdropLowerTexture);
  canvas.DrawAround(AssetLoader::BackdropUpperTexture);
  canvas.DrawAround(AssetLoader::LoadingTexture);
  canvas.DrawMessage(LoadingMessageText);
}

}  // namespace tarn
