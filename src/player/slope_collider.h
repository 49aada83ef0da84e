// Keeps a figure's feet on the floor slopes.
#pragma once

#include <array>
#include <optional>

#include "player/motion.h"
#include "shell/geometry/collision_polygon.h"
#include "stage/tile.h"

namespace tarn {

class SlopeCollider {
 public:
  SlopeCollider(Figure& figure, Motion& motion);

  bool IsFloorSlope(TileKind kind) const;

  // Lifts the figure out of a floor slope. Running downhill raises its gravity, touching or not,
  // so that it follows the slope and does not sail off it.
  void Resolve(TileKind kind, Rectangle cell, bool setsGravity);

 private:
  struct Slope {
    TileKind Kind;
    CollisionPolygon Triangle;
    float Uphill;  // +1 if the surface rises to the right, -1 if to the left
  };

  // The shortest way into the slope, if the box overlaps it.
  std::optional<Vector2> Penetration(const CollisionPolygon& triangle) const;

  Figure& figure_;
  Motion& motion_;
  CollisionPolygon box_;  // placed so that its uphill bottom corner is the feet
  std::array<Slope, 6> slopes_;
};

}  // namespace tarn
