// Keys and pads as fingers, so that screens need only read touches and gestures.
#pragma once

#include <cstddef>
#include <optional>

#include "desktop/input/controls.h"
#include "kit/input/input_device.h"

namespace desktop {

class KeyFingers {
 public:
  explicit KeyFingers(TouchPanel& panel) : panel_(panel) {}

  // Call before the panel's own update.
  void Update(const Controls& controls, const TouchTargets& targets);

  // The index of the button that Confirm presses.
  std::size_t Choice() const { return choice_; }

  // The chosen button, once a direction has been used to choose.
  std::optional<Rectangle> Focus() const;
  void ResetChoice();

  // Whether Confirm is down, but has been since before the present buttons appeared.
  bool IsConfirmLeftOver() const { return now_.Holds(Command::Confirm) && isConfirmLeftOver_; }

 private:
  bool WentDown(Command command) const { return now_.Holds(command) && !before_.Holds(command); }

  void Follow(const TouchTargets& targets);
  void Steer(Command command, Vector2 direction);
  bool IsChoiceInRow() const;
  void Flick(Vector2 direction);
  void MoveChoice(Vector2 direction);
  void Hold(Command command, const std::optional<Rectangle>& target);

  TouchPanel& panel_;
  Controls now_;
  Controls before_;
  TouchTargets targets_;
  std::size_t choice_ = 0;
  bool showsFocus_ = false;
  bool isConfirmLeftOver_ = false;
};

}  // namespace desktop
