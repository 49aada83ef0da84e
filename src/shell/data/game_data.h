// What the game remembers between runs, and the run-time flags through which its parts coordinate.
#pragma once

#include <array>
#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "kit/game.h"
#include "kit/services/damaged_saves.h"
#include "kit/services/saved_files.h"
#include "shell/prelude.h"

namespace tarn {

struct SaveFile;

class GameData : public GameComponent {
 public:
  static constexpr int MinTiltSensitivity = 1;
  static constexpr int DefaultTiltSensitivity = 3;
  static constexpr int MaxTiltSensitivity = 5;

  // The best time of a world that has never been finished.
  static constexpr TimeSpan NotPlayedTime = 24h;

  // Saved by SaveSettings, with the two switches of AudioManager.
  static inline int TiltSensitivity = DefaultTiltSensitivity;
  static inline bool ShowIntro = true;
  static inline bool HasRated = false;

  // Saved by SaveTimes and SaveCounter.
  static inline std::array<TimeSpan, 8> BestTimes{};  // world 1 first
  static inline int DeathCount = 0;

  // Saved by SaveFlags. Each earns an achievement, and none is ever cleared.
  static inline bool World1Completed = false;
  static inline bool World2Completed = false;
  static inline bool World3Completed = false;
  static inline bool World4Completed = false;
  static inline bool NoRetryWorld = false;
  static inline bool FirstDeath = false;
  static inline bool DeadlyStripTouched = false;
  static inline bool CutDeath = false;
  static inline bool ChargerTouched = false;
  static inline bool LaserTouched = false;
  static inline bool ThreeStarWorld = false;
  static inline std::array<bool, 8> ReservedFlags{};  // only carried through

  // Not saved.
  static inline Vector3 TiltCalibration{};  // g, the reading that counts as level
  static inline std::string AppInfoText;    // the version
  static inline bool IsPlaying = false;     // a level is running and not paused
  static inline bool LevelEventFreeze = false;
  static inline bool PlayerAlive = false;
  static inline bool AnimateOutsidePlay = false;
  static inline bool PageGatedAnimations = false;  // the world cards move only on their own page
  static inline int MenuPageIndex = 0;

  // Adds the component to the game and reads the save files. The caller keeps it alive.
  static std::unique_ptr<GameData> Initialize(Game& game);
  using GameComponent::Initialize;
  ~GameData() override;

  static GameData* Instance() { return instance_; }
  bool IsLoaded() const { return isLoaded_; }

  // The four files, in the documents store's own folder.
  static const SavedFiles Saves;

  // Gives every value above its start-up value.
  static void Reset();

  // Each rewrites one file. A failure is logged and play goes on; without a game nothing is saved.
  static void SaveSettings();
  static void SaveTimes();
  static void SaveCounter();
  static void SaveFlags();

  // Adds one to DeathCount, which stops at its largest value, and saves it.
  static void CountDeath();

  static void ShowAlertA();  // there is no connection
  static void ShowAlertB();  // this world has no leaderboard

 private:
  explicit GameData(const Platform& platform);

  void LoadAll();
  void Load(const SaveFile& file);
  static void Save(const SaveFile& file);

  static inline GameData* instance_ = nullptr;

  const Platform& platform_;
  std::map<std::string_view, SaveState> saves_;  // what the files were found to be, and are since
  bool isLoaded_ = false;
};

}  // namespace tarn
