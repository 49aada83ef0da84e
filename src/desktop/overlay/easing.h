// How the overlay's pieces arrive: fast at first, then settling.
#pragma once

#include "desktop/prelude.h"
#include "kit/core/time.h"
#include "kit/core/vector.h"

namespace desktop {

// From 0 to 1 over the duration.
inline float EaseOut(TimeSpan time, TimeSpan duration) {
  const auto share = static_cast<float>(TotalSeconds(time) / TotalSeconds(duration));
  const float left = 1 - Clamp(share, 0, 1);
  return 1 - left * left * left;
}

}  // namespace desktop
