/*
 * Feeds level text to the playfield, a main map as "grid" and a second one as "layer", and checks
 * the message of a refused file, the cells of an accepted one and the panels picked for a wall.
 * GetLevel and Retry refer to the level loaded last. The legend test needs no level: it compares
 * the table of characters with the written guide.
 */
#include <gmock/gmock.h>

#include <set>

#include "level/legend.h"
#include "support/level_fixture.h"

namespace tarn {
namespace {

using testing::HasSubstr;
using testing::ThrowsMessage;

using LevelFilesTest = LevelFixture;

TEST_F(LevelFilesTest, ABadFileIsNamedWithThePlaceOfItsFault) {
  struct Case {
    std::string Grid, Layer, Message;
  };
  const Case cases[] = {
      {"", ".", "grid: the file is empty"},
      {"\nS", ".", "grid: line 1, column 1"},
      {"S.\n...\n", "..\n..", "grid: line 2, column 3"},
      {"S.\n..\n.\n", "..\n..\n..", "grid: line 3, column 2"},
      {"S.\n..\n\n", "..\n..", "grid: line 3, column 1"},
      {"S.\n. ", "..\n..", "grid: line 2, column 2: unknown character U+0020"},
      {"S.", "§ÿ", "layer: line 1, column 2: unknown character 'ÿ'"},
      {"S€", "..", "grid: line 1, column 2: unknown character U+20AC"},
      {"S\xA7", "..", "grid: line 1, column 2: this is not UTF-8"},
      {"S\xC2", "..", "grid: line 1, column 2: this is not UTF-8"},
      {"S\xC0\xAE", "..", "grid: line 1, column 2: this is not UTF-8"},
      {"=o", "..", "grid: there is no start"},
      {"S.\n==", "..", "layer: the layer has 2 x 1 cells and the grid 2 x 2"},
      {"S.\n==", ".\n.", "layer: the layer has 1 x 2 cells"},
  };
  for (const Case& bad : cases) {
    EXPECT_THAT(
        [&] {
          GetPlayfield().Load({{"grid", bad.Grid}, {"layer", bad.Layer}}, 0);
        },
        ThrowsMessage<ContentError>(HasSubstr(bad.Message)));
  }
  EXPECT_THAT([&] { GetPlayfield().Load(123); },
              ThrowsMessage<ContentError>(HasSubstr("levels/123-grid.txt")));

  // A refused load leaves no level behind, yet the playfield still takes a good one.
  EXPECT_THROW(GetLevel(), std::logic_error);
  Start({"S", "#"});
  EXPECT_EQ(GetPlayer().Position, Vector2(32, 48));
}

TEST_F(LevelFilesTest, ReadsEveryLineEndAndIgnoresTheSurplusOfALayer) {
  // The grid mixes a byte order mark and three kinds of line end, and still gives 2 x 3 cells. The
  // layer's third column and fourth row lie outside them, so even the space there is accepted, and
  // just one o counts.
  GetPlayfield().Load({{"grid", "\xEF\xBB\xBF.S\r\n,-\r#>\n"}, {"layer", "o§ \n..o\n..o\nooo"}}, 0);
  const Level& level = GetLevel();

  EXPECT_EQ(level.WidthInTiles(), 2);
  EXPECT_EQ(level.HeightInTiles(), 3);
  EXPECT_EQ(level.StartPosition(), Vector2(96, 48));
  EXPECT_EQ(level.Entities.Collectibles.size(), 1u);

  EXPECT_EQ(level.GetTileKind(0, 1), TileKind::Marker);
  EXPECT_EQ(level.GetTileKind(1, 1), TileKind::OneWay);
  EXPECT_EQ(level.GetTileKind(1, 2), TileKind::Solid);
  EXPECT_EQ(level.GetTileKind(-1, -1), TileKind::Solid);
  EXPECT_EQ(level.GetTileKind(2, 0), TileKind::Solid);
  EXPECT_EQ(level.GetTileKind(0, 3), TileKind::Open);
}

TEST_F(LevelFilesTest, AWallIsMixedTheSameWayAtEveryAttempt) {
  const auto panels = [](const Level& level) {
    std::vector<std::pair<int, int>> cells;
    for (int column = 0; column < level.WidthInTiles(); ++column) {
      const Rectangle source = level.LayerGrid.At(column, 0).Source;
      cells.emplace_back(source.X, source.Y);
    }
    return cells;
  };
  // Thirty cells of one character must show three different panels; an unvaried wall would make
  // the comparison after the retry worthless.
  const auto first = panels(Load({"S" + std::string(29, '.')}, 0, {std::string(30, ':')}));
  EXPECT_EQ(std::set(first.begin(), first.end()).size(), 3u);
  EXPECT_EQ(panels(Retry()), first);
}

TEST(Legend, GivesEachCharacterOneMeaningWhichTheGuideTells) {
  const std::string guide = ReadContentFile(TARN_SOURCE_DIR "/docs/levels.md");
  for (const LegendEntry& entry : Legend()) {
    const std::string character = ToUtf8(entry.Character);
    // Comparing addresses catches a character listed twice, since the lookup can return just one
    // of the two entries.
    EXPECT_EQ(FindInLegend(entry.Character), &entry) << character;

    // Markdown needs a longer fence around a backtick, and a backslash before a pipe inside a
    // table.
    const std::string quoted = character == "`"   ? "`` ` ``"
                               : character == "|" ? "`\\|`"
                                                  : '`' + character + '`';
    EXPECT_NE(guide.find(quoted), std::string::npos) << character;
  }
}

}  // namespace
}  // namespace tarn
