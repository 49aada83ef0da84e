/*
 * Runs a playfield through play, pause, death and the step to the next level. HandleInput stores
 * the controls for a later Update to pass on, and turns taps into pausing, resuming or retrying. A
 * global playing flag decides whether updates and drawing go to the playfield or to the pause
 * menu. At the end of a world a result screen is added instead of loading another level.
 */
#include "ui/screens/level_screen.h"

#include <string>

#include "shell/audio/audio_manager.h"
#include "shell/data/game_data.h"
#include "shell/screens/screen_director.h"
#include "shell/worlds.h"
#include "ui/screens/screen_flow.h"
#include "ui/screens/view_names.h"
#include "ui/screens/world_result_screen.h"

namespace tarn {
namespace {

// So that the jump which came too late does not also skip the death.
constexpr TimeSpan RetryDelay = 1s;

// The usage log has no name for the levels of the last world.
constexpr int NamedWorlds = 7;

}  // namespace

LevelScreen::LevelScreen(int levelIndex) : levelIndex_(levelIndex) {
  SetGestureMask(GestureType::Tap);
}

void LevelScreen::LoadContent() {
  if (AudioManager::MusicEnabled) AudioManager::PlaySong(AudioManager::GameplaySong);
  Director->Overlay.JitterTimer = GlitchOverlay::JitterPeriod;
  // The playfield must exist before LoadLevel, which loads the level into it.
  playfield_ = std::make_unique<Playfield>(*Director);
  LoadLevel();
}

void LevelScreen::UnloadContent() { playfield_.reset(); }

void LevelScreen::Update(const GameTime& time, bool otherScreenHasFocus,
                         bool coveredByOtherScreen) {
  ScreenBase::Update(time, otherScreenHasFocus, coveredByOtherScreen);
  // The base still gets its update, but play stands still while another screen covers this one.
  // That also keeps a finished world from adding its result screen again in each frame.
  if (coveredByOtherScreen) return;

  pauseMenu_.Update(time, input_.Tilt);
  if (!GameData::IsPlaying) {
    playfield_->UpdateStripOffsets(time);
    return;
  }

  RestartMusic(time);
  input_.Orientation = Director->GetPlatform().Input.Orientation();
  playfield_->Update(time, input_);
  if (playfield_->IsFinished()) FinishLevel();
}

void LevelScreen::LoadLevel() {
  // Steps on before loading, which is why the constructor takes the index before the first level:
  // -1 starts at level 0. After the last level the remainder wraps round to 0.
  levelIndex_ = (levelIndex_ + 1) % LevelCount;
  playfield_->Load(levelIndex_);
  SendLevelView();
}

void LevelScreen::RetryLevel() {
  AudioManager::PlaySound(BeepSound);
  playfield_->Retry();
  SendLevelView();
}

void LevelScreen::FinishLevel() {
  // True for all but the last level of a world. With, say, 5 levels to a world, indices 4 and 9 go
  // on to the result screen, which gets the index of the level just finished.
  if ((levelIndex_ + 1) % LevelsPerWorld != 0) {
    LoadLevel();
    return;
  }
  AudioManager::PlaySound(WorldFinishedSound);
  Director->AddScreen(std::make_unique<WorldResultScreen>(levelIndex_, playfield_->LevelTime(),
                                                          playfield_->RetryCount()),
                      OwnerPlayer);
}

void LevelScreen::SendLevelView() const {
  // Both numbers count from 1 for the log: with 5 levels to a world, index 7 is world 2, sector 3.
  const int world = levelIndex_ / LevelsPerWorld + 1;
  const int sector = levelIndex_ % LevelsPerWorld + 1;
  if (world > NamedWorlds) return;
  SendScreenView("World " + std::to_string(world) + ", sector " + std::to_string(sector));
}

void LevelScreen::HandleInput(const InputSnapshot& input) {
  // In the frame that ends a world, play has stopped but this screen still has the focus.
  if (playfield_->IsFinished()) return;

  // A screen without an owner reads the keyboard of player one.
  const int player = static_cast<int>(OwnerPlayer.value_or(PlayerIndex::One));
  input_.Keyboard = input.CurrentKeyboardStates[player];
  input_.Tilt = TiltSensor::GetState();
  input_.Touches = input.Touches;

  switch (pauseMenu_.HandleTouches(input.Touches)) {
    case PauseMenuPanel::Request::None: break;
    case PauseMenuPanel::Request::Resume: Resume(); break;
    // Going on to the gestures would reach for the playfield through HandleTap.
    case PauseMenuPanel::Request::Quit: Quit(); return;  // the playfield has gone
  }
  for (const GestureSample& gesture : input.Gestures) {
    if (gesture.Type == GestureType::Tap) HandleTap(Truncate(gesture.Position));
  }
}

void LevelScreen::HandleTap(Point position) {
  // Death is tested first, so a tap on the pause button then retries instead of pausing. A tap at
  // exactly one second after death is still ignored.
  if (!IsPlayerAlive()) {
    if (!RetryRect.Contains(position) || playfield_->GetLevel().DeathTime <= RetryDelay) return;
    AudioManager::PlayRetrySound();
    RetryLevel();
  } else if (PauseButtonRect.Contains(position) && !pauseMenu_.IsCalibrating()) {
    if (GameData::IsPlaying) {
      Pause();
    } else {
      Resume();
    }
  }
}

void LevelScreen::Pause() {
  AudioManager::PlaySound(PauseSound);
  AudioManager::StartPauseMusic();
  GameData::IsPlaying = false;
  pauseMenu_.Open();
}

void LevelScreen::Resume() {
  AudioManager::PlaySound(ResumeSound);
  AudioManager::StopSound(PauseLoopSound);
  GameData::IsPlaying = true;
  pauseMenu_.ShowMainPage();
  playfield_->ResetStripOffsets();
  // Starts the wait in RestartMusic, which begins to count with the next update in play.
  musicStarted_ = false;
  SendLevelView();
}

void LevelScreen::Quit() {
  AudioManager::StopSound(PauseLoopSound);
  StopSong();
  // This index counts worlds from 0, unlike the number sent to the usage log.
  LoadWorldTable(*this, levelIndex_ / LevelsPerWorld);
  SendScreenView(WorldTableViewName);
}

// After a resume the song waits for the resume sound to pass.
void LevelScreen::RestartMusic(const GameTime& time) {
  // The mark starts out true because LoadContent has started the song itself; only a resume clears
  // it.
  if (musicStarted_) return;
  musicDelay_ -= time.Elapsed;
  if (musicDelay_ > TimeSpan::zero()) return;

  // Refilled now, so that the next resume waits the full time again. The mark is set before the
  // music setting is read, so the wait also ends when music is off.
  musicDelay_ = MusicDelay;
  musicStarted_ = true;
  if (!AudioManager::MusicEnabled) return;
  // A paused song goes on from where it stopped, a stopped one starts anew, and one that is
  // playing is left alone.
  switch (AudioManager::Songs().State()) {
    case SoundState::Paused: AudioManager::Songs().Resume(); break;
    case SoundState::Stopped: AudioManager::PlaySong(AudioManager::GameplaySong); break;
    case SoundState::Playing: break;
  }
}

bool LevelScreen::IsPlayerAlive() const { return playfield_->GetLevel().GetPlayer().IsAlive; }

void LevelScreen::Draw(const GameTime& time) {
  if (GameData::IsPlaying) {
    playfield_->Draw(time);
    return;
  }
  playfield_->DrawStripBackground();
  Director->Overlay.DrawNoise(Director->GetSpriteBatch());
  pauseMenu_.Draw(time, Director->GetSpriteBatch());
}

TouchTargets LevelScreen::GetTouchTargets() const {
  // In play a finger anywhere jumps, or retries.
  TouchTargets targets =
      GameData::IsPlaying ? TouchTargets{.Buttons = {RetryRect}} : pauseMenu_.GetTouchTargets();
  // Offered in play and in pause alike, since the same button does both. The conditions match
  // those in HandleTap.
  if (IsPlayerAlive() && !pauseMenu_.IsCalibrating()) targets.Pause = PauseButtonRect;
  return targets;
}

void LevelScreen::ToggleDebugViewFlag(unsigned flags) {
  // A partly set group counts as unset: with 01 set, toggling 11 gives 11, and toggling it again
  // gives 00.
  const bool areAllSet = (debugViewFlags_ & flags) == flags;
  debugViewFlags_ = areAllSet ? debugViewFlags_ & ~flags : debugViewFlags_ | flags;
}

}  // namespace tarn
