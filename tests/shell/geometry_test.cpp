/*
 * Pins the collision maths to exact numbers, edge cases included, with y growing downwards.
 */
#include <gmock/gmock.h>

#include "shell/geometry/collision_polygon.h"
#include "shell/geometry/hit_circle.h"
#include "shell/geometry/rectangle_math.h"

namespace tarn {
namespace {

using testing::ElementsAre;

TEST(Geometry, ACircleHitsOnlyFromOutsideAndWithinItsRadius) {
  constexpr Rectangle box{0, 0, 20, 20};
  // The box's right edge is 5 away, so radius 6 hits, while radius 5 only touches it and does not.
  EXPECT_TRUE((HitCircle{{25, 10}, 6}.Intersects(box)));
  EXPECT_FALSE((HitCircle{{25, 10}, 5}.Intersects(box)));
  EXPECT_FALSE((HitCircle{{20, 10}, 5}.Intersects(box)));
  EXPECT_FALSE((HitCircle{{24, 24}, 5}.Intersects(box)));
}

TEST(Geometry, OverlapDepthPointsTheWayOut) {
  constexpr Rectangle box{0, 0, 10, 10};
  EXPECT_EQ(RectangleMath::OverlapDepth(box, {10, 0, 10, 10}), Vector2(0));
  // The first box gets clear by moving 2 left or 8 up, hence the signs.
  EXPECT_EQ(RectangleMath::OverlapDepth(box, {8, 2, 10, 10}), Vector2(-2, -8));
  EXPECT_EQ(RectangleMath::OverlapDepth({8, 2, 5, 5}, box), Vector2(2, -7));
  // With equal centres the tie goes to the negative side.
  EXPECT_EQ(RectangleMath::OverlapDepth(box, box), Vector2(-10));
}

TEST(Geometry, APolygonFollowsItsPosition) {
  EXPECT_THROW(CollisionPolygon({Vector2(1)}), std::invalid_argument);

  CollisionPolygon cell = CollisionPolygon::CreateRectangle(64, 48);
  EXPECT_THAT(cell.Edges(),
              ElementsAre(Vector2(0, -1), Vector2(1, 0), Vector2(0, 1), Vector2(-1, 0)));
  cell.Position = {-0.5f, 10.75f};
  // Bounds cuts toward zero: -0.5 becomes 0, where flooring would give -1.
  EXPECT_EQ(cell.Bounds(), (Rectangle{0, 10, 64, 48}));
  EXPECT_EQ(cell.Center(), Vector2(31.5f, 34.75f));
  EXPECT_THAT(cell.Project({0, -1}), testing::FieldsAre(-58.75f, -10.75f));
}

TEST(Geometry, GentleSlopesTakeHalfTheCell) {
  const auto low = CollisionPolygon::CreateGentleRisingLow(64, 47);
  const auto high = CollisionPolygon::CreateGentleFallingHigh(64, 48);
  // 47 / 2 is cut to 23, so the lower half is 24 high.
  EXPECT_EQ(low.LocalBounds(), (Rectangle{0, 23, 64, 24}));
  EXPECT_THAT(high.Points(), ElementsAre(Vector2(64, 24), Vector2(0, 24), Vector2(0, 0)));
}

}  // namespace
}  // namespace tarn
