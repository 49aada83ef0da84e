/*
 * Ties the game's static variables to the lines of four text files. Each builder function lists
 * pointers to the live variables, so one SaveFile works both ways: Parse writes through the
 * pointers and Format reads through them. Initialize registers the component, resets everything
 * and then reads the files in turn. After that each save method rewrites its whole file through
 * the single instance, which holds the platform and the state of each file. The order of the
 * pointers is the file format.
 */
#include "shell/data/game_data.h"

#include <algorithm>
#include <limits>
#include <span>

#include "kit/services/damaged_saves.h"
#include "kit/services/gamer_services.h"
#include "kit/services/storage.h"
#include "kit/services/system_services.h"
#include "shell/audio/audio_manager.h"
#include "shell/data/save_file.h"
#include "shell/main_game.h"

namespace tarn {
namespace {

// Seven of the eight entries; the last one gets its own line without the limits of a played world.
constexpr std::size_t WorldsTimed = GameData::BestTimes.size() - 1;

// No world is ended in no time, and none is stored slower than not played at all. The last entry
// belongs to no world and is only carried through, whatever it holds.
SaveFile BestTimesFile() {
  SaveFile file{MainGame::TimesFileName};
  for (TimeSpan& time : std::span(GameData::BestTimes).first(WorldsTimed)) {
    file.Lines.emplace_back(SavedTime{&time, TimeSpan(1), GameData::NotPlayedTime});
  }
  file.Lines.emplace_back(SavedTime{&GameData::BestTimes.back()});
  return file;
}

SaveFile SettingsFile() {
  const SavedNumber sensitivity{&GameData::TiltSensitivity, GameData::MinTiltSensitivity,
                                GameData::MaxTiltSensitivity};
  // Lines are matched by position alone, so a new setting belongs at the end. Reset leaves the two
  // audio switches as they are.
  return {MainGame::SettingsFileName,
          {&AudioManager::MusicEnabled, &AudioManager::SoundEnabled, sensitivity,
           &GameData::ShowIntro, &GameData::HasRated}};
}

SaveFile DeathCountFile() {
  return {MainGame::CounterFileName, {SavedNumber{&GameData::DeathCount}}};
}

// In the order of their file.
constexpr bool* AchievementFlags[] = {
    &GameData::World1Completed,    &GameData::World2Completed, &GameData::World3Completed,
    &GameData::World4Completed,    &GameData::NoRetryWorld,    &GameData::FirstDeath,
    &GameData::DeadlyStripTouched, &GameData::CutDeath,        &GameData::ChargerTouched,
    &GameData::LaserTouched,       &GameData::ThreeStarWorld};

SaveFile AchievementFlagsFile() {
  SaveFile file{MainGame::FlagsFileName};
  // Eleven named flags, then eight reserved ones: 19 lines.
  for (bool* flag : AchievementFlags) file.Lines.emplace_back(flag);
  for (bool& flag : GameData::ReservedFlags) file.Lines.emplace_back(&flag);
  return file;
}

// Every file of the game's data, in the order in which they are read.
constexpr SaveFile (*Files[])() = {BestTimesFile, SettingsFile, DeathCountFile,
                                   AchievementFlagsFile};

bool IsSaveFile(std::string_view name) {
  return std::ranges::any_of(Files, [&](const auto file) { return file().Name == name; });
}

}  // namespace

const SavedFiles GameData::Saves{.Folder = "", .IsSaved = IsSaveFile};

GameData::GameData(const Platform& platform) : platform_(platform) { instance_ = this; }

GameData::~GameData() {
  // From here on Save returns early, so nothing can write the reset values over the files.
  instance_ = nullptr;
  Reset();
}

std::unique_ptr<GameData> GameData::Initialize(Game& game) {
  std::unique_ptr<GameData> data(new GameData(game.GetPlatform()));
  game.AddComponent(*data);
  data->LoadAll();
  return data;
}

void GameData::Reset() {
  TiltSensitivity = DefaultTiltSensitivity;
  ShowIntro = true;
  HasRated = false;
  BestTimes.fill(NotPlayedTime);
  DeathCount = 0;
  for (bool* flag : AchievementFlags) *flag = false;
  ReservedFlags.fill(false);

  TiltCalibration = {};
  AppInfoText.clear();
  IsPlaying = LevelEventFreeze = PlayerAlive = AnimateOutsidePlay = PageGatedAnimations = false;
  MenuPageIndex = 0;
}

void GameData::LoadAll() {
  // Must come before the files are read: Parse leaves a variable alone when its line is damaged,
  // and so it keeps the default set here.
  Reset();
  AppInfoText = platform_.ApplicationVersion;
  for (const auto file : Files) Load(file());
  platform_.Gamer.ShowSignIn();
  isLoaded_ = true;
}

void GameData::Load(const SaveFile& file) {
  // The map's keys are views, so a file's name must outlive this object. The SaveState kept here
  // is handed back to WriteSave when the same file is saved.
  ReadSave(platform_.Documents, file.Name, saves_[file.Name],
           [&](std::string_view text) { return file.Parse(text); });
}

void GameData::Save(const SaveFile& file) {
  if (instance_ == nullptr) return;
  WriteSave(instance_->platform_.Documents, file.Name, file.Format(), instance_->saves_[file.Name]);
}

void GameData::SaveSettings() { Save(SettingsFile()); }
void GameData::SaveTimes() { Save(BestTimesFile()); }
void GameData::SaveCounter() { Save(DeathCountFile()); }
void GameData::SaveFlags() { Save(AchievementFlagsFile()); }

void GameData::CountDeath() {
  // Testing first avoids signed overflow, which is undefined. A negative count would also be
  // refused at the next load, where the minimum is 0.
  if (DeathCount < std::numeric_limits<int>::max()) ++DeathCount;
  SaveCounter();
}

void GameData::ShowAlertA() {
  instance_->platform_.AlertViews.Show(
      {"No connection", "Achievements and leaderboards need a network connection.", {"OK"}});
}

void GameData::ShowAlertB() {
  instance_->platform_.AlertViews.Show(
      {"No leaderboard", "This world is sealed, so it has no times to show.", {"OK"}});
}

}  // namespace tarn
