// Turns tilt, keys and touches into steering and a request to jump.
#pragma once

#include "kit/input/input_device.h"
#include "shell/input/tilt_sensor.h"

namespace tarn {

// The input that one update of a level is played with.
struct PlayInput {
  KeyboardState Keyboard;
  TouchCollection Touches;
  TiltReading Tilt;
  DisplayOrientation Orientation = DisplayOrientation::LandscapeLeft;
};

class Steering {
 public:
  // From -1 (left) to 1. Call it once per update, as the tilt builds up from call to call.
  float Read(const PlayInput& input);

 private:
  float ReadTilt(const PlayInput& input);

  float smoothedTilt_ = 0;
};

bool AsksForJump(const PlayInput& input);

}  // namespace tarn
