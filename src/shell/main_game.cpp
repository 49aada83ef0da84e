/*
 * Connects the static services to the platform when the game is made, and lets go of them when it
 * ends. In between it reacts to the game gaining or losing the foreground: the director saves the
 * screens on the way out, and play is halted on the way back.
 */
#include "shell/main_game.h"

#include <utility>

#include "shell/asset_loader.h"
#include "shell/audio/audio_manager.h"
#include "shell/data/game_data.h"
#include "shell/input/tilt_sensor.h"
#include "shell/screens/screen_director.h"
#include "shell/services/connectivity_checker.h"

namespace tarn {

MainGame::MainGame(Platform platform, const ScreenFactory& firstScreen,
                   std::vector<ScreenType> screenTypes)
    : Game(std::move(platform)) {
  // The platform parameter was moved into the base, so from here on only GetPlatform() may be
  // used.
  Content().RootDirectory = GetPlatform().ResourceDirectory / ContentRootName;
  GetPlatform().Graphics.SetBackBufferSize(ScreenBounds.Width, ScreenBounds.Height);

  director_ = std::make_unique<ScreenDirector>(*this, std::move(screenTypes));
  AddComponent(*director_);
  TiltSensor::Start(GetPlatform().Input);
  ConnectivityChecker::Use(GetPlatform().Network);
  audio_ = AudioManager::Initialize(*this);
  data_ = GameData::Initialize(*this);

  if (firstScreen) director_->AddScreen(firstScreen());
}

MainGame::~MainGame() {
  // Comes before the reset, because the director is itself one of the components.
  UnloadComponents();
  director_.reset();  // first, because its screens may use any of the services
  TiltSensor::Forget();
  ConnectivityChecker::Forget();
  AssetLoader::Forget();
}

void MainGame::OnActivated() {
  // In a menu, or once the player is dead, there is nothing to pause and the music stays as it is.
  if (!GameData::IsPlaying || !GameData::PlayerAlive) return;
  GameData::IsPlaying = false;
  AudioManager::StartPauseMusic();
}

void MainGame::OnDeactivated() { director_->SaveScreenState(); }

}  // namespace tarn
