/*
 * Plays the stored route of each level and checks that it wins, that its key steps are long enough
 * for a person, and that blind running and jumping does not win. The worlds are then played level
 * after level in one game, and the time at the end is held against the limit for three stars.
 * ClearsByItsRoute() takes the index from the level that is loaded, so a level must be loaded
 * before each call.
 */
#include "level/shipped_level.h"
#include "stage/cells.h"
#include "ui/screens/star_rating.h"

namespace tarn {
namespace {

// Plays the route of the loaded level, and then the celebration.
testing::AssertionResult ClearsByItsRoute(LevelFixture& game) {
  const int index = game.GetLevel().LevelIndex;
  game.Play(RouteOf(index));
  if (!game.HasWon()) {
    return testing::AssertionFailure()
           << PlaceOf(index, CellAt(game.GetPlayer().Position))
           << (game.GetPlayer().IsKilled() ? "killed" : "the route ends with collectibles left");
  }
  game.RunUntil([&] { return game.GetPlayfield().IsFinished(); });
  return testing::AssertionSuccess();
}

using RouteTest = ShippedLevelFixture;

TEST_P(RouteTest, APersonCouldClearTheLevel) {
  constexpr int ShortestPress = 6;  // updates
  for (const RouteStep& step : RouteOf(GetParam())) EXPECT_GE(step.Updates, ShortestPress);
  ASSERT_TRUE(ClearsByItsRoute(*this));

  // Slabs bob with the game's clock, which a level may start at any time of.
  Restart();
  EXPECT_TRUE(ClearsByItsRoute(*this)) << "later in the game";
}

INSTANTIATE_TEST_SUITE_P(Shipped, RouteTest, testing::Range(0, LevelCount), NameOfIndex);

using BlindRunTest = ShippedLevelFixture;

TEST_P(BlindRunTest, RunningRightAndJumpingClearsNothing) {
  constexpr int Patience = 40 * 60;  // updates
  for (const int period : {8, 30, 50, 60, 75, 90}) {
    Restart();
    Run(EntranceUpdates);
    // The period must be more than 6, as 6 updates go to the jump: 8 gives 6 with it and 2
    // without. Patience is checked between periods, so a period of 90 may run to 2430 updates.
    for (int update = 0; update < Patience && !GetPlayer().IsKilled(); update += period) {
      Run(6, "RJ");
      Run(period - 6, "R");
    }
    EXPECT_FALSE(HasWon()) << Place(CellAt(GetPlayer().Position)) << "cleared by a jump every "
                           << period << " updates";
  }
}

INSTANTIATE_TEST_SUITE_P(Shipped, BlindRunTest, testing::Range(2, LevelCount), NameOfIndex);

// Named for the world's first level.
class WorldTest : public LevelFixture, public testing::WithParamInterface<int> {};

TEST_P(WorldTest, ThreeStarsAreHardAndPossible) {
  const int first = GetParam();
  for (int index = first; index < first + LevelsPerWorld; ++index) {
    GetPlayfield().Load(index);
    ASSERT_TRUE(ClearsByItsRoute(*this));
  }
  // Read once, after the last level of the world. With a limit of 100 s, a time from 65 to 90 s
  // passes.
  const std::chrono::duration<double> time = GetPlayfield().LevelTime();
  const double share = time / StarRatingLimits[first / LevelsPerWorld].ThreeStars;
  EXPECT_GE(share, 0.65) << time.count() << " s";
  EXPECT_LE(share, 0.9) << time.count() << " s";
}

// Steps by a whole world, so each parameter is a world's first level and dividing it by
// LevelsPerWorld gives the world's place in the limits.
INSTANTIATE_TEST_SUITE_P(Shipped, WorldTest, testing::Range(0, PlayableLevelCount, LevelsPerWorld),
                         NameOfIndex);

}  // namespace
}  // namespace tarn
