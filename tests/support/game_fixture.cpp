/*
 * Plays a game without devices by setting the state of its headless input and then running the
 * frame that reads it. Sounds are recorded through a callback set before any game is launched.
 */
#include "support/game_fixture.h"

#include <algorithm>

#include "shell/asset_loader.h"

namespace tarn {
namespace {

constexpr int Finger = 1;

}  // namespace

GameFixture::GameFixture() : Devices(TARN_RESOURCE_DIR) {
  // Gives each test the same random numbers on every run.
  Random::FixDefaultSeeds(1);
  Devices.Audio.OnPlay = [this](std::string_view name, const SoundSettings&) {
    PlayedSounds.emplace_back(name);
  };
}

void GameFixture::Launch(const ScreenFactory& firstScreen, std::vector<ScreenType> screenTypes) {
  // Without this, the new game would be built while the old one still existed.
  game_.reset();
  game_ = std::make_unique<MainGame>(Devices.AsPlatform(), firstScreen, std::move(screenTypes));
  game_->Run();
}

void GameFixture::Start() {
  Launch();
  AssetLoader::LoadAll(game_->Content());
}

void GameFixture::RunFrames(int count) {
  for (int frame = 0; frame < count; ++frame) {
    game_->UpdateOnce();
    game_->DrawOnce();
  }
}

void GameFixture::RunFor(TimeSpan span) {
  // A part of a step left over still costs a whole frame.
  for (; span > TimeSpan::zero(); span -= Game::Step) RunFrames();
}

void GameFixture::Press(Vector2 position) {
  Devices.Input.Touch().Press(Finger, position);
  RunFrames();
}

void GameFixture::MoveTo(Vector2 position) {
  Devices.Input.Touch().Move(Finger, position);
  RunFrames();
}

void GameFixture::Release() {
  Devices.Input.Touch().Release(Finger);
  RunFrames();
}

void GameFixture::Tap(Vector2 position) {
  Press(position);
  Release();
}

void GameFixture::PressBack() {
  Devices.Input.Pads[0].Down = Buttons::Back;
  RunFrames();
  // No frame is run here, so the game sees the button released in the next one.
  Devices.Input.Pads[0].Down = Buttons::None;
}

int GameFixture::TimesPlayed(std::string_view sound) const {
  return static_cast<int>(std::ranges::count(PlayedSounds, sound));
}

}  // namespace tarn
