// The buttons of a menu screen, and their rules for being pressed, left and released.
#pragma once

#include <functional>
#include <initializer_list>
#include <utility>
#include <vector>

#include "shell/input/input_snapshot.h"
#include "shell/input/touch_input.h"

namespace tarn {

class TouchButton {
 public:
  TouchButton(Rectangle bounds, std::function<void()> action)
      : bounds_(bounds), action_(std::move(action)) {}

  bool IsEnabled = true;
  bool HasPressSound = true;

  Rectangle Bounds() const { return bounds_; }

  // Whether the frame's first finger lies on it.
  bool IsPressed() const { return isPressed_; }

 private:
  friend class TouchButtonGroup;

  void Follow(Point finger, bool isLifted);

  Rectangle bounds_;
  std::function<void()> action_;
  bool isPressed_ = false;
  bool wasPressed_ = false;
  bool feedbackPlayed_ = false;
};

// Only the first finger counts. A button acts when that finger is lifted on it, wherever it landed.
class TouchButtonGroup {
 public:
  // Borrows the buttons. The first is the screen's main action.
  TouchButtonGroup(std::initializer_list<TouchButton*> buttons) : buttons_(buttons) {}

  // For every frame of input: while the screen is not listening the buttons only spring back.
  void HandleInput(const TouchCollection& touches, bool isListening);

  // Adds the enabled buttons to those given.
  TouchTargets Targets(TouchTargets targets = {}) const;

 private:
  std::vector<TouchButton*> buttons_;
  TouchInput::LiftDetector lift_;
};

// For an area that answers to a tap gesture alone, and so not to the end of a drag.
bool WasTapped(const InputSnapshot& input, Rectangle area);

}  // namespace tarn
