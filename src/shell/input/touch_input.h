// Questions about the fingers on the screen.
#pragma once

#include <algorithm>
#include <utility>

#include "kit/input/touch.h"
#include "shell/prelude.h"

namespace tarn::TouchInput {

// A finger that was lifted in this frame no longer counts.
inline bool IsDown(TouchLocationState state) {
  return state == TouchLocationState::Pressed || state == TouchLocationState::Moved;
}

inline bool IsTouching(const TouchCollection& touches) {
  return std::ranges::any_of(touches, IsDown, &TouchLocation::State);
}

// Buttons act on a release only if the touch that they saw before it was down.
class LiftDetector {
 public:
  // Takes the next touch, and returns whether it is such a release.
  bool Follow(const TouchLocation& touch) {
    const bool wasDown = IsDown(std::exchange(lastTouchState_, touch.State));
    return wasDown && touch.State == TouchLocationState::Released;
  }

 private:
  TouchLocationState lastTouchState_ = TouchLocationState::Invalid;
};

}  // namespace tarn::TouchInput
