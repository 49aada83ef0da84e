// The brackets around the button that the keys have chosen. They glide from one choice to the next.
#pragma once

#include <optional>

#include "desktop/overlay/painter.h"
#include "kit/core/time.h"

namespace desktop {

class FocusFrame {
 public:
  void Draw(Painter& painter, const std::optional<Rectangle>& button, TimeSpan elapsed);

 private:
  bool isShown_ = false;
  Vector2 topLeft_{};
  Vector2 bottomRight_{};
};

}  // namespace desktop
