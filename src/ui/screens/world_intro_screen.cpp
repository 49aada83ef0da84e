/*
 * Waits on a title until the player starts, then counts down three seconds and closes. The start
 * button or a tap on the dial sets isStarted_, which shuts off input, lets Update run the
 * countdown and switches Paint to the numbers. At zero CountDown sets GameData::IsPlaying and
 * closes the screen. Until the start, the player can also leave for the world table.
 */
#include "ui/screens/world_intro_screen.h"

#include <utility>

#include "shell/audio/audio_manager.h"
#include "shell/data/game_data.h"
#include "shell/worlds.h"
#include "ui/screens/screen_flow.h"

namespace tarn {
namespace {

constexpr TimeSpan GlitchDelay = 2s;
constexpr float BeepPitch = 0.2f;

std::string WorldTitleText(int world) {
  const std::string number = "World " + std::to_string(world + 1);
  return world < PlayableWorldCount ? number + ": " + std::string(WorldNames[world]) : number;
}

// Exactly 2 s left still shows three, but exactly 1 s already shows one. Below zero it stays at
// one.
const SharedTexture& CountdownTexture(TimeSpan left) {
  if (left >= 2s) return AssetLoader::CountdownThreeTexture;
  return left > 1s ? AssetLoader::CountdownTwoTexture : AssetLoader::CountdownOneTexture;
}

}  // namespace

// The index is one short of the world's first level, so one is added before the division: with ten
// levels to a world 9 gives world 1, where 9 / 10 would give 0.
WorldIntroScreen::WorldIntroScreen(int levelIndex)
    : CanvasScreen(GlitchDelay),
      world_((levelIndex + 1) / LevelsPerWorld),
      titleText_(WorldTitleText(world_)),
      start_(BottomRight(ProceedLook.Normal), [this] { isStarted_ = true; }),
      menu_(BottomLeft(BackLook.Normal), [this] { Leave(world_); }) {
  FadeInTime = 0s;
  SetGestureMask(GestureType::Tap);
  start_.HasPressSound = false;  // the first beep follows at once
}

void WorldIntroScreen::HandleInput(const InputSnapshot& input) {
  const Rectangle dial = CentredOn(AssetLoader::BackdropLowerTexture, ScreenCentre);
  if (IsWaiting() && WasBackPressed(input)) Leave(world_ + 1);
  if (IsWaiting() && WasTapped(input, dial)) StartByTap();
  buttons_.HandleInput(input.Touches, IsWaiting());
}

TouchTargets WorldIntroScreen::GetTouchTargets() const {
  return isStarted_ ? TouchTargets{} : buttons_.Targets();
}

void WorldIntroScreen::StartByTap() {
  isStarted_ = true;
  if (std::exchange(GameData::ShowIntro, false)) GameData::SaveSettings();
}

// Back as well as the menu button: the play screen below has started its song already, and the
// menus would play their own over it.
void WorldIntroScreen::Leave(int page) {
  StopSong();
  LoadWorldTable(*this, page);
}

void WorldIntroScreen::Update(const GameTime& time, bool otherScreenHasFocus,
                              bool coveredByOtherScreen) {
  CanvasScreen::Update(time, otherScreenHasFocus, coveredByOtherScreen);
  if (isStarted_) CountDown(time.Elapsed);
}

void WorldIntroScreen::CountDown(TimeSpan elapsed) {
  countdown_ -= elapsed;
  // Beeps at 3, 2 and 1 s but not at zero. The first update is already at or under 3 s and beeps
  // at once; an update long enough to pass two marks plays both beeps.
  for (; nextBeep_ > 0s && countdown_ <= nextBeep_; nextBeep_ -= 1s) {
    AudioManager::PlaySoundPitched(BeepSound, BeepPitch);
  }
  if (countdown_ <= 0s) {
    GameData::IsPlaying = true;
    Close();
  }
}

void WorldIntroScreen::Paint(ScreenCanvas& canvas, const GameTime&) {
  canvas.DrawAround(AssetLoader::BackdropLowerTexture);
  canvas.DrawMessage(titleText_);
  if (isStarted_) {
    canvas.DrawAround(CountdownTexture(countdown_));
  } else {
    canvas.DrawAround(AssetLoader::BackdropUpperTexture);
    canvas.DrawAround(AssetLoader::IntroPromptTexture);
    canvas.DrawButton(menu_, BackLook);
    canvas.DrawButton(start_, ProceedLook);
  }
}

}  // namespace tarn
