/*
 * Feeds presses, moves and releases to a touch panel and checks the touch states and gestures it
 * reports. Input takes effect at the next update, which the fixture makes 16 ms long; it then
 * drains the gesture queue into a list and returns the state of the first touch.
 */
#include "kit/input/touch_panel.h"

#include <gmock/gmock.h>

namespace kit {
namespace {

using enum GestureType;
using enum TouchLocationState;
using testing::ElementsAre;

struct Touches : testing::Test {
  Touches() { Panel.EnabledGestures = Tap | HorizontalDrag | DragComplete | Flick; }

  TouchLocationState Update() {
    Panel.Update(16ms);
    while (const auto gesture = Panel.ReadGesture()) {
      // A drag reports itself again as it goes on, so runs of one type are folded into a single
      // entry.
      if (Gestures.empty() || Gestures.back() != gesture->Type) Gestures.push_back(gesture->Type);
    }
    return Panel.GetState().empty() ? Invalid : Panel.GetState()[0].State;
  }

  std::vector<GestureType> Stroke(Vector2 step, int steps, int pause) {
    Gestures.clear();
    Panel.Press(1, {600, 300});
    Update();
    for (int i = 1; i <= steps + pause; ++i) {
      // After its last step the finger rests in place for the pause, which lets its speed die away
      // before the release.
      Panel.Move(1, Vector2(600, 300) + step * static_cast<float>(std::min(i, steps)));
      Update();
    }
    Panel.Release(1);
    Update();
    return Gestures;
  }

  TouchPanel Panel;
  std::vector<GestureType> Gestures;  // repeats left out
};

TEST_F(Touches, AClickWithinOneFrameTakesTwoUpdates) {
  Panel.Press(1, {10, 20});
  // Both events arrive before an update, yet the press must be seen for one update before the
  // release.
  Panel.Release(1);
  EXPECT_EQ(Update(), Pressed);
  EXPECT_EQ(Update(), Released);
  EXPECT_EQ(Update(), Invalid);
  EXPECT_THAT(Gestures, ElementsAre(Tap));
}

TEST_F(Touches, StrokesMakeTheirGestures) {
  EXPECT_THAT(Stroke({1, 1}, 5, 60), ElementsAre(Tap));
  EXPECT_THAT(Stroke({-30, 0}, 5, 0), ElementsAre(HorizontalDrag, Flick, DragComplete));
  // Twenty updates of rest, 320 ms, turn the flick into a plain end of drag.
  EXPECT_THAT(Stroke({-30, 0}, 5, 20), ElementsAre(HorizontalDrag, DragComplete));
  EXPECT_THAT(Stroke({0, 30}, 5, 20), ElementsAre());

  Panel.EnabledGestures = Tap;
  EXPECT_THAT(Stroke({-30, 0}, 5, 0), ElementsAre());
}

TEST_F(Touches, ACancelledFingerEndsItsDragButNeverTaps) {
  Panel.Press(1, {0, 0});
  Panel.Press(2, {0, 0});
  Update();
  Panel.Move(2, {100, 0});
  Update();
  // Finger 1 has not moved, so a release here would have made a tap.
  Panel.CancelAll();
  EXPECT_EQ(Update(), Invalid);
  EXPECT_THAT(Gestures, ElementsAre(HorizontalDrag, DragComplete));
}

}  // namespace
}  // namespace kit
