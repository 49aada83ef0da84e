// How the player runs, jumps and looks on flat ground.
#include <gmock/gmock.h>

#include "support/level_fixture.h"

namespace tarn {
namespace {

using testing::ElementsAre;

const LevelRows Field{
    "....................",  //
    "....................",  //
    "....................",  //
    "....................",  //
    "....................",  //
    "....................",  //
    ".S..................",  //
    "####################",
};

// The upper ground is four columns wide and ends in a drop of three tiles.
const LevelRows Cliff{
    "..........",  //
    "..........",  //
    ".S........",  //
    "####......",  //
    "####......",  //
    "####......",  //
    "##########",
};

class MovementTest : public LevelFixture {
 protected:
  Vector2 Position() { return GetPlayer().Position; }

  // RunUntil plays an update before its first check, so this also works for a jump that begins on
  // the ground: the first update takes the player off it.
  std::optional<int> RunUntilLanded(std::string_view keys) {
    return RunUntil([&] { return GetPlayer().IsOnGround; }, keys);
  }

  // Plays with a draw after each update, noting each clip as it starts.
  void Watch(int updates, std::string_view keys = "-") {
    for (int i = 0; i < updates; ++i) {
      Run(1, keys);
      Draw();
      const std::string_view clip = GetPlayer().Animator().Animation()->Name();
      // Compares with the last entry only, so a clip that returns after another is listed again,
      // while a clip that restarts itself is not.
      if (Clips.empty() || Clips.back() != clip) Clips.emplace_back(clip);
    }
  }

  // Grows over all calls of Watch within a test and is not cleared, so later expectations repeat
  // the earlier clips.
  std::vector<std::string> Clips;
};

// Load leaves the entrance to be played, whereas Start begins with the player ready. Input has no
// effect for 141 updates, and the next one moves him.
TEST_F(MovementTest, InputIsIgnoredUntilTheEntranceEnds) {
  const Vector2 start = Load(Field).StartPosition();
  EXPECT_EQ(RunUntil([&] { return Position() != start; }, "RJ"), 141 + 1);
}

TEST_F(MovementTest, AJumpHasOneHeightAndLengthHoweverLongTheTouch) {
  for (const std::string_view afterTouch : {"-", "J"}) {
    SCOPED_TRACE(afterTouch);
    const float ground = Start(Field).StartPosition().y;
    Run(1, "J");
    float top = ground;
    const auto hasLanded = [&] {
      top = std::min(top, Position().y);
      return GetPlayer().IsOnGround;
    };
    // The jump lasts 48 updates, and the first was spent on the touch above.
    EXPECT_EQ(RunUntil(hasLanded, afterTouch), 48 - 1);
    EXPECT_EQ(ground - top, 237);

    Run(5, afterTouch);
    EXPECT_EQ(Position().y, ground) << "a held touch jumped again";
  }
}

TEST_F(MovementTest, TopSpeedItsJumpAndItsStop) {
  Start(Field);
  const auto distanceOf = [&](auto play) {
    const float from = Position().x;
    play();
    return Position().x - from;
  };
  Run(40, "R");
  EXPECT_EQ(distanceOf([&] { Run(1, "R"); }), 9);
  // 432 = 48 * 9, so the jump keeps top speed from take-off to landing.
  EXPECT_EQ(distanceOf([&] { RunUntilLanded("RJ"); }), 432);
  EXPECT_EQ(distanceOf([&] { Run(60); }), 46);
  EXPECT_EQ(GetPlayer().Velocity, Vector2(0));
}

// RunUntil stops after the first update in the air, hence the - 1 below. A touch still works after
// three updates off the ground and is too late after four.
TEST_F(MovementTest, AJumpStillStartsJustPastAnEdge) {
  for (const auto& [updatesInAir, jumps] : {std::pair{1, true}, {3, true}, {4, false}}) {
    SCOPED_TRACE(updatesInAir);
    Start(Cliff);
    RunUntil([&] { return !GetPlayer().IsOnGround; }, "R");
    Run(updatesInAir - 1, "R");
    Run(1, "RJ");
    EXPECT_EQ(GetPlayer().Velocity.y < 0, jumps);
  }
}

TEST_F(MovementTest, WallsAndCeilingsStopThePlayerAndLedgesOnlyFromAbove) {
  Start({
      "######",  //
      "......",  //
      "......",  //
      "......",  //
      "---.#.",  //
      ".S..#.",  //
      "######",
  });
  Run(1, "J");
  // The vertical speed becomes zero where the head meets the ceiling, whose underside is one tile
  // down. The player has passed the ledge in row 4 on the way up, and lands on it on the way back.
  RunUntil([&] { return GetPlayer().Velocity.y == 0; });
  EXPECT_EQ(GetPlayer().BoundingRectangle().Top(), Tile::Height);
  RunUntilLanded("-");
  EXPECT_EQ(Position().y, 4 * Tile::Height);

  // There is no wall tile on this side: the edge of the level at x = 0 stops him.
  Run(60, "L");
  EXPECT_EQ(GetPlayer().BoundingRectangle().Left(), 0);
  EXPECT_EQ(GetPlayer().Velocity.x, 0);
}

TEST_F(MovementTest, ClipsFollowARunAndAJump) {
  Load(Field);
  Watch(EntranceUpdates + 5);
  Watch(30, "R");
  Watch(40);
  // The touch is held for 100 updates, about twice a jump, and must still give one jump.
  Watch(100, "J");
  EXPECT_THAT(Clips, ElementsAre("entrance", "idle", "start running", "run", "stop running", "idle",
                                 "take-off", "airborne", "fall", "land", "idle"));
}

TEST_F(MovementTest, RunningOffAnEdgeHasItsOwnClip) {
  Start(Cliff);
  Watch(1);
  Watch(65, "R");
  EXPECT_THAT(Clips, ElementsAre("idle", "start running", "run", "leave ground", "run"));
}

TEST_F(MovementTest, StandingStillBringsAFidgetAfterFiveSeconds) {
  Load(Field);
  // The entrance takes up part of these five seconds, so the wait while idle is not yet long
  // enough for a fidget.
  Watch(5 * 60);
  EXPECT_THAT(Clips, ElementsAre("entrance", "idle"));
  Watch(5 * 60);
  EXPECT_THAT(Clips,
              ElementsAre("entrance", "idle", testing::StartsWith("idle variation"), "idle"));
}

}  // namespace
}  // namespace tarn
