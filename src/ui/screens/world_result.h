// What finishing a world earns: stars, a best time, achievements and a score.
#pragma once

#include <string_view>

#include "kit/services/gamer_services.h"
#include "shell/prelude.h"

namespace tarn {

struct WorldResult {
  int World = 0;  // from 0
  TimeSpan Time{};
  int RetryCount = 0;
  int StarCount = 0;  // 0 for a world that is not rated
  bool IsNewRecord = false;
};

// Rates the time, and saves a new best time and newly earned flags.
WorldResult RecordWorldEnd(int world, TimeSpan time, int retryCount);

// Record or not, if the world has a leaderboard and a player is signed in.
void ReportScore(GamerServices& gamer, const WorldResult& result);

// The time to beat for the next star, or praise for all three; empty without stars.
std::string_view RatingText(const WorldResult& result);

}  // namespace tarn
