// The contact shape of round hazards and items.
#pragma once

#include "shell/prelude.h"

namespace tarn {

struct HitCircle {
  Vector2 Center{};
  float Radius = 0;

  // A centre inside the rectangle or on its border is no hit, nor is a touch at the very radius.
  constexpr bool Intersects(const Rectangle& rectangle) const {
    const float dx = Center.x - Clamp(Center.x, rectangle.Left(), rectangle.Right());
    const float dy = Center.y - Clamp(Center.y, rectangle.Top(), rectangle.Bottom());
    const float distanceSquared = dx * dx + dy * dy;
    return distanceSquared > 0 && distanceSquared < Radius * Radius;
  }
};

}  // namespace tarn
