/*
 * Checks how tilting the device becomes a sideways steering value, and which touches ask for a
 * jump. A Steering object carries its build-up from one Read to the next, so a temporary one
 * starts from zero, while sensitivity and calibration are shared through GameData.
 */
#include "player/steering.h"

#include <gtest/gtest.h>

#include "shell/data/game_data.h"

namespace tarn {
namespace {

class SteeringTest : public testing::Test {
 protected:
  // Resets on both sides keep these settings from leaking between tests.
  SteeringTest() { GameData::Reset(); }
  ~SteeringTest() override { GameData::Reset(); }

  static PlayInput Tilted(float y) { return {.Tilt = {.Acceleration = {0, y, 0}}}; }
};

TEST_F(SteeringTest, EachSensitivityHasItsDeadZoneAndGain) {
  // Settings 0 and 6 lie outside the range and give no steering. With setting 3, the first reading
  // past the dead zone gives 0.015 * 4 = 0.06.
  const struct {
    int Setting;
    float DeadZone, Gain;
  } cases[] = {{1, 0.1f, 3},  {2, 0.075f, 3.5f}, {3, 0.05f, 4}, {4, 0.025f, 5},
               {5, 0.01f, 6}, {0, 0.1f, 0},      {6, 0.1f, 0}};
  for (const auto& [setting, deadZone, gain] : cases) {
    SCOPED_TRACE(setting);
    GameData::TiltSensitivity = setting;
    EXPECT_EQ(Steering().Read(Tilted(-deadZone)), 0);
    EXPECT_FLOAT_EQ(Steering().Read(Tilted(-deadZone - 0.0001f)), 0.015f * gain);
  }
}

TEST_F(SteeringTest, TiltBuildsUpSurvivesTheDeadZoneAndIsCancelledByAReversal) {
  Steering steering;
  for (int i = 0; i < 9; ++i) steering.Read(Tilted(-0.3f));
  // The dead zone returns 0 but keeps the build-up, so the tenth full reading gives 10 * 0.06 =
  // 0.6.
  EXPECT_EQ(steering.Read(Tilted(0)), 0);
  EXPECT_FLOAT_EQ(steering.Read(Tilted(-0.3f)), 0.6f);
  EXPECT_EQ(steering.Read(Tilted(0.3f)), 0);
  EXPECT_FLOAT_EQ(steering.Read(Tilted(0.3f)), -0.06f);
}

TEST_F(SteeringTest, CalibrationAndOrientationDecideTheDirection) {
  // Measured from 0.5, a reading of 0.3 is a tilt of -0.2.
  GameData::TiltCalibration.y = 0.5f;
  PlayInput input = Tilted(0.3f);
  EXPECT_GT(Steering().Read(input), 0);
  input.Orientation = DisplayOrientation::LandscapeRight;
  EXPECT_LT(Steering().Read(input), 0);
}

TEST_F(SteeringTest, OnlyAFingerThatIsDownOutsideTheHudAsksForAJump) {
  using enum TouchLocationState;
  const auto jumps = [](TouchCollection touches) { return AsksForJump({.Touches = touches}); };
  EXPECT_TRUE(jumps({{0, Pressed, {30, 100}}}));
  EXPECT_FALSE(jumps({{0, Released, {30, 100}}}));
  EXPECT_FALSE(jumps({{0, Pressed, {30, 30}}, {1, Moved, {400, 700}}}));
  EXPECT_TRUE(jumps({{0, Moved, {30, 30}}, {1, Pressed, {740, 700}}}));
}

}  // namespace
}  // namespace tarn
