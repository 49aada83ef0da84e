// Measures of rectangles that fall between whole pixels.
#pragma once

#include "shell/prelude.h"

namespace tarn::RectangleMath {

// How far `a` must move along each axis to leave `b`; zero if they do not overlap.
inline Vector2 OverlapDepth(const Rectangle& a, const Rectangle& b) {
  const Vector2 halfA = a.Size() / 2.0f;
  const Vector2 halfB = b.Size() / 2.0f;
  const Vector2 distance = (a.Location().ToVector() + halfA) - (b.Location().ToVector() + halfB);
  const Vector2 reach = halfA + halfB;
  if (std::abs(distance.x) >= reach.x || std::abs(distance.y) >= reach.y) return {};
  return {(distance.x > 0 ? reach.x : -reach.x) - distance.x,
          (distance.y > 0 ? reach.y : -reach.y) - distance.y};
}

constexpr Vector2 BottomMiddle(const Rectangle& rectangle) {
  return Vector2(rectangle.X + rectangle.Width / 2.0f, rectangle.Bottom());
}

}  // namespace tarn::RectangleMath
