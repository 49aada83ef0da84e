/*
 * Computes steering from the tilt, lets held keys nudge it, and separately decides whether a jump
 * is asked for. The tilt is smoothed in a member that carries over between calls, while the keys
 * change just the value returned.
 */
#include "player/steering.h"

#include <algorithm>

#include "shell/data/game_data.h"
#include "shell/input/touch_input.h"

namespace tarn {
namespace {

struct Sensitivity {
  float Gain;
  float DeadZone;  // g
};
// Indexed by the setting's distance from MinTiltSensitivity, so there must be a row for each
// setting up to the maximum.
constexpr Sensitivity Sensitivities[] = {
    {3.0f, 0.1f}, {3.5f, 0.075f}, {4.0f, 0.05f}, {5.0f, 0.025f}, {6.0f, 0.01f}};

constexpr float TiltStep = 0.015f;  // g per update
constexpr float KeyStep = 0.05f;    // of full steering

// The pause button and the HUD's bottom bar.
constexpr Rectangle NoJumpAreas[] = {{0, 0, 70, 70}, {60, 688, 680, 80}};

bool IsAnyDown(const KeyboardState& keyboard, auto... keys) {
  return (keyboard.IsKeyDown(keys) || ...);
}

bool IsInJumpArea(const TouchLocation& touch) {
  return std::ranges::none_of(
      NoJumpAreas, [&](const Rectangle& area) { return area.Contains(Truncate(touch.Position)); });
}

}  // namespace

float Steering::Read(const PlayInput& input) {
  const float movement = ReadTilt(input);
  const KeyboardState& keys = input.Keyboard;
  // Left is tested first and wins when both directions are held.
  if (IsAnyDown(keys, Keys::Left, Keys::A)) return movement > -1 ? movement - KeyStep : -1;
  if (IsAnyDown(keys, Keys::Right, Keys::D)) return movement < 1 ? movement + KeyStep : 1;
  return movement;
}

float Steering::ReadTilt(const PlayInput& input) {
  const int setting = GameData::TiltSensitivity;
  if (setting < GameData::MinTiltSensitivity || setting > GameData::MaxTiltSensitivity) return 0;
  const Sensitivity& sensitivity = Sensitivities[setting - GameData::MinTiltSensitivity];

  const float target = -(input.Tilt.Acceleration.y - GameData::TiltCalibration.y);
  // The dead zone returns without touching smoothedTilt_, so a later tilt the same way continues
  // from the value already built up.
  if (std::abs(target) <= sensitivity.DeadZone) return 0;

  // Moves by a fixed step however far the target is. At a gain of 4 full steering needs 0.25 g,
  // which takes 17 updates from rest.
  if (smoothedTilt_ != target) smoothedTilt_ += smoothedTilt_ < target ? TiltStep : -TiltStep;
  // Tilting the other way cancels at once what has built up.
  if ((smoothedTilt_ > 0) != (target > 0)) smoothedTilt_ = 0;

  const float movement = Clamp(smoothedTilt_ * sensitivity.Gain, -1, 1);
  // The screen is the other way up in this orientation, so the same lean has the opposite sign.
  return input.Orientation == DisplayOrientation::LandscapeRight ? -movement : movement;
}

bool AsksForJump(const PlayInput& input) {
  if (IsAnyDown(input.Keyboard, Keys::Space, Keys::Up, Keys::W)) return true;
  // One touch outside the excluded areas is enough, even while another finger rests on the pause
  // button.
  return TouchInput::IsTouching(input.Touches) && std::ranges::any_of(input.Touches, IsInJumpArea);
}

}  // namespace tarn
