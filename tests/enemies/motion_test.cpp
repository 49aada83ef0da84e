// How the patroller, the crawler and the chaser travel, and where the onlookers look.

#include <algorithm>

#include "support/level_fixture.h"

namespace tarn {
namespace {

using EnemyMotion = LevelFixture;

TEST_F(EnemyMotion, APatrollerTurnsOnlyAtWallsAndGaps) {
  struct Case {
    const char* Way;
    const char* Floor;
    float Left, Right;  // the ends of its way, which it keeps 35 px from
  };
  // The first way ends at walls and the second at gaps in the floor. In the third, '-' and ','
  // neither block the way nor count as gaps, so it runs the full width of the level, 8 * 64 = 512.
  for (const Case& c :
       {Case{".#..p.#.", "########", 128, 384}, Case{"....P...", "..####..", 128, 384},
        Case{".-,.p.-.", "#-,###-#", 0, 512}}) {
    SCOPED_TRACE(c.Way);
    Load({"S.......", "########", "........", "........", c.Way, c.Floor});
    const SpinningPatroller& patroller = Entities().SpinningPatrollers.at(0);
    std::vector<float> xs;
    // At 85 px a second this covers about 990 px. The longest way needs at most 253 + 442 = 695 px
    // to reach both ends.
    for (int i = 0; i < 700; ++i) {
      Run(1);
      xs.push_back(patroller.Position().x);
    }
    EXPECT_NEAR(std::abs(xs[10] - xs[0]), 85.0f / 6, 0.01);
    EXPECT_NEAR(std::ranges::min(xs), c.Left + 35, 1.5);
    EXPECT_NEAR(std::ranges::max(xs), c.Right - 35, 1.5);

    // It arrives, and then stands for two updates.
    const auto turn = std::ranges::adjacent_find(xs);
    // adjacent_find points at the arrival, the first of the equal readings, so turn[3] is the
    // first step back.
    EXPECT_EQ(turn[2], turn[0]);
    EXPECT_NE(turn[3], turn[0]);
  }
}

TEST_F(EnemyMotion, ACrawlerCirclesItsLedgeWithoutDrifting) {
  using enum CrawlDirection;
  // End is where the crawler should be when it leaves Direction. The corners lie 40 px beside the
  // ledge and 39 px above or below it, as in 192 - 40 = 152 and 240 - 39 = 201.
  struct Leg {
    CrawlDirection Direction;
    Vector2 End;
  };
  // The ledge is (192, 240, 192, 48).
  constexpr Vector2 TopLeft{152, 201}, TopRight{424, 201};
  constexpr Vector2 BottomLeft{152, 327}, BottomRight{424, 327};
  const std::pair<const char*, std::array<Leg, 4>> cases[] = {
      {"....&....", {{{Right, TopRight}, {Down, BottomRight}, {Left, BottomLeft}, {Up, TopLeft}}}},
      {"....$....", {{{Left, TopLeft}, {Down, BottomLeft}, {Right, BottomRight}, {Up, TopRight}}}},
  };
  for (const auto& [row, legs] : cases) {
    Load({"S........", "#########", ".........", ".........", row, "...---...", "........."});
    const WallCrawler& crawler = Entities().WallCrawlers.at(0);
    // The tolerance is the same on each lap, so an error that built up from lap to lap would
    // exceed it.
    for (int lap = 0; lap < 5; ++lap) {
      for (const Leg& leg : legs) {
        ASSERT_EQ(crawler.TravelDirection(), leg.Direction) << row;
        ASSERT_TRUE(RunUntil([&] { return crawler.TravelDirection() != leg.Direction; }));
        EXPECT_LT(glm::distance(crawler.Position(), leg.End), 2.5f) << row;
      }
    }
  }
}

TEST_F(EnemyMotion, AChaserWakesWithin500PixelsFliesThroughWallsAndStopsAfterTheKill) {
  Load({"......#....?..", "S.....#.......", "##############"});
  const HomingChaser& chaser = Entities().HomingChasers.at(0);
  const Vector2 start = chaser.Position();

  // Its centre is at x = 756, and the player reaches 20 px toward it.
  GetPlayer().Position.x = 236;
  Run(200);
  EXPECT_EQ(chaser.Position(), start);

  // The gap is now 756 - 237 - 20 = 499 px. At 236 it was exactly 500, which does not wake the
  // chaser.
  GetPlayer().Position.x = 237;
  Run(45);
  const Vector2 atTopSpeed = chaser.Position();
  Run(60);
  EXPECT_NEAR(glm::distance(chaser.Position(), atTopSpeed), 90, 0.1);

  // The wall in column 6 stands between the two in both rows, so the kill shows that the chaser
  // went through it.
  ASSERT_TRUE(RunUntilKilled());
  Run(100);
  const Vector2 atRest = chaser.Position();
  Run(10);
  EXPECT_EQ(chaser.Position(), atRest);
}

TEST_F(EnemyMotion, OnlookersFollowThePlayerAndThenTheRagdoll) {
  Load({"==========", "¥........c", "..........", "..........", "....S.....", "=========="});
  const TrackingTurret& turret = Entities().TrackingTurrets.at(0);
  const SmallCharger& charger = Entities().SmallChargers.at(0);
  const auto expectLookingAt = [&](Vector2 point) {
    EXPECT_NEAR(turret.BarrelAngle(), std::atan2(point.y - 72, point.x - 32), 0.01);
    EXPECT_NEAR(charger.EyeAngle(), std::atan2(point.y - 72, point.x - 608), 0.01);
  };

  Run(10);
  // HalfPi is straight down, as y grows downward. Ten updates bring each gaze 0.25 off it, toward
  // the player between them. At that pace the farther turn, about 1.19 for the charger, takes some
  // 48 updates, well within the 100 that follow.
  EXPECT_NEAR(turret.BarrelAngle(), HalfPi - 0.25f, 1e-4);
  EXPECT_NEAR(charger.EyeAngle(), HalfPi + 0.25f, 1e-4);
  Run(100);
  expectLookingAt({288, 200});

  GetLevel().KillPlayer({2, 0}, DeathKind::Whole);
  Run(300);
  // After the death the target is the ragdoll's upper torso, whose position ToDisplay converts to
  // the pixels used for the angles.
  expectLookingAt(ToDisplay(GetPlayer().RagdollBody(RagdollPart::UpperTorso).Position()));
}

}  // namespace
}  // namespace tarn
