// All four worlds in one sitting, by touches and tilt alone.

#include <cmath>
#include <map>
#include <numbers>

#include "app/journey_fixture.h"
#include "replay/replay.h"
#include "replay/shipped_routes.h"
#include "shell/data/game_data.h"
#include "shell/worlds.h"

namespace tarn {
namespace {

// Follows the winning keys for a while and then holds others, until some such slip kills.
std::optional<KeySequence> FindFatalKeys(int levelIndex) {
  constexpr std::size_t FirstSlip = 150, SlipSpacing = 60, SlipLength = 180;  // updates
  const KeySequence winning = WinningKeys(levelIndex);
  for (std::size_t slip = FirstSlip; slip < winning.size(); slip += SlipSpacing) {
    for (const char* held : {"R", "L", "RJ", "LJ"}) {
      KeySequence keys(winning.begin(), winning.begin() + slip);
      keys.insert(keys.end(), SlipLength, *RouteKeys::Parse(held));
      Replay replay;  // a new one, for its clock
      replay.GetPlayfield().Load(levelIndex);
      for (const RouteKeys step : keys) replay.Step(step);
      if (replay.GetPlayer().IsKilled()) return keys;
    }
  }
  return std::nullopt;
}

// By level index, one in each world. A world's last levels are the likeliest to kill.
std::map<int, KeySequence> PlanDeaths() {
  std::map<int, KeySequence> deaths;
  for (int world = 0; world < PlayableWorldCount; ++world) {
    for (int index = (world + 1) * LevelsPerWorld - 1; index >= world * LevelsPerWorld; --index) {
      if (const auto keys = FindFatalKeys(index)) {
        deaths[index] = *keys;
        break;
      }
    }
  }
  return deaths;
}

class WholeGame : public JourneyFixture {
 protected:
  WholeGame() { Hands = MakeTouchDriver(*this); }

  void PlayWorld(int world) {
    attemptStart_ = {};
    for (int index = world * LevelsPerWorld; index < (world + 1) * LevelsPerWorld; ++index) {
      if (deaths_.contains(index)) {
        Attempt(deaths_.at(index));
        RetryAfterDeath();
        attemptStart_ = PlayTime();
      }
      Attempt(WinningKeys(index));
      Hands->Hold({});
      attemptStart_ = PlayTime();
      Await("the end of level " + std::to_string(index),
            [&] { return !Top<LevelScreen>() || PlayScreen().LevelIndex() > index; });
    }
  }

  TimeSpan PlayedTime() const { return attemptStart_; }

 private:
  TimeSpan PlayTime() { return PlayScreen().GetPlayfield().LevelTime(); }
  TimeSpan AttemptTime() { return PlayTime() - attemptStart_; }
  bool IsOver() {
    return GetPlayer().IsKilled() || PlayScreen().GetPlayfield().GetLevel().IsCleared;
  }

  void Attempt(const KeySequence& keys) {
    RunFor(1s);
    PauseUntilSlabsAreInStep();
    // A level is steered by the input of the update before, so the keys are held one update early.
    for (std::size_t next = AttemptTime() / Game::Step + 1; next <= keys.size() && !IsOver();
         ++next) {
      Hands->Hold(next < keys.size() ? keys[next] : RouteKeys{});
      Step();
    }
  }

  // Slabs bob with the game's clock, and routes were made on one that starts with the level.
  void PauseUntilSlabsAreInStep() {
    constexpr double BobPeriod = 2 * std::numbers::pi / 3;  // s
    constexpr TimeSpan TapTime = 2 * Game::Step;
    Hands->TogglePause();
    ASSERT_FALSE(GameData::IsPlaying);
    Await("the slabs", [&] {
      const double lead = TotalSeconds(GetGame().TotalTime() + TapTime - AttemptTime());
      return std::abs(std::remainder(lead, BobPeriod)) < TotalSeconds(Game::Step) / 4;
    });
    Hands->TogglePause();
  }

  const std::map<int, KeySequence> deaths_ = PlanDeaths();  // before the launch: one game at a time
  TimeSpan attemptStart_{};                                 // of the world's play time
};

TEST_F(WholeGame, IsPlayedToItsEndAndRememberedAfterARestart) {
  LaunchToMainMenu();
  OpenWorldTable();
  std::vector<WorldResult> results;
  for (int world = 0; world < PlayableWorldCount; ++world) {
    Hands->PressMainButton();
    if (world == 0) ReadTutorial();
    StartFromIntro();
    PlayWorld(world);
    results.push_back(LeaveResult());
    EXPECT_EQ(results.back().Time, PlayedTime());
    EXPECT_EQ(results.back().RetryCount, 1);
  }

  LaunchToMainMenu();
  EXPECT_EQ(GameData::DeathCount, PlayableWorldCount);
  const std::vector<std::string> earned = ReadAchievements();
  EXPECT_THAT(earned, testing::IsSupersetOf({"Drawn In", "Up to Speed", "Hard Pressed", "Shutdown",
                                             "Model Employee", "Incident Report"}));
  EXPECT_THAT(earned, testing::Not(testing::Contains("Clean Record")));
  OpenWorldTable();
  for (const WorldResult& result : results) ExpectRecord(result);
}

}  // namespace
}  // namespace tarn
