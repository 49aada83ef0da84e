// What the player's collision pass needs of anything that it can ride.
#pragma once

#include <optional>

#include "stage/stage.h"

namespace tarn {

class Rideable {
 public:
  Vector2 Position{};
  Vector2 Velocity{};  // px per update, of the last move
  int Direction = 1;   // +1 right or down, -1 left or up
  TileKind CollisionKind = TileKind::OneWay;

  // Written by the collision pass: in this pass, and in the one before.
  bool IsPlayerOn = false;
  bool WasPlayerOn = false;

  virtual Rectangle BoundingRectangle() const = 0;

  // The downward speed in px/s that a player who has just left it is given, if any.
  virtual std::optional<float> StepOffSpeed() const { return std::nullopt; }

 protected:
  Rideable(Vector2 position, int direction) : Position(position), Direction(direction) {}
  ~Rideable() = default;
};

}  // namespace tarn
