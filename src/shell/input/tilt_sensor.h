// Keeps the accelerometer's latest sample.
#pragma once

#include <string>

#include "kit/input/input_device.h"
#include "shell/prelude.h"

namespace tarn {

struct TiltReading {
  Vector3 Acceleration{};  // g
  bool IsActive = false;

  std::string ToString() const;
};

class TiltSensor {
 public:
  // Starting twice, or reading before the start, throws std::logic_error.
  static void Start(InputDevice& device);
  static TiltReading GetState();

  // For when the game goes away.
  static void Forget();

 private:
  static void OnSample(double x, double y, double z);

  static inline InputDevice* device_ = nullptr;
  static inline Vector3 lastSample_{};
};

}  // namespace tarn
