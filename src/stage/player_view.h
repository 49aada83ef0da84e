// What an entity may know of the player.
#pragma once

#include "stage/bodies.h"
#include "stage/death_kind.h"

namespace tarn {

class PlayerView {
 public:
  static constexpr int FrameSize = 100;  // px, of the square in which the figure is drawn

  Vector2 Position{};  // px, between the feet
  Vector2 Velocity{};  // px/s
  bool IsAlive = true;  // stays set through the short freeze that follows a kill
  bool IsOnGround = false;

  virtual Rectangle BoundingRectangle() const = 0;
  virtual DeathKind GetDeathKind() const = 0;
  virtual physics::Body& RagdollBody(RagdollPart part) const = 0;

 protected:
  ~PlayerView() = default;
};

}  // namespace tarn
