#include "level/fair_view.h"

#include <sstream>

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

// Characters written over the room below, from a cell rightwards.
struct Placed {
  int Row, Column;
  std::string_view Text;
};

// A room of one view whose last two rows lie behind the HUD. The runner stands on a floor with a
// pit beside it, over a hollow, so that some of its reach is open and unseen: the reach spans 472
// to 756 px across, from column 7 into column 11, and 448 to 720 px down, and the HUD begins 685 px
// down.
//
//           1111111111
// 01234567890123456789
// ####################  0
// #o.................#  1
// ...
// #........S.........#  12
// ##########...#######  13
// #..................#  14
// ####################  15
LevelRows RoomWith(const std::vector<Placed>& placed) {
  LevelRows rows(16, "#..................#");
  rows[0] = rows[15] = "####################";
  rows[1][1] = 'o';
  rows[12][9] = 'S';
  rows[13] = "##########...#######";
  for (const auto& [row, column, text] : placed) rows.at(row).replace(column, text.size(), text);
  return rows;
}

// Every shape that can kill, for a message.
std::string Shapes(const Level& level) {
  std::ostringstream text;
  ForEachKillingShape(level, [&](const KillingShape& shape) {
    text << NameOf(shape.Kind) << " about " << shape.Middle().x << ", " << shape.Middle().y
         << ", moving " << shape.Step.x << ", " << shape.Step.y << " and turning " << shape.Turn
         << '\n';
  });
  return text.str();
}

// One row for each family of killers and each situation: hidden and within reach, now or on its
// way; out of reach; wholly in view; and for those whose way ends, stopped where it ends. The other
// lists of a family are each held once, hidden. Floor spikes have their own test above.
TEST_F(FairViewTest, EachKindCountsOnlyWithinReachAndNotWhollySeen) {
  struct Case {
    std::string_view Kind, What;
    std::vector<Placed> Changes;
    int Updates;  // before the look
    std::size_t Hidden;
  };
  const Case cases[] = {
      {"hanging spikes", "in the hollow, behind the HUD", {{14, 10, "X"}}, 1, 1},
      {"hanging spikes", "behind the HUD, out of reach", {{14, 15, "X"}}, 1, 0},
      {"hanging spikes", "in the pit, in view", {{13, 10, "X"}}, 1, 0},

      {"trap", "armed, behind the HUD", {{14, 10, "t"}}, 1, 1},
      {"trap", "not armed, behind the HUD", {{14, 10, "T"}}, 1, 1},
      {"trap", "a spear, armed, behind the HUD", {{14, 10, "f"}}, 1, 1},
      {"trap", "a spear, not armed, behind the HUD", {{14, 10, "F"}}, 1, 1},
      {"trap", "behind the HUD, out of reach", {{14, 15, "t"}}, 1, 0},
      {"trap", "in the pit, in view", {{13, 10, "t"}}, 1, 0},

      {"saw", "in the pit, half behind the HUD", {{13, 10, "*"}}, 1, 1},
      {"saw", "half behind the HUD, out of reach", {{13, 15, "*"}}, 1, 0},
      {"saw", "over the pit, in view", {{12, 10, "*"}}, 1, 0},

      // A shuttling saw moves 2 px per update.
      {"saw", "shuttling in the pit, partly behind the HUD", {{13, 11, "b"}}, 1, 1},
      {"saw", "shuttling down the pit, in view now", {{12, 11, "b"}}, 1, 1},
      {"saw", "shuttling up the pit, in view", {{12, 11, "B"}}, 1, 0},
      {"saw", "shuttling behind the HUD, out of reach", {{13, 16, "b"}}, 1, 0},

      // An arm's saw turns 0.055 radians per update, 192 px from the pivot.
      {"saw", "on an arm, turning down into the hollow", {{11, 7, "g"}}, 1, 1},
      {"saw", "on an arm, turning up, in view", {{11, 7, "G"}}, 1, 0},
      {"saw", "on an arm, in the hollow", {{14, 7, "g"}}, 1, 1},
      {"saw", "on an arm, in the hollow out of reach", {{14, 14, "g"}}, 1, 0},
      {"saw", "on a long arm, in the hollow", {{15, 5, "q"}}, 1, 1},

      // It starts in update 240, at 1.7 px per update, and its left edge is then 2 px out of reach.
      {"wall or floor saw", "in the hollow", {{14, 10, "C"}}, 1, 1},
      {"wall or floor saw", "in the hollow, before a wall", {{14, 7, "D"}}, 1, 1},
      {"wall or floor saw", "in the hollow, over a floor", {{14, 10, "U"}}, 1, 1},
      {"wall or floor saw", "in the hollow, waiting out of reach", {{14, 12, "C"}}, 1, 0},
      {"wall or floor saw", "in the hollow, closing in", {{14, 12, "C"}}, 240, 1},
      {"wall or floor saw", "in the hollow, moving away", {{14, 12, "D"}}, 240, 0},
      {"wall or floor saw", "in the hollow, closing in out of reach", {{14, 16, "C"}}, 250, 0},
      {"wall or floor saw", "over the pit, in view", {{12, 10, "C"}}, 1, 0},

      // It first drops in update 18, 9.2 px per update.
      {"charger", "waiting over the pit", {{10, 11, "n"}}, 1, 0},
      {"charger", "dropping into the pit", {{10, 11, "n"}}, 20, 1},
      {"charger", "dropping on to a floor", {{10, 11, "n"}, {13, 10, "###"}}, 20, 0},
      {"charger", "dropping on to a ledge", {{10, 11, "n"}, {13, 10, "---"}}, 20, 0},
      {"charger", "dropping out of reach", {{10, 16, "n"}, {13, 15, "..."}}, 20, 0},
      {"charger", "in the hollow", {{14, 11, "n"}}, 1, 1},
      {"charger", "a small one, in the hollow", {{14, 11, "c"}}, 1, 1},
      {"charger", "a large one, in the hollow", {{14, 11, "N"}}, 1, 1},

      // It rounds its ledges at 1.4 px per update, the small one clockwise; the pair beside the pit
      // starts 22 px out of reach.
      {"ledge saw", "on ledges behind the HUD", {{14, 10, "&"}, {15, 8, "..--.."}}, 1, 1},
      {"ledge saw", "behind the HUD, on its way", {{14, 12, "$"}, {15, 10, "..--.."}}, 1, 1},
      {"ledge saw", "behind the HUD, moving away", {{14, 12, "&"}, {15, 10, "..--.."}}, 1, 0},
      {"ledge saw", "on ledges in the pit, in view", {{12, 10, "&"}, {13, 10, "--"}}, 1, 0},

      {"wheel", "behind the HUD", {{14, 10, "P"}}, 1, 1},
      {"wheel", "behind the HUD, out of reach", {{14, 16, "P"}}, 1, 0},
      {"wheel", "on the floor, in view", {{12, 7, "p"}}, 1, 0},

      {"chaser", "in the pit, behind the HUD", {{13, 10, "?"}}, 1, 1},
      {"chaser", "behind the HUD, out of reach", {{14, 16, "?"}}, 1, 0},
      {"chaser", "over the pit, in view", {{11, 10, "?"}}, 1, 0},
      {"chaser", "rising behind the HUD, 26 px out of reach", {{15, 13, "?"}}, 100, 1},

      // Pulses are on until update 90, or from then; a pair of beams turns 0.015 radians per
      // update, and a patrol moves 1.4 px.
      {"laser beam", "shining down the pit", {{10, 11, "v"}}, 1, 1},
      {"laser beam", "down the pit, not shining", {{10, 11, "V"}}, 1, 0},
      {"laser beam", "shining down, out of reach", {{10, 16, "v"}}, 1, 0},
      {"laser beam", "shining across, in view", {{9, 1, "e"}}, 1, 0},
      {"laser beam", "turning down into the hollow", {{13, 12, "I"}}, 1, 1},
      {"laser beam", "turning up, in view", {{13, 12, "i"}}, 1, 0},
      {"laser beam", "patrolling down toward the hollow", {{13, 10, "k"}}, 1, 1},
      {"laser beam", "patrolling up, in view", {{13, 10, "K"}}, 1, 0},

      // The first shot comes in update 114 and falls 16 px per update from 80 px down; an aimed one
      // comes in update 183.
      {"shot", "fired, too far to come within half a second", {{1, 11, "d"}}, 114, 0},
      {"shot", "falling into the pit", {{1, 11, "d"}}, 122, 1},
      {"shot", "falling on to the floor", {{1, 8, "d"}}, 122, 0},
      {"shot", "flying right over the runner, in view", {{10, 1, "r"}}, 120, 0},
      {"shot", "falling into a hole, out of reach", {{1, 16, "d"}, {13, 16, "."}}, 122, 0},
      {"shot", "rising through the pit", {{15, 11, "u"}}, 116, 1},
      {"shot", "flying left along the hollow", {{14, 18, "l"}}, 120, 1},
      {"shot", "flying right along the hollow", {{14, 1, "r"}}, 120, 1},
      {"shot", "aimed up the pit from the hollow", {{14, 11, "@"}}, 183, 1},
  };
  for (const Case& test : cases) {
    SCOPED_TRACE(std::string(test.Kind) + ", " + std::string(test.What));
    Level& level = Load(RoomWith(test.Changes));
    Run(test.Updates);
    ASSERT_EQ(ViewCorner(level), Vector2(0));
    ASSERT_TRUE(GetPlayer().IsAlive);
    ASSERT_TRUE(IsRunnerInClearView(level));

    const std::vector<HiddenKiller> hidden = HiddenKillers(level);
    EXPECT_EQ(hidden.size(), test.Hidden) << Shapes(level);
    for (const HiddenKiller& killer : hidden) EXPECT_EQ(NameOf(killer.Kind), test.Kind);
  }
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
