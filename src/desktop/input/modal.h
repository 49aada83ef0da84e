// Something over the game that takes all input while it is open.
#pragma once

#include <cstddef>

#include "desktop/prelude.h"
#include "kit/input/input_device.h"

namespace desktop {

class Modal {
 public:
  virtual ~Modal() = default;

  virtual bool IsOpen() const = 0;
  virtual TouchTargets GetTouchTargets() const = 0;

  // The choice is the index of the button that the keys would press.
  virtual void HandleInput(const TouchCollection& touches, std::size_t choice) = 0;
  virtual void HandleBack() = 0;
};

}  // namespace desktop
