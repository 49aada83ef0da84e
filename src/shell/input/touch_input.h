// A question about the fingers on the screen.
#pragma once

#include <algorithm>

#include "kit/input/touch.h"
#include "shell/prelude.h"

namespace tarn::TouchInput {

// A finger that was lifted in this frame no longer counts.
inline bool IsTouching(const TouchCollection& touches) {
  return std::ranges::any_of(touches, [](const TouchLocation& touch) {
    return touch.State == TouchLocationState::Pressed || touch.State == TouchLocationState::Moved;
  });
}

}  // namespace tarn::TouchInput
