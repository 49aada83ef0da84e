/*
 * Rates a finished world and keeps what it earned. RecordWorldEnd builds the WorldResult, updates
 * GameData and saves the times and the flags only if they changed; ReportScore and RatingText then
 * read that result. The stars come from StarsFor, and a world it does not rate gets no record and
 * no text.
 */
#include "ui/screens/world_result.h"

#include <algorithm>
#include <array>
#include <utility>

#include "shell/data/game_data.h"
#include "shell/services/gamer_catalogue.h"
#include "ui/screens/star_rating.h"

namespace tarn {
namespace {

// Each names the limit for the next star. Worlds 5 to 7 share the last text.
constexpr std::array<std::string_view, 5> OneStarRatingTexts{
    "Beat 2:50 for two stars", "Beat 3:10 for two stars", "Beat 3:40 for two stars",
    "Beat 4:55 for two stars", "Beat 0:45 for two stars"};
// Kept in step with StarRatingLimits by hand: the first world's 120 s is written here as 2:00.
constexpr std::array<std::string_view, 5> TwoStarRatingTexts{
    "Beat 2:00 for three stars", "Beat 2:20 for three stars", "Beat 2:55 for three stars",
    "Beat 3:50 for three stars", "Beat 0:30 for three stars"};
constexpr std::string_view ThreeStarRatingText = "A superb run!";

constexpr std::array WorldFlags{&GameData::World1Completed, &GameData::World2Completed,
                                &GameData::World3Completed, &GameData::World4Completed};

// Returns whether any of them is new.
bool EarnFlags(const WorldResult& result) {
  bool isNew = false;
  // The exchange sets the flag and hands back its old value, so a flag earned before does not
  // count as new.
  const auto earn = [&isNew](bool& flag) { isNew |= !std::exchange(flag, true); };

  if (result.RetryCount == 0) earn(GameData::NoRetryWorld);
  if (result.World < std::ssize(WorldFlags)) {
    if (result.StarCount == MostStars) earn(GameData::ThreeStarWorld);
    earn(*WorldFlags[result.World]);
  }
  return isNew;
}

}  // namespace

WorldResult RecordWorldEnd(int world, TimeSpan time, int retryCount) {
  WorldResult result{world, time, retryCount, StarsFor(world, time)};
  // An unrated world stops at the first test, before BestTimes is read. Equalling the best time is
  // no record.
  result.IsNewRecord = result.StarCount > 0 && time < GameData::BestTimes[world];
  if (result.IsNewRecord) {
    GameData::BestTimes[world] = time;
    GameData::SaveTimes();
  }
  if (EarnFlags(result)) GameData::SaveFlags();
  return result;
}

void ReportScore(GamerServices& gamer, const WorldResult& result) {
  if (result.World >= std::ssize(LeaderboardId) || !gamer.IsSignedIn()) return;
  // Whole hundredths, cut off and not rounded: 83.456 s is sent as 8345.
  const auto hundredths = static_cast<std::int64_t>(TotalSeconds(result.Time) * 100);
  gamer.ReportScore(LeaderboardId[result.World], hundredths);
}

std::string_view RatingText(const WorldResult& result) {
  // World 6, counted from 0, is held to row 4, the last.
  const std::size_t row = std::min<std::size_t>(result.World, OneStarRatingTexts.size() - 1);
  switch (result.StarCount) {
    case 1: return OneStarRatingTexts[row];
    case 2: return TwoStarRatingTexts[row];
    case 3: return ThreeStarRatingText;
    default: return {};
  }
}

}  // namespace tarn
