/*
 * Checks the text of the game's own levels, mostly without playing them. One group runs once per
 * level index and looks at size, back wall and start; the other reads many levels at once and asks
 * whether each kind of entity and each legend character turns up somewhere. Both read the front
 * grid and the layer behind it, which must have the same size for a cell to mean the same place in
 * each.
 */
#include <map>

#include "level/legend.h"
#include "level/shipped_level.h"
#include "level/staging.h"
#include "stage/cells.h"

namespace tarn {
namespace {

constexpr std::u32string_view WallCells = U":¯¦¤§©¡×Þ¶Å¬®÷ÂÝÍØËë¿£Óó";

using ShippedLevelTest = ShippedLevelFixture;

TEST_P(ShippedLevelTest, HasTheSizeThatItsIndexAsksFor) {
  const std::map<int, int> stagedRows{{10, 18}, {16, 16}, {17, 25}, {19, 30}, {20, 16},
                                      {22, 27}, {25, 45}, {30, 16}, {34, 42}, {35, 16},
                                      {37, 16}, {38, 27}, {39, 16}};
  const int index = GetParam();
  const int columns = Text.Grid.Columns();
  const int rows = Text.Grid.Rows();
  EXPECT_EQ(Text.Layer.Columns(), columns);
  EXPECT_EQ(Text.Layer.Rows(), rows);
  EXPECT_GE(columns, 20);
  EXPECT_GE(rows, 16);

  if (index >= PlayableLevelCount) {
    EXPECT_EQ(std::pair(columns, rows), std::pair(20, 16));
  }
  if (HasOffsetView(index) || index == ClosingWallsLevel) {
    EXPECT_EQ(columns, 20);
  }
  // The lookup comes first because at() throws for an index that is not in the map. The heights
  // may be off by one row: level index 25 passes with 44 to 46.
  if (stagedRows.contains(index)) {
    EXPECT_NEAR(rows, stagedRows.at(index), 1);
  }
}

TEST_P(ShippedLevelTest, HasAWallBehindAllThatIsOpenAndEachCellInItsFile) {
  Text.ForEachCell([&](Point cell) {
    const char32_t front = Text.At(cell);
    const char32_t back = Text.Layer.At(cell.X, cell.Y);
    EXPECT_FALSE(IsAnyOf(front, WallCells)) << Place(cell) << "belongs in the layer";
    // A cell passes if its front is one of these blocks, or if the layer has a wall or an 'O'
    // there. Any other front piece, an entity or a slope say, needs the layer behind it.
    EXPECT_TRUE(IsAnyOf(front, U"#%=|+JL()") || IsAnyOf(back, WallCells) || back == 'O')
        << Place(cell) << "a hole in the back wall";
    EXPECT_TRUE(GetParam() == RisingFloorLevel || (front != 'U' && back != 'U'))
        << Place(cell) << "a rising floor would not show";
  });
}

TEST_P(ShippedLevelTest, HasASafeStartAndSomethingLeftToCollect) {
  constexpr int OneSecond = 60;
  // No keys are pressed for the entrance and 60 updates more; an empty result means that nothing
  // killed the runner in that time.
  EXPECT_EQ(RunUntilKilled("-", EntranceUpdates + OneSecond), std::nullopt)
      << Place(CellAt(GetPlayer().Position)) << "killed at the start";
  EXPECT_FALSE(Entities().Collectibles.empty());
}

INSTANTIATE_TEST_SUITE_P(Shipped, ShippedLevelTest, testing::Range(0, LevelCount), NameOfIndex);

std::vector<ShippedLevel> FirstLevels(const ContentManager& content, int count) {
  std::vector<ShippedLevel> levels;
  levels.reserve(count);
  for (int index = 0; index < count; ++index) levels.emplace_back(content, index);
  return levels;
}

bool AnyUses(const std::vector<ShippedLevel>& levels, std::u32string_view characters) {
  return std::ranges::any_of(levels, [&](const auto& level) { return level.Uses(characters); });
}

using ShippedLevels = LevelFixture;

TEST_F(ShippedLevels, TheWorldsShowEveryKindOfEntity) {
  // Each is one kind, in all its variants.
  constexpr std::u32string_view Kinds[] = {
      U"j",  U"!",  U"s",  U"R",  U";",  U"x",  U"\"", U",",  U"{È", U"<«",  U"}É",  U"[è", U">»",
      U"]é", U"^",  U"X",  U"t",  U"T",  U"f",  U"F",  U"*",  U"bB", U"gG",  U"qQ",  U"D",  U"C",
      U"U",  U"hH", U"iI", U"vV", U"eE", U"wW", U"yY", U"aA", U"kK", U"zZ",  U"c",   U"mn", U"MN",
      U"pP", U"&$", U"?",  U"u",  U"d",  U"l",  U"r",  U"@",  U"ìÌ", U"¥ªº", U"Ïï9O"};
  const auto levels = FirstLevels(GetGame().Content(), PlayableLevelCount);
  for (const std::u32string_view kind : Kinds) {
    // One variant is enough, in either grid: "qQ" passes with a q or a Q. The message names just
    // the first of them.
    EXPECT_TRUE(AnyUses(levels, kind)) << "no world has " << ToUtf8(kind.front());
  }
}

TEST_F(ShippedLevels, UseTheWholeLegend) {
  const auto levels = FirstLevels(GetGame().Content(), LevelCount);
  for (const LegendEntry& entry : Legend()) {
    // Stricter than the kinds above, as each character must appear itself, but the levels past the
    // playable ones count too.
    EXPECT_TRUE(AnyUses(levels, {&entry.Character, 1}))
        << "no level has " << ToUtf8(entry.Character);
  }
}

}  // namespace
}  // namespace tarn
