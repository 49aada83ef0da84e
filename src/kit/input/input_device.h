// Everything a player can touch, press or tilt.
#pragma once

#include <functional>
#include <optional>

#include "kit/core/rectangle.h"
#include "kit/input/buttons.h"
#include "kit/input/touch_panel.h"

namespace kit {

enum class DisplayOrientation { LandscapeLeft = 1, LandscapeRight = 2 };

// Where a finger is worth putting just now, so that keys or a pad can stand in for one.
struct TouchTargets {
  // The first is the main action. The direction keys move the choice among the others.
  FixedList<Rectangle, 12> Buttons;
  std::optional<Rectangle> Pause;
  bool HasPages = false;  // left and right flick

  friend bool operator==(const TouchTargets&, const TouchTargets&) = default;
};

class InputDevice {
 public:
  using AccelerationHandler = std::function<void(double x, double y, double z)>;  // in g

  virtual ~InputDevice() = default;

  // The game loop calls this before each update; the states then hold until the next call.
  virtual void Update(TimeSpan elapsed) = 0;

  virtual KeyboardState Keyboard() const = 0;
  virtual GamePadState GamePad(PlayerIndex player) const = 0;
  virtual TouchPanel& Touch() = 0;
  virtual DisplayOrientation Orientation() const = 0;

  // Samples arrive inside Update. An empty handler ends them.
  virtual void SetAccelerationHandler(AccelerationHandler handler) = 0;

  virtual void SetTouchTargets(const TouchTargets& targets) = 0;
};

}  // namespace kit
