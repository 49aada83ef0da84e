// The game's achievements and leaderboards.
#pragma once

#include <array>
#include <span>
#include <string_view>

#include "kit/services/gamer_services.h"
#include "shell/prelude.h"
#include "shell/worlds.h"

namespace tarn {

// World 1 first.
inline constexpr std::array<std::string_view, WorldNames.size()> LeaderboardId{
    "tarn.time.world1", "tarn.time.world2", "tarn.time.world3", "tarn.time.world4"};

struct AchievementDef {
  std::string_view Id;
  std::string_view Title;
  std::string_view Description;
  const bool* IsEarned;  // a flag of GameData
};

// In the order in which they are reported.
std::span<const AchievementDef> AchievementDefs();

GamerCatalogue BuildGamerCatalogue();

}  // namespace tarn
