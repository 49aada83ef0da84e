// Fingers on the screen and the gestures they make, in pixels of the back buffer.
#pragma once

#include "kit/core/fixed_list.h"
#include "kit/core/vector.h"

namespace kit {

enum class TouchLocationState { Invalid, Moved, Pressed, Released };

// Pressed in a finger's first update, Moved while it stays down, Released in its last.
struct TouchLocation {
  int Id = 0;
  TouchLocationState State = TouchLocationState::Invalid;
  Vector2 Position{};
};

inline constexpr std::size_t MaxTouches = 8;

// Oldest finger first.
using TouchCollection = FixedList<TouchLocation, MaxTouches>;

enum class GestureType { None = 0, Tap = 1, DragComplete = 2, Flick = 4, HorizontalDrag = 32 };

constexpr GestureType operator|(GestureType a, GestureType b) {
  return GestureType{static_cast<int>(a) | static_cast<int>(b)};
}

struct GestureSample {
  GestureType Type = GestureType::None;
  Vector2 Position{};
  Vector2 Delta{};  // a drag's movement since its last sample, or a flick's px/s
};

}  // namespace kit
