/*
 * Compares the text of each level with the physics bodies built from it. The text says which faces
 * of a cell are open, and short rays across those faces say whether a block's body is there; a
 * face that shows must have one, and open space must not. Further tests check the sides of the
 * level and the pieces around slopes. The slope rules are written once, for a climb in either
 * direction, and run over each cell twice.
 */
#include <set>

#include "level/shipped_level.h"
#include "level/staging.h"

namespace tarn {
namespace {

constexpr Point Left{-1, 0};
constexpr Point Right{1, 0};
constexpr Point Up{0, -1};
constexpr Point Down{0, 1};
constexpr Point Sides[] = {Left, Right, Up, Down};

constexpr std::u32string_view Blocks = U"#=|+JL()";
constexpr std::u32string_view FloorSlopes = U"/12\\34";
constexpr std::u32string_view CeilingSlopes = U"`56'78";

// A negative count steps back, so Next({}, side, -1) is the opposite of side: for Right it gives
// {-1, 0}, which is Left.
constexpr Point Next(Point cell, Point step, int count = 1) {
  return {cell.X + count * step.X, cell.Y + count * step.Y};
}

// A point a little inside the cell, at the middle of one of its faces.
Vector2 JustInside(Point cell, Point side) {
  constexpr float Depth = 4;  // px
  return Stage::GetTileBounds(cell.X, cell.Y).Center().ToVector() +
         side.ToVector() * (Tile::PixelSize / 2.0f - Depth);
}

// A floor slope, seen as one who climbs it does.
struct Ascent {
  // A steep slope is one piece and so is foot and top at once. A gentle one is two pieces, Lower
  // then Upper on the way up: "12" climbs to the right, and "34" climbs to the left from the 4.
  Point Uphill;
  char32_t Steep, Lower, Upper;
  char32_t FootBlock, TopBlock;

  bool IsFoot(char32_t piece) const { return piece == Steep || piece == Lower; }
  bool IsTop(char32_t piece) const { return piece == Steep || piece == Upper; }
};

constexpr Ascent Rise{Right, '/', '1', '2', 'J', '('};
constexpr Ascent Fall{Left, '\\', '4', '3', 'L', ')'};

class TerrainTest : public ShippedLevelFixture {
 protected:
  // Collects the bodies of blocks and ledges from both grids, leaving slopes out so that a ray
  // striking one does not count. This happens once, for the level loaded by the base class;
  // nothing here refreshes the pointers after a Restart().
  TerrainTest() {
    Text.ForEachCell([&](Point cell) {
      for (const TileGrid* grid : {&GetLevel().Grid, &GetLevel().LayerGrid}) {
        const Tile& tile = grid->At(cell.X, cell.Y);
        if (!tile.IsSlope) boxes_.insert({tile.Body, tile.SecondBody});
      }
    });
  }

  TileKind KindAt(Point cell) { return GetLevel().GetTileKind(cell.X, cell.Y); }
  bool IsSolid(Point cell) { return KindAt(cell) == TileKind::Solid; }
  bool IsFloor(Point cell) { return IsSolid(cell) && IsAir(Next(cell, Up), Down); }

  // Such a '%' is covered by the slope above it, so it counts neither as air nor as a place where
  // a body is missing.
  bool IsInsideAHill(Point cell) const {
    return Text.At(cell) == '%' && IsAnyOf(Text.At(Next(cell, Up)), FloorSlopes);
  }

  // Whether the cell is empty along that face.
  bool IsAir(Point cell, Point side) {
    // Outside the grid the piece is 0, which is not air. A slope is open on some faces and not on
    // others: '1' is open to the left, but '2' is not, as it joins the '1' there.
    const char32_t piece = Text.At(cell);
    if (!IsSlope(KindAt(cell))) return piece != 0 && !IsSolid(cell) && !IsInsideAHill(cell);
    if (side == Left) return IsAnyOf(piece, U"/1`5");
    if (side == Right) return IsAnyOf(piece, U"\\4'8");
    return IsAnyOf(piece, side == Up ? FloorSlopes : CeilingSlopes);
  }

  // Whether a ray that enters the cell through that face strikes the body of a block or a ledge.
  bool StopsARay(Point cell, Point side) {
    // The ray starts 4 px inside the neighbour and ends 4 px inside the cell, so it crosses the
    // shared face and little else. For Left it starts in the cell to the left, near that cell's
    // right face.
    const Vector2 from = JustInside(Next(cell, side), Next({}, side, -1));
    bool isStopped = false;
    GetPlayfield().GetWorld().RayCast(ToSimulation(from), ToSimulation(JustInside(cell, side)),
                                      [&](const physics::RayHit& hit) {
                                        // Hits add up, so a slope's body struck by the same ray
                                        // does not undo a block's.
                                        isStopped |= boxes_.contains(&hit.Struck);
                                        return 1.0f;
                                      });
    return isStopped;
  }

  void ExpectPiece(Point cell, char32_t piece) {
    EXPECT_TRUE(Text.At(cell) == piece) << Place(cell) << "a slope needs " << ToUtf8(piece);
  }

  // Checks the block that the runner stands on just before the climb. For '/' at (5, 8) that is
  // (4, 9), which must be 'J' if it is a floor. With '\' at (4, 8) the two make a valley: this
  // call wants 'L' at (4, 9), and the one for the other slope wants 'J' at (5, 9).
  void CheckFoot(Point cell, const Ascent& ascent, const Ascent& other) {
    const Point before = Next(cell, ascent.Uphill, -1);
    const Point join = Next(before, Down);
    if (other.IsFoot(Text.At(before))) return ExpectPiece(join, other.FootBlock);  // a valley
    if (!IsFloor(join)) return;

    // With one flat cell between two feet, both slopes share the same join. Each would ask for its
    // own block, so both settle on 'J'.
    const bool isBetweenTwoFeet = other.IsFoot(Text.At(Next(before, ascent.Uphill, -1)));
    ExpectPiece(join, isBetweenTwoFeet ? Rise.FootBlock : ascent.FootBlock);
  }

  // Checks the cell beside the top, uphill. For '/' at (5, 8) that is (6, 8): '%' if the climb
  // goes on at (6, 7), nothing more if the other slope comes down from there, and otherwise '('
  // with a second flat cell at (7, 8).
  void CheckTop(Point cell, const Ascent& ascent, const Ascent& other) {
    const Point join = Next(cell, ascent.Uphill);
    if (ascent.IsFoot(Text.At(Next(join, Up)))) return ExpectPiece(join, '%');
    if (other.IsTop(Text.At(join))) return;  // a peak

    ExpectPiece(join, ascent.TopBlock);
    EXPECT_TRUE(IsFloor(join) && IsFloor(Next(join, ascent.Uphill)))
        << Place(cell) << "a slope needs two flat cells at its top";
  }

  void CheckFloorSlope(Point cell, const Ascent& ascent, const Ascent& other) {
    const char32_t piece = Text.At(cell);
    // Pieces of the other direction are left to the second call, which has the two ascents
    // swapped.
    if (!ascent.IsFoot(piece) && !ascent.IsTop(piece)) return;
    if (piece == ascent.Lower) ExpectPiece(Next(cell, ascent.Uphill), ascent.Upper);
    if (piece == ascent.Upper) ExpectPiece(Next(cell, ascent.Uphill, -1), ascent.Lower);
    if (ascent.IsFoot(piece)) CheckFoot(cell, ascent, other);
    if (ascent.IsTop(piece)) CheckTop(cell, ascent, other);

    const Point under = Next(cell, Down);
    // Where a long slope goes on below, the cell under this one is the inside of the hill. The
    // piece one step downhill from it, the top of the part before, then stands in for solid
    // ground.
    EXPECT_TRUE(IsSolid(under) || ascent.IsTop(Text.At(Next(under, ascent.Uphill, -1))))
        << Place(cell) << "a slope's lowest row needs solid ground under it";
    for (int rows = 1; rows <= 3; ++rows) {
      EXPECT_FALSE(IsSolid(Next(cell, Up, rows))) << Place(cell) << "a slope needs three free rows";
    }
  }

 private:
  std::set<const physics::Body*> boxes_;
};

TEST_P(TerrainTest, EveryFaceThatShowsHasABody) {
  Text.ForEachCell([&](Point cell) {
    if (!IsAnyOf(Text.At(cell), Blocks)) return;
    const auto isBare = [&](Point side) {
      // The neighbour is asked about the face it shares with this block, which is the opposite
      // side as seen from there.
      return IsAir(Next(cell, side), Next({}, side, -1)) && !StopsARay(cell, side);
    };
    EXPECT_FALSE(std::ranges::any_of(Sides, isBare)) << Place(cell) << "a face without a body";
  });
}

TEST_P(TerrainTest, NoBodyJutsIntoOpenSpace) {
  Text.ForEachCell([&](Point cell) {
    if (IsSolid(cell) || KindAt(cell) == TileKind::OneWay || IsInsideAHill(cell)) return;
    EXPECT_FALSE(std::ranges::any_of(Sides, [&](Point side) { return StopsARay(cell, side); }))
        << Place(cell) << "a body in the open";
  });
}

TEST_P(TerrainTest, ASideIsOpenOnlyAlongAnUnseenWall) {
  const EdgeAreas edges = EdgeAreasOf(GetParam());
  const auto isWalled = [&](Point cell, Point side) {
    // A shifted level ends at its right edge whether or not it is given a body there.
    if (side == Right && HasOffsetView(GetParam()) && !edges.A) return true;
    // A point 4 px beyond the edge of the level, which one of the edge areas must contain.
    const Vector2 beyond = JustInside(Next(cell, side), Next({}, side, -1));
    const Point point{FloorToInt(beyond.x), FloorToInt(beyond.y)};
    return (edges.A && edges.A->Contains(point)) || (edges.B && edges.B->Contains(point));
  };
  Text.ForEachCell([&](Point cell) {
    for (const Point side : {Left, Right}) {
      // Looks just at cells on the rim whose outer face is open; a block or the closed face of a
      // slope already keeps a body in.
      if (Text.At(Next(cell, side)) != 0 || !IsAir(cell, side)) continue;
      EXPECT_TRUE(isWalled(cell, side)) << Place(cell) << "a ragdoll would leave by the side";
    }
  });
}

TEST_P(TerrainTest, SlopesHaveTheirJoins) {
  Text.ForEachCell([&](Point cell) {
    CheckFloorSlope(cell, Rise, Fall);
    CheckFloorSlope(cell, Fall, Rise);
    EXPECT_FALSE(IsAnyOf(Text.At(cell), U"5678") && IsAir(Next(cell, Up), Down))
        << Place(cell) << "a gentle ceiling needs ground above it";
  });
}

INSTANTIATE_TEST_SUITE_P(Shipped, TerrainTest, testing::Range(0, LevelCount), NameOfIndex);

}  // namespace
}  // namespace tarn
