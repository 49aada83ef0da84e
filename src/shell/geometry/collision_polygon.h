// A small convex polygon with a position in the world, for separating-axis tests.
#pragma once

#include <span>
#include <vector>

#include "shell/prelude.h"

namespace tarn {

class CollisionPolygon {
 public:
  // The stretch of an axis that a polygon covers.
  struct Projection {
    float Min = 0;
    float Max = 0;
  };

  CollisionPolygon() = default;

  // Throws std::invalid_argument for fewer than two points.
  explicit CollisionPolygon(std::vector<Vector2> points);

  // Shapes that fill a cell. Slopes rise or fall from left to right; a gentle one takes the lower
  // or the upper half of the cell's height.
  static CollisionPolygon CreateRectangle(int width, int height);
  static CollisionPolygon CreateSteepFalling(int width, int height);
  static CollisionPolygon CreateSteepRising(int width, int height);
  static CollisionPolygon CreateGentleRisingLow(int width, int height);
  static CollisionPolygon CreateGentleRisingHigh(int width, int height);
  static CollisionPolygon CreateGentleFallingLow(int width, int height);
  static CollisionPolygon CreateGentleFallingHigh(int width, int height);

  Vector2 Position{};
  bool IsMovable = true;

  std::span<const Vector2> Points() const { return points_; }
  std::span<const Vector2> Edges() const { return edges_; }  // one unit normal for each edge
  Vector2 Centroid() const { return centroid_; }
  Rectangle LocalBounds() const { return localBounds_; }
  Point Size() const { return {localBounds_.Width, localBounds_.Height}; }

  Vector2 Center() const { return centroid_ + Position; }
  Rectangle Bounds() const;
  std::span<const Vector2> GetTransformedVertices() const;
  Projection Project(Vector2 axis) const;

 private:
  void BuildEdges();

  std::vector<Vector2> points_;
  std::vector<Vector2> edges_;
  Vector2 centroid_{};
  Rectangle localBounds_;
  mutable std::vector<Vector2> transformedVertices_;
  mutable Vector2 cachedPosition_{};
};

}  // namespace tarn
