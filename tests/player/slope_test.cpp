// Every floor slope and every join that docs/levels.md recommends, crossed in both directions.
#include "support/level_fixture.h"

namespace tarn {
namespace {

// Rows must be equally wide, and the first and last columns flat, since the player starts on them.
// Raw strings let a backslash stand for one cell.
struct Landscape {
  std::string Name;
  LevelRows Ground;  // the sky is added above it
};

const Landscape Landscapes[] = {
    {"SteepHill",
     {
         R"(...../()\.....)",
         R"(..../%##%\....)",
         R"(.../%####%\...)",
         R"(==J########L==)",
     }},
    {"GentleHill",
     {
         R"(.....12(=)34.....)",
         R"(...12%#####%34...)",
         R"(==J###########L==)",
     }},
    {"Peaks",
     {
         R"(.../\..1234...)",
         R"(==J##LJ####L==)",
     }},
    {"Valleys",
     {
         R"(==)\/()3412()\./(==)",
         R"(###LJ###LJ####J####)",
     }},
    {"TerracesAndBends",
     {
         R"(........12()34......)",
         R"(......./%####%\.....)",
         R"(...12(J#######%34...)",
         R"(==J##############L==)",
     }},
};

// Of the ground's surface within a cell, in px from the cell's top: at its left and right edge.
std::pair<float, float> SurfaceOf(char cell) {
  // Smaller numbers are higher. The cells 1 and 2 together climb one tile over two columns: 48 to
  // 24, then 24 to 0. Ground cells not listed are flat along their top edge.
  switch (cell) {
    case '/': return {48, 0};
    case '\\': return {0, 48};
    case '1': return {48, 24};
    case '2': return {24, 0};
    case '3': return {0, 24};
    case '4': return {24, 48};
    default: return {0, 0};
  }
}

class SlopeTest : public LevelFixture, public testing::WithParamInterface<Landscape> {
 protected:
  static constexpr int SkyRows = 8;

  // Returns the x at which the player has crossed it all.
  float StartAtEnd(bool isLeft) {
    rows_ = GetParam().Ground;
    const int columns = static_cast<int>(rows_[0].size());
    rows_.insert(rows_.begin(), SkyRows, std::string(columns, '.'));
    const int column = isLeft ? 0 : columns - 1;
    // The start mark goes into a copy, because GroundRow takes anything but a dot as ground and
    // would otherwise find the S one row too high.
    LevelRows grid = rows_;
    grid[GroundRow(column) - 1][column] = 'S';
    Start(grid);
    // The run test waits for exactly this x, 20 px from the far side.
    return isLeft ? columns * Tile::Width - 20 : 20;
  }

  // Positive while the feet are in the ground.
  float Depth() {
    const Vector2 feet = GetPlayer().Position;
    const int column = Truncate(feet.x) / Tile::Width;
    const int row = GroundRow(column);
    const auto [left, right] = SurfaceOf(rows_[row][column]);
    // Halfway along a '/' cell the surface is at Lerp(48, 0, 0.5) = 24 px, so feet 24 px below the
    // cell's top have depth 0. In the air the result is negative.
    return feet.y - row * Tile::Height - Lerp(left, right, feet.x / Tile::Width - column);
  }

 private:
  // Finds the first cell from the top that is not sky; it relies on the column having ground.
  int GroundRow(int column) const {
    int row = 0;
    while (rows_[row][column] == '.') ++row;
    return row;
  }

  LevelRows rows_;
};

TEST_P(SlopeTest, ARunFollowsTheSurfaceWithoutSticking) {
  for (const bool isFromLeft : {true, false}) {
    SCOPED_TRACE(isFromLeft ? "rightward" : "leftward");
    const float goal = StartAtEnd(isFromLeft);
    while (GetPlayer().Position.x != goal) {
      const float from = GetPlayer().Position.x;
      // Standing still for eight updates counts as being stuck.
      ASSERT_TRUE(RunUntil([&] { return GetPlayer().Position.x != from; }, isFromLeft ? "R" : "L",
                           /*limit=*/8))
          << "stuck at " << from;
      // Half a tile is allowed both ways, so leaving the surface fails as well as sinking into it.
      ASSERT_NEAR(Depth(), 0, Tile::Height / 2.0f) << "at " << from;
    }
  }
}

TEST_P(SlopeTest, JumpsAndTurnsNeverEndInsideTheGround) {
  constexpr std::string_view Keys[] = {"L", "R", "-", "LJ", "RJ", "J"};
  // The fixed seed repeats the same moves on each run, so a failure can be reproduced.
  Random random(1);
  for (const bool isFromLeft : {true, false}) {
    StartAtEnd(isFromLeft);
    for (int move = 0; move < 1000; ++move) {
      const auto hasSunk = [&] { return Depth() > Tile::Height / 2.0f; };
      const std::string_view keys = Keys[random.Next(std::ssize(Keys))];
      // RunUntil comes back empty when its limit passes without the feet having sunk, which is the
      // result wanted here.
      ASSERT_FALSE(RunUntil(hasSunk, keys, random.Next(1, 50))) << "at " << GetPlayer().Position.x;
    }
  }
}

INSTANTIATE_TEST_SUITE_P(All, SlopeTest, testing::ValuesIn(Landscapes),
                         [](const auto& info) { return info.param.Name; });

}  // namespace
}  // namespace tarn
