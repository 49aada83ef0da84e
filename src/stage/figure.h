// Where a running figure is and how it moves: the player, or the tutorial's runner.
#pragma once

#include "shell/prelude.h"

namespace tarn {

struct Figure {
  static constexpr int FrameSize = 100;  // px, of the square in which the figure is drawn
  static constexpr Rectangle LocalBounds{30, 20, 40, 80};  // the hit box within that square

  Vector2 Position{};  // px, between the feet
  Vector2 Velocity{};  // px/s
  bool IsOnGround = false;

  Rectangle BoundingRectangle() const {
    return LocalBounds.Moved(RoundToInt(Position.x - FrameSize / 2.0f),
                             RoundToInt(Position.y - FrameSize));
  }
};

}  // namespace tarn
