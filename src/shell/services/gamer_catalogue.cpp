/*
 * Keeps the achievements in one table, and turns it and the world names into the catalogue for the
 * gamer services.
 */
#include "shell/services/gamer_catalogue.h"

#include <string>

#include "shell/data/game_data.h"

namespace tarn {
namespace {

// IsEarned holds the address of a flag, not its value, so the table is constant while the flags
// change during play. Loaded progress is matched by Id, so each Id has to be unique.
constexpr AchievementDef Achievements[]{
    {"tarn.world1", "Drawn In", "Finish the Intake.", &GameData::World1Completed},
    {"tarn.world2", "Up to Speed", "Finish the Turbine Hall.", &GameData::World2Completed},
    {"tarn.world3", "Hard Pressed", "Finish the Press Room.", &GameData::World3Completed},
    {"tarn.world4", "Shutdown", "Finish The Core.", &GameData::World4Completed},
    {"tarn.three_stars", "Model Employee", "Earn three stars in a world.",
     &GameData::ThreeStarWorld},
    {"tarn.no_retry", "Clean Record", "Finish a world without a retry.", &GameData::NoRetryWorld},
    {"tarn.first_death", "Incident Report", "Die for the first time.", &GameData::FirstDeath},
    {"tarn.deadly_strip", "Mind the Floor", "Step on spikes.", &GameData::DeadlyStripTouched},
    {"tarn.cut", "Division of Labour", "Be cut to pieces.", &GameData::CutDeath},
    {"tarn.charger", "Right of Way", "Be hit by a crusher.", &GameData::ChargerTouched},
    {"tarn.laser", "Seen the Light", "Break a laser beam.", &GameData::LaserTouched},
};

}  // namespace

std::span<const AchievementDef> AchievementDefs() { return Achievements; }

GamerCatalogue BuildGamerCatalogue() {
  using Text = std::string;

  GamerCatalogue catalogue;
  for (const AchievementDef& def : Achievements) {
    catalogue.Achievements.push_back({Text(def.Id), Text(def.Title), Text(def.Description)});
  }
  // LeaderboardId takes its size from WorldNames, so one index fits both. A new world without an
  // identifier would still compile, with an empty one here. The ten in the text does not follow
  // LevelsPerWorld.
  for (std::size_t world = 0; world < WorldNames.size(); ++world) {
    catalogue.Leaderboards.push_back({Text(LeaderboardId[world]), Text(WorldNames[world]),
                                      "The fastest runs through all ten sectors."});
  }
  return catalogue;
}

}  // namespace tarn
