/*
 * Plays small rooms through the fixture and checks what a kill, a win, a retry or a new load does
 * to the runner, the camera, the HUD, the saved data and the entities. A test loads a room, runs
 * updates with or without held keys, and reads the outcome from the level, the playfield or
 * GameData. Where the contact itself is not under test, KillPlayer is called directly.
 */
#include <algorithm>

#include "level/staging.h"
#include "support/level_fixture.h"

namespace tarn {
namespace {

const LevelRows SpikedRoom{"........",  //
                           ".S..^..o",  //
                           "========"};

class LevelTest : public LevelFixture {
 protected:
  std::string_view DeathCounter() {
    return GetGame().Director().TextBuilders[HudTexts::DeathCounter];
  }

  // Without shaking, the transform takes the camera's own position to the origin, so what is left
  // over is the offset of the shake.
  Vector2 Shake() { return Transformed(GetLevel().CameraPosition, GetLevel().CameraTransform()); }

  void Die() {
    GetLevel().KillPlayer({}, DeathKind::Whole);
    Run(120);
  }
};

TEST_F(LevelTest, AKillFreezesThenShakesThenSlidesThePanelIn) {
  Level& level = Start(SpikedRoom);
  ASSERT_TRUE(RunUntilKilled("R"));
  const Vector2 feet = GetPlayer().Position;

  Run(2, "R");
  EXPECT_TRUE(GetPlayer().IsAlive);
  EXPECT_FALSE(level.GetShockwave().IsActive);

  // The kill comes first and the death on the third update after it; the held key must not move
  // the runner meanwhile.
  Run(1, "R");
  EXPECT_FALSE(GetPlayer().IsAlive);
  EXPECT_FALSE(GameData::LevelEventFreeze);
  EXPECT_EQ(GetPlayer().Position, feet);
  EXPECT_EQ(level.GetShockwave().Centre, Vector2(feet.x / 1280, (feet.y - 50) / 768));
  const TimeSpan timeOfDeath = GetPlayfield().LevelTime();

  EXPECT_EQ(RunUntil([&] { return !level.IsShaking; }), 30);
  EXPECT_EQ(Shake(), Vector2(0));
  EXPECT_EQ(RunUntil([&] { return level.GetHud().SlideOffset() > 0; }), 7);
  EXPECT_EQ(RunUntil([&] { return level.GetHud().SlideOffset() == 380; }), 9);
  // Counted from the death, 30 updates of shaking, 7 until the panel moves and 9 until it is fully
  // in make 46, so the shockwave lasts about 90.
  EXPECT_NEAR(RunUntil([&] { return !level.GetShockwave().IsActive; }).value(), 90 - 46, 1);
  EXPECT_EQ(level.GetHud().SlideOffset(), 380);
  EXPECT_EQ(GetPlayfield().LevelTime(), timeOfDeath);
}

TEST_F(LevelTest, OnlyTheFirstOfTwoContactsCounts) {
  // The runner starts in an arc trap, with one foot in the spikes.
  Level& level = Load({"....", ".S^o", "===="}, 0, {"....", ".t..", "...."});
  GetPlayer().Position.x += 20;
  const int writes = Devices.Documents.WriteCount;
  Run(1);

  // The freeze is not over after one update, so the death is counted and saved at the contact, not
  // when the runner stops being alive.
  EXPECT_EQ(GameData::DeathCount, 1);
  EXPECT_EQ(Devices.Documents.WriteCount, writes + 2);  // the count and the flags
  EXPECT_FALSE(GameData::DeadlyStripTouched);
  level.KillPlayer({}, DeathKind::Cut2);
  EXPECT_EQ(GetPlayer().GetDeathKind(), DeathKind::Whole);
  EXPECT_FALSE(GameData::CutDeath);
}

TEST_F(LevelTest, FlagsAreSavedOnlyByTheDeathThatEarnsThem) {
  // The count is read before the load, so a load that wrote anything would show too. A kill writes
  // once for the count, and once more when it earns a flag.
  const auto writesOf = [&](DeathKind kind) {
    const int before = Devices.Documents.WriteCount;
    Load(SpikedRoom).KillPlayer({}, kind);
    return Devices.Documents.WriteCount - before;
  };
  GameData::DeathCount = 98;
  EXPECT_EQ(writesOf(DeathKind::Cut1), 2);
  EXPECT_TRUE(GameData::FirstDeath);
  EXPECT_EQ(DeathCounter(), "[0099]");
  EXPECT_EQ(writesOf(DeathKind::Cut5), 1);
  EXPECT_EQ(DeathCounter(), "[0100]");
  EXPECT_EQ(writesOf(DeathKind::Block4), 2);
  EXPECT_TRUE(GameData::CutDeath);
  EXPECT_EQ(writesOf(DeathKind::Cut2), 1);

  Start(SpikedRoom);
  const int before = Devices.Documents.WriteCount;
  ASSERT_TRUE(RunUntilKilled("R"));
  EXPECT_EQ(Devices.Documents.WriteCount, before + 2);
}

TEST_F(LevelTest, FallingOutKillsOnceAndTheCameraFollowsTheRagdoll) {
  LevelRows shaft(40, "....");
  shaft[1] = ".S.o";
  Load(shaft);
  ASSERT_TRUE(RunUntilKilled());
  // The kill waits until the whole box is below the level's bottom edge, at 40 x 48 = 1920; the
  // tolerance allows 1920 to 1940.
  EXPECT_NEAR(GetPlayer().BoundingRectangle().Top(), 40 * 48 + 10, 10);
  Run(200);
  EXPECT_EQ(GameData::DeathCount, 1);

  Retry().KillPlayer({}, DeathKind::Whole);
  Run(240);
  // The dead runner's position stays at the start, the bottom of row 1 at 2 x 48 = 96, so the
  // camera cannot have followed that.
  EXPECT_EQ(GetPlayer().Position.y, 96);
  EXPECT_GT(GetLevel().CameraPosition.y, 1000);
}

TEST_F(LevelTest, TheLastCollectibleStopsTheClockAndTheDangers) {
  Level& level = Start({"..........",  //
                        ".S.o.o...P",  //
                        "=========="});
  ASSERT_TRUE(RunUntil([&] { return Entities().Collectibles.size() == 1; }, "R"));
  EXPECT_FALSE(level.IsCleared);
  EXPECT_EQ(level.Effects.PickupEffect.ActiveCount(), 15 + 3);

  ASSERT_TRUE(RunUntil([&] { return HasWon(); }, "R"));
  // Taken at the win and compared 132 updates later, with the key still held.
  const Vector2 feet = GetPlayer().Position;
  const Vector2 patroller = Entities().SpinningPatrollers[0].Position();
  const TimeSpan time = GetPlayfield().LevelTime();

  EXPECT_EQ(RunUntil([&] { return GetPlayfield().IsFinished(); }, "R"), 132);
  EXPECT_EQ(GetPlayer().Position, feet);
  EXPECT_EQ(Entities().SpinningPatrollers[0].Position(), patroller);
  EXPECT_EQ(GetPlayfield().LevelTime(), time);
  EXPECT_FALSE(GetPlayer().ProxyBody().IsEnabled());
}

TEST_F(LevelTest, DyingWithTheLastCollectibleNeverFinishesTheLevel) {
  Level& level = Load({"...", ".So", "==="}, 0, {"...", ".^.", "..."});
  GetPlayer().Position.x += 20;
  // More than twice the 132 updates after which a won level finishes.
  Run(300);
  EXPECT_TRUE(level.IsCleared);
  EXPECT_FALSE(HasWon());
  EXPECT_FALSE(GetPlayfield().IsFinished());
}

TEST_F(LevelTest, RetriesKeepTheTimeTheMarksAndTheBloodThatHasLanded) {
  const LevelRows room{"+========", "|........", "|.S..*.*o", "========="};
  Start(room);
  ASSERT_TRUE(RunUntilKilled("R"));
  Run(40);
  const TimeSpan time = GetPlayfield().LevelTime();

  Retry();
  EXPECT_EQ(GetPlayfield().LevelTime(), time);
  EXPECT_EQ(Entities().SpinningHazards[0].KillCount, 1);
  EXPECT_EQ(Entities().SpinningHazards[1].KillCount, 0);
  ASSERT_EQ(GetPlayfield().OldBlood().size(), 1u);
  const auto drops = GetPlayfield().OldBlood()[0].Emitters[0].Particles();
  // Drops still in the air at the retry are hidden instead of hanging there.
  for (const ParticleRecord& drop : drops) EXPECT_EQ(drop.Opacity > 0, drop.Resting);
  // Without this, the loop above would also pass if no drop had landed and all were hidden.
  EXPECT_TRUE(std::ranges::any_of(drops, &ParticleRecord::Resting));

  for (int i = 0; i < 4; ++i) Retry();
  EXPECT_EQ(GetPlayfield().RetryCount(), 5);
  // Five retries leave just three effects of old blood, while the hazard's count stays.
  EXPECT_EQ(GetPlayfield().OldBlood().size(), 3u);
  EXPECT_EQ(Entities().SpinningHazards[0].KillCount, 1);

  // A load, unlike a retry, clears the hazards' counts. On this level even a retry after a death
  // keeps no blood.
  Load(room, RisingFloorLevel);
  EXPECT_EQ(Entities().SpinningHazards[0].KillCount, 0);
  Die();
  Retry();
  EXPECT_TRUE(GetPlayfield().OldBlood().empty());
}

TEST_F(LevelTest, ALevelLeftDuringTheFreezeDoesNotKillTheNextRunner) {
  // No update runs between the kill and the next load, so the freeze is still pending when the
  // level is replaced.
  Load(SpikedRoom).KillPlayer({}, DeathKind::Whole);
  Start(SpikedRoom);
  EXPECT_TRUE(GetPlayer().IsAlive);
}

TEST_F(LevelTest, TheTremblingLevelShakesGentlyEvenAfterADeath) {
  Load(SpikedRoom, TremblingLevel);
  float least = 0, most = 0;
  for (int update = 0; update < 60; ++update) {
    // The kill falls halfway, so the updates left take in the freeze and most of the death's own
    // shaking, which must not widen the range.
    if (update == 30) GetLevel().KillPlayer({}, DeathKind::Whole);
    Run(1);
    least = std::min({least, Shake().x, Shake().y});
    most = std::max({most, Shake().x, Shake().y});
  }
  EXPECT_EQ(least, -2);
  EXPECT_EQ(most, 1);
}

TEST_F(LevelTest, EdgeBodiesFollowTheAdvancingWalls) {
  const LevelRows room{"..D.............C..U", "....................", "....................",
                       ".........S.o........", "===================="};
  // Converts a body's place from physics units to the display units of the blocks' rectangles.
  const auto place = [](const physics::Body* body) { return ToDisplay(body->Position()); };

  Level& closing = Load(room, ClosingWallsLevel);
  closing.Entities.LargeMovingBlocks.clear();
  Run(300);
  EXPECT_NEAR(place(closing.EdgeBodyB).x, Entities().MovingBlocks[0].SolidRect().X + 32, 0.01f);
  EXPECT_NEAR(place(closing.EdgeBodyA).x, Entities().MirroredMovingBlocks[0].SolidRect().X + 32,
              0.01f);

  Level& rising = Load(room, RisingFloorLevel);
  Run(300);
  EXPECT_NEAR(place(rising.EdgeBodyB).y, Entities().LargeMovingBlocks[0].SolidRect().Y + 28, 0.01f);
  // Here the other body stands half a tile past the right edge: 20 x 64 + 32 = 1312.
  EXPECT_NEAR(place(rising.EdgeBodyA).x, 1312, 0.01f);
}

}  // namespace
}  // namespace tarn
