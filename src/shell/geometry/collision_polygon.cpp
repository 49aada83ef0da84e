/*
 * Turns a list of points into a shape for separating-axis tests. The constructor works out bounds,
 * centre and edge normals once, in local coordinates, and nothing here changes the points
 * afterwards. The world place comes in only through Position, which Bounds, GetTransformedVertices
 * and Project add when asked. The slope factories express every shape as a triangle within its
 * cell, with y growing downwards.
 */
#include "shell/geometry/collision_polygon.h"

#include <algorithm>
#include <stdexcept>
#include <utility>

namespace tarn {
namespace {

// Needs at least one point. The corners are truncated before the size is taken, so the width and
// height are differences of whole numbers.
Rectangle BoundsOf(std::span<const Vector2> points) {
  const auto [left, right] = std::ranges::minmax(points, {}, [](Vector2 p) { return p.x; });
  const auto [top, bottom] = std::ranges::minmax(points, {}, [](Vector2 p) { return p.y; });
  const Point low = Truncate(Vector2(left.x, top.y));
  const Point high = Truncate(Vector2(right.x, bottom.y));
  return {low.X, low.Y, high.X - low.X, high.Y - low.Y};
}

CollisionPolygon Triangle(Point a, Point b, Point c) {
  return CollisionPolygon({a.ToVector(), b.ToVector(), c.ToVector()});
}

}  // namespace

// The second member copies points_, not the parameter, which has been moved from by then. The copy
// is already right for the initial Position of zero, and gives GetTransformedVertices a buffer of
// the right size to write into.
CollisionPolygon::CollisionPolygon(std::vector<Vector2> points)
    : points_(std::move(points)), transformedVertices_(points_) {
  // Must come before BoundsOf, which can't take an empty list. A single point would be its own
  // neighbour and leave BuildEdges a zero-length edge to normalise.
  if (points_.size() < 2) throw std::invalid_argument("a polygon needs at least two points");

  localBounds_ = BoundsOf(points_);
  // The mean of the corners, not of the area: a 40 by 20 rectangle gives (20, 10).
  for (const Vector2 point : points_) centroid_ += point;
  centroid_ /= static_cast<float>(points_.size());
  BuildEdges();
}

CollisionPolygon CollisionPolygon::CreateRectangle(int width, int height) {
  return CollisionPolygon({{0, 0}, {width, 0}, {width, height}, {0, height}});
}

CollisionPolygon CollisionPolygon::CreateSteepFalling(int width, int height) {
  return Triangle({width, height}, {0, height}, {0, 0});
}

CollisionPolygon CollisionPolygon::CreateSteepRising(int width, int height) {
  return Triangle({0, height}, {width, height}, {width, 0});
}

// For a 40 by 15 cell the slope runs from y 15 at the left to y 7 at the right.
// CreateGentleRisingHigh goes on from 7 to 0, and the two meet because both halve the height with
// the same integer division.
CollisionPolygon CollisionPolygon::CreateGentleRisingLow(int width, int height) {
  return Triangle({0, height}, {width, height}, {width, height / 2});
}

CollisionPolygon CollisionPolygon::CreateGentleRisingHigh(int width, int height) {
  return CreateSteepRising(width, height / 2);
}

CollisionPolygon CollisionPolygon::CreateGentleFallingLow(int width, int height) {
  return Triangle({width, height}, {0, height}, {0, height / 2});
}

CollisionPolygon CollisionPolygon::CreateGentleFallingHigh(int width, int height) {
  return CreateSteepFalling(width, height / 2);
}

// Position is added before truncating, while the size comes from the local bounds, so it stays the
// same wherever the polygon stands.
Rectangle CollisionPolygon::Bounds() const {
  const Point corner = Truncate(localBounds_.Location().ToVector() + Position);
  return {corner.X, corner.Y, localBounds_.Width, localBounds_.Height};
}

// Recomputes only after Position has changed. The span views the cache, so a later call after a
// move overwrites what an earlier caller still holds.
std::span<const Vector2> CollisionPolygon::GetTransformedVertices() const {
  if (Position != cachedPosition_) {
    cachedPosition_ = Position;
    std::ranges::transform(points_, transformedVertices_.begin(),
                           [this](Vector2 point) { return point + Position; });
  }
  return transformedVertices_;
}

// The axis is used as given, so its length scales the result. A 40 by 20 rectangle at (100, 0)
// covers 100 to 140 on the axis (1, 0); a default-made polygon without points gives 0 to 0.
CollisionPolygon::Projection CollisionPolygon::Project(Vector2 axis) const {
  const std::span<const Vector2> vertices = GetTransformedVertices();
  if (vertices.empty()) return {};

  // Starting from a real vertex matters: starting from zero would stretch the range to the origin.
  const float first = glm::dot(axis, vertices.front());
  Projection projection{first, first};
  for (const Vector2 vertex : vertices) {
    const float along = glm::dot(axis, vertex);
    projection = {std::min(projection.Min, along), std::max(projection.Max, along)};
  }
  return projection;
}

// The modulo joins the last point to the first. Each edge is turned a quarter to get its normal:
// (0, 0) to (40, 0) gives the direction (-1, 0) and the normal (0, -1). Neighbouring points must
// differ, or there is no direction to normalise.
void CollisionPolygon::BuildEdges() {
  for (std::size_t index = 0; index < points_.size(); ++index) {
    const Vector2 edge = glm::normalize(points_[index] - points_[(index + 1) % points_.size()]);
    edges_.emplace_back(-edge.y, edge.x);
  }
}

}  // namespace tarn
