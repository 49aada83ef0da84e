/*
 * Builds tiles in a physics world of their own and measures their bodies from outside, with rays
 * cast along single columns of pixels. Slopes are compared with a straight line between two edge
 * heights, which both the body and the step rectangles have to follow.
 */
#include "stage/tile.h"

#include <gtest/gtest.h>

#include "shell/art/tile_art.h"

namespace tarn {
namespace {

// Its bottom is at 144, and that of the cell below at 192.
constexpr Rectangle Cell{128, 96, 64, 48};

// The height in px at which a ray along the column of pixels first meets a body.
std::optional<float> FirstHit(const physics::World& world, float x, float fromY, float toY) {
  std::optional<float> y;
  world.RayCast(ToSimulation(Vector2(x, fromY)), ToSimulation(Vector2(x, toY)),
                [&](const physics::RayHit& hit) {
                  y = ToDisplay(hit.Point.y);
                  // Returning the fraction cuts the ray off at this hit, so a later report can
                  // only be nearer and the last one written is the first body met.
                  return hit.Fraction;
                });
  return y;
}

TEST(Tile, BodiesCoverTheNeighboursThatTheirShapeNamesUntilReleased) {
  using enum TileBodyShape;
  // The bottom of the bodies under the left neighbour, the cell and the right neighbour; 0: none.
  const std::pair<TileBodyShape, std::array<float, 3>> cases[] = {
      {None, {0, 0, 0}},     {Single, {0, 144, 0}}, {Right, {0, 144, 144}},
      {Left, {144, 144, 0}}, {Below, {0, 192, 0}},  {RightAndBelow, {0, 192, 144}},
  };
  for (const auto& [shape, bottoms] : cases) {
    SCOPED_TRACE(static_cast<int>(shape));
    physics::World world({0, 8});
    Tile tile = Tile::CreateWithBody(TileKind::Solid, TileArt::Solid, world, Cell, shape);
    for (int i = 0; i < 3; ++i) {
      // The columns 96, 160 and 224 are the middles of the three cells. The ray runs upwards, so
      // it meets the bottom of a body first.
      EXPECT_NEAR(FirstHit(world, 96 + 64 * i, 400, 0).value_or(0), bottoms[i], 0.01f);
    }
    tile.ReleasePhysics(world);
    EXPECT_EQ(world.BodyCount(), 0);
  }
}

TEST(Tile, ASlopesBodyAndStepsFollowItsDiagonal) {
  // The heights are those of the diagonal at the cell's left and right edges, in px down from its
  // top.
  struct Case {
    TileKind Kind;
    float LeftY, RightY;
    bool IsCeiling;
  };
  using enum TileKind;
  const Case cases[] = {
      {Slope6, 48, 0, false},   {Slope7, 0, 48, false},   {Slope8, 0, 48, true},
      {Slope9, 48, 0, true},    {Slope10, 48, 24, false}, {Slope11, 24, 0, false},
      {Slope12, 24, 48, false}, {Slope13, 0, 24, false},  {Slope14, 48, 24, true},
      {Slope15, 24, 0, true},   {Slope16, 24, 48, true},  {Slope17, 0, 24, true},
  };
  for (const Case& slope : cases) {
    SCOPED_TRACE(static_cast<int>(slope.Kind));
    physics::World world({0, 8});
    const Tile tile = Tile::CreateSlope(slope.Kind, TileArt::SteepRise, Cell, world);
    const auto diagonal = [&](int x) {
      return Cell.Y + Lerp(slope.LeftY, slope.RightY, (x - Cell.X) / 64.0f);
    };
    EXPECT_EQ(tile.IsCeiling, slope.IsCeiling);

    for (const int x : {Cell.X + 8, Cell.X + 56}) {
      // The ray comes from the open side, or it would meet the flat side first. For Slope6 at x =
      // 136 the diagonal is at 96 + 42 = 138.
      const auto hit = slope.IsCeiling ? FirstHit(world, x, 400, 0) : FirstHit(world, x, 0, 400);
      EXPECT_NEAR(hit.value_or(0), diagonal(x), 0.01f);
    }
    EXPECT_EQ(tile.StepRectangles.size(), slope.Kind == Slope8 || slope.Kind == Slope9 ? 7u : 8u);
    for (const Rectangle& step : tile.StepRectangles) {
      // The braces matter: with a list, minmax returns copies, where its two-argument form would
      // return references to temporaries that are gone. Each step ends at the edge height that
      // keeps it within the solid side.
      const auto [high, low] = std::minmax({diagonal(step.Left()), diagonal(step.Right())});
      EXPECT_EQ(slope.IsCeiling ? step.Bottom() : step.Top(), slope.IsCeiling ? high : low);
    }
  }
}

}  // namespace
}  // namespace tarn
