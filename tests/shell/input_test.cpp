/*
 * Feeds fake device state through whole frames and checks what the input snapshot and the tilt
 * sensor make of it. The snapshot is held by reference, so it shows the newest frame without being
 * fetched again.
 */
#include "shell/input/tilt_sensor.h"
#include "shell/input/touch_input.h"
#include "support/game_fixture.h"

namespace tarn {
namespace {

using FrameInput = GameFixture;

TEST_F(FrameInput, APressCountsInItsFirstFrameAndNamesItsPlayer) {
  Launch();
  const InputSnapshot& input = Director().Input;
  Devices.Input.Pads[2].Down = Buttons::Back;
  Devices.Input.KeysDown.Set(Keys::Up, true);
  RunFrames();

  PlayerIndex who{};
  EXPECT_TRUE(input.IsCancel({}, &who));
  EXPECT_EQ(who, PlayerIndex::Three);
  EXPECT_FALSE(input.WasButtonPressed(Buttons::Back, PlayerIndex::One));
  EXPECT_TRUE(input.IsUp() && input.IsPause());
  EXPECT_FALSE(input.IsDown() || input.IsSelect());

  RunFrames();
  // Both are still held, so neither is a new press. The failed search leaves the last player tried
  // in who, which therefore means something only after a true result.
  EXPECT_FALSE(input.IsUp() || input.IsCancel({}, &who));
  EXPECT_EQ(who, PlayerIndex::Four);
}

TEST_F(FrameInput, ATapIsATouchAndThenOneFramesGesture) {
  Launch();
  const InputSnapshot& input = Director().Input;
  Press({5, 5});
  EXPECT_TRUE(TouchInput::IsTouching(input.Touches));
  Release();
  // The lifted touch is still listed in this frame but no longer counts as touching.
  EXPECT_FALSE(input.Touches.empty() || TouchInput::IsTouching(input.Touches));
  EXPECT_EQ(input.Gestures.size(), 1u);
  RunFrames();
  EXPECT_TRUE(input.Gestures.empty());
}

TEST_F(FrameInput, TheTiltSensorStartsOnceAndKeepsTheLatestSample) {
  EXPECT_THROW(TiltSensor::GetState(), std::logic_error);
  Devices.Input.Acceleration = {0.1f, 0.2f, -1};
  Launch();
  EXPECT_THROW(TiltSensor::Start(Devices.Input), std::logic_error);
  // Launch starts the sensor but takes no sample; the first frame does.
  EXPECT_EQ(TiltSensor::GetState().Acceleration, Vector3(0));
  RunFrames();
  EXPECT_EQ(TiltSensor::GetState().Acceleration, Devices.Input.Acceleration);
}

}  // namespace
}  // namespace tarn
