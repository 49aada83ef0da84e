/*
 * Treats the figure as a box and a slope cell as a triangle, and lifts the feet when the two
 * overlap. Resolve places both shapes, sets the gravity, asks Penetration for the shortest overlap
 * and writes the corrected position back. The box and triangles are members that get a new
 * position on each call, so a result holds for the latest cell alone.
 */
#include "player/slope_collider.h"

#include <algorithm>
#include <limits>

namespace tarn {
namespace {

constexpr float BoxHalfWidth = Figure::LocalBounds.Width;
constexpr float BoxHeight = Figure::LocalBounds.Height;

constexpr float DownhillSpeed = 50;    // px/s from which gravity is raised
constexpr float GravityPerSpeed = 25;  // px/s^2 for each px/s
// Lengthens the push by one percent, so an overlap of 10 px counts as 10.1.
constexpr float OverlapMargin = 1.01f;

CollisionPolygon InCell(CollisionPolygon (*create)(int, int)) {
  CollisionPolygon triangle = create(Tile::Width, Tile::Height);
  triangle.IsMovable = false;
  return triangle;
}

// Negative if the axis separates the two.
float AxisOverlap(Vector2 axis, const CollisionPolygon& a, const CollisionPolygon& b) {
  const CollisionPolygon::Projection onA = a.Project(axis);
  const CollisionPolygon::Projection onB = b.Project(axis);
  // For spans 0 to 10 and 7 to 20 this gives min(3, 20) = 3. If the second began at 12 it would
  // give -2, a gap.
  return std::min(onA.Max - onB.Min, onB.Max - onA.Min);
}

}  // namespace

SlopeCollider::SlopeCollider(Figure& figure, Motion& motion)
    : figure_(figure),
      motion_(motion),
      box_({{-BoxHalfWidth, -BoxHeight},
            {BoxHalfWidth, -BoxHeight},
            {BoxHalfWidth, 0},
            {-BoxHalfWidth, 0}}),
      slopes_{{{TileKind::Slope6, InCell(CollisionPolygon::CreateSteepRising), 1},
               {TileKind::Slope7, InCell(CollisionPolygon::CreateSteepFalling), -1},
               {TileKind::Slope10, InCell(CollisionPolygon::CreateGentleRisingLow), 1},
               {TileKind::Slope11, InCell(CollisionPolygon::CreateGentleRisingHigh), 1},
               {TileKind::Slope12, InCell(CollisionPolygon::CreateGentleFallingLow), -1},
               {TileKind::Slope13, InCell(CollisionPolygon::CreateGentleFallingHigh), -1}}} {}

bool SlopeCollider::IsFloorSlope(TileKind kind) const {
  return std::ranges::find(slopes_, kind, &Slope::Kind) != slopes_.end();
}

// Call this just for kinds that IsFloorSlope accepts, since the lookup is not checked.
void SlopeCollider::Resolve(TileKind kind, Rectangle cell, bool setsGravity) {
  Slope& slope = *std::ranges::find(slopes_, kind, &Slope::Kind);
  slope.Triangle.Position = cell.Location().ToVector();
  // On slopes that rise to the left the fraction is dropped, so 100.7 becomes 100. After a hit the
  // figure keeps that truncated x.
  const float feetX = slope.Uphill > 0 ? figure_.Position.x : std::trunc(figure_.Position.x);
  box_.Position = {feetX - slope.Uphill * BoxHalfWidth, figure_.Position.y};

  if (setsGravity) {
    // Positive when running down. On a slope rising to the right, a velocity of -100 gives 100 and
    // adds 2500 to the gravity; at 50 or less the gravity returns to normal.
    const float downhill = -slope.Uphill * figure_.Velocity.x;
    motion_.Gravity =
        Motion::NormalGravity + (downhill > DownhillSpeed ? GravityPerSpeed * downhill : 0);
  }

  const std::optional<Vector2> penetration = Penetration(slope.Triangle);
  if (!penetration) return;
  figure_.IsOnGround = true;
  // A figure that is already moving upward keeps its speed, so a jump is not cut short.
  if (figure_.Velocity.y > 0 && penetration->y > 0) figure_.Velocity.y = 0;
  // Adding the half width back undoes the box's offset. The vertical part of the push alone is
  // applied, always upward, so the slope does not shove the figure sideways.
  figure_.Position =
      box_.Position + Vector2(slope.Uphill * BoxHalfWidth, -std::abs(penetration->y));
}

std::optional<Vector2> SlopeCollider::Penetration(const CollisionPolygon& triangle) const {
  float least = std::numeric_limits<float>::max();
  Vector2 penetration{};
  for (const CollisionPolygon* shape : {&box_, &triangle}) {
    for (const Vector2 axis : shape->Edges()) {
      const float overlap = AxisOverlap(axis, triangle, box_) * OverlapMargin;
      // One axis without overlap proves the shapes apart, and mere touching counts as apart.
      if (overlap <= 0) return std::nullopt;
      if (overlap < least) {
        least = overlap;
        penetration = axis * overlap;
      }
    }
  }
  // Turns the vector to point from the box toward the triangle, which is why Resolve can read a
  // positive y as a slope below.
  return glm::dot(triangle.Center() - box_.Center(), penetration) < 0 ? -penetration : penetration;
}

}  // namespace tarn
