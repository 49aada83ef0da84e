#include "level/fair_view.h"

#include "support/level_fixture.h"

namespace tarn {
namespace {

// A room of one view, whose last two rows lie behind the HUD. The runner stands on the floor one
// cell left of a pit three cells wide, and spikes line the pit's bottom, one row down.
LevelRows RoomWithPit(int startColumn, int floorRow) {
  constexpr int PitColumn = 10;
  LevelRows rows(16, "#..................#");
  for (int row = floorRow; row < 16; ++row) rows[row] = "####################";
  rows.front() = rows.back();
  rows[floorRow - 1][startColumn] = 'S';
  rows[floorRow - 1][18] = 'o';
  rows[floorRow].replace(PitColumn, 3, "...");
  rows[floorRow + 1].replace(PitColumn, 3, "^^^");
  return rows;
}

using FairViewTest = LevelFixture;

TEST_F(FairViewTest, OnlySpikesNearTheRunnerAndOutOfSightCount) {
  struct Case {
    const char* What;
    int StartColumn, FloorRow;
    std::size_t Hidden;
  };
  for (const Case& test : {
           Case{"a pit behind the HUD, beside the runner: two of its cells", 9, 13, 2},
           Case{"a pit behind the HUD, out of reach", 4, 13, 0},
           Case{"a pit in view, beside the runner", 9, 9, 0},
       }) {
    SCOPED_TRACE(test.What);
    Level& level = Load(RoomWithPit(test.StartColumn, test.FloorRow));
    Run(1);
    ASSERT_EQ(ViewCorner(level), Vector2(0));
    EXPECT_TRUE(IsRunnerInClearView(level));

    const std::vector<HiddenKiller> hidden = HiddenKillers(level);
    ASSERT_EQ(hidden.size(), test.Hidden);
    for (const HiddenKiller& killer : hidden) {
      EXPECT_EQ(NameOf(killer.Kind), "floor spikes");
      EXPECT_EQ(killer.Cell.Y, test.FloorRow + 1);
    }
  }
}

TEST_F(FairViewTest, WhatLiesInSolidGroundNeedNotBeSeen) {
  // A saw beside the runner, sunk into the floor to its middle, which is the top of the HUD.
  LevelRows rows(16, "#..................#");
  rows.front() = rows[14] = rows[15] = "####################";
  rows[13].replace(9, 2, "S*");
  rows[13][18] = 'o';
  EXPECT_TRUE(HiddenKillers(Load(rows)).empty());

  rows[14][10] = '.';
  const std::vector<HiddenKiller> hidden = HiddenKillers(Load(rows));
  ASSERT_EQ(hidden.size(), 1u);
  EXPECT_EQ(NameOf(hidden.front().Kind), "saw");
}

TEST_F(FairViewTest, AWheelOnItsWayCountsBeforeItIsWithinReach) {
  // It rolls left at under 1.5 px per update, 24 px beyond reach, and half of it behind the HUD.
  LevelRows rows = RoomWithPit(3, 13);
  rows[14] = "#.....P.........####";
  Level& level = Load(rows);
  Run(1);
  ASSERT_EQ(level.Entities.SpinningPatrollers.front().Velocity().y, 0);
  ASSERT_LT(level.Entities.SpinningPatrollers.front().Velocity().x, 0);

  const std::vector<HiddenKiller> hidden = HiddenKillers(level);
  ASSERT_EQ(hidden.size(), 1u);
  EXPECT_EQ(NameOf(hidden.front().Kind), "wheel");
  EXPECT_EQ(hidden.front().Cell, Point(6, 14));
}

TEST_F(FairViewTest, AnOffsetViewShowsLessOnTheLeftAndBlackOnTheRight) {
  constexpr int OffsetLevel = 10;
  Level& level = Load(RoomWithPit(1, 13), OffsetLevel);
  Run(1);
  EXPECT_EQ(ViewCorner(level), Vector2(32, 0));
  const Area clear = ClearView(level);
  EXPECT_EQ(clear.Left, 32);
  EXPECT_EQ(clear.Right, 1280);
  EXPECT_EQ(clear.Bottom, 685);

  // The runner's box begins 12 px into the second column, wholly in view; one more cell to the left
  // it would not be.
  EXPECT_TRUE(IsRunnerInClearView(level));
  GetPlayer().Position.x -= 64;
  EXPECT_FALSE(IsRunnerInClearView(level));
}

}  // namespace
}  // namespace tarn
