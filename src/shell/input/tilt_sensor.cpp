/*
 * Holds the device and its newest sample in static state: Start hooks OnSample into the device,
 * each sample replaces the one before, and Forget unhooks it so that Start may be called again.
 */
#include "shell/input/tilt_sensor.h"

#include <sstream>
#include <stdexcept>

namespace tarn {

std::string TiltReading::ToString() const {
  std::ostringstream text;
  text << '(' << Acceleration.x << ", " << Acceleration.y << ", " << Acceleration.z << ") g, "
       << (IsActive ? "active" : "inactive");
  return text.str();
}

void TiltSensor::Start(InputDevice& device) {
  if (device_ != nullptr) throw std::logic_error("the tilt sensor is already started");
  device.SetAccelerationHandler(OnSample);
  device_ = &device;
}

// Doesn't wait for a sample: until the first one arrives, the acceleration is zero.
TiltReading TiltSensor::GetState() {
  if (device_ == nullptr) throw std::logic_error("the tilt sensor has not been started");
  return {.Acceleration = lastSample_};
}

// Harmless without a start. After one, the device must still exist, since its handler is cleared
// here.
void TiltSensor::Forget() {
  if (device_ != nullptr) device_->SetAccelerationHandler({});
  device_ = nullptr;
  lastSample_ = {};
}

void TiltSensor::OnSample(double x, double y, double z) { lastSample_ = Vector3(x, y, z); }

}  // namespace tarn
