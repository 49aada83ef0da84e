/*
 * Feeds lists of gestures to a tracker and checks the page it settles on and the offset left to
 * glide. A second test then moves the clock on and follows that glide to its end.
 */
#include "ui/controls/flick_tracker.h"

#include <gtest/gtest.h>

#include "shell/data/game_data.h"

namespace tarn {
namespace {

using Gestures = std::vector<GestureSample>;

constexpr GestureSample Drag(float dx, float y = 300) {
  return {GestureType::HorizontalDrag, {640, y}, {dx, 0}};
}
constexpr GestureSample Flick(float dx, float dy = 0) { return {GestureType::Flick, {}, {dx, dy}}; }
constexpr GestureSample Lift{GestureType::DragComplete};

// The gestures happen at 10 s, the time from which later updates count.
FlickTracker After(int page, const Gestures& gestures) {
  FlickTracker tracker;
  tracker.PageWidths.assign(8, 860);
  tracker.CurrentPage = page;
  tracker.HandleInput(gestures, 10s);
  return tracker;
}

TEST(FlickTracker, TurnsGesturesIntoPages) {
  // Turning a page moves the offset by 640, so the picture does not jump: -377 + 640 = 263. A drag
  // of 377 turns and one of 376 does not. A flick after a long drag still turns only one page:
  // -1100 + 640 = -460.
  const struct {
    const char* Name;
    int From;
    Gestures Input;
    int To;
    float Offset;
  } cases[] = {
      {"a long drag left", 3, {Drag(-377), Lift}, 4, 263},
      {"a long drag right", 3, {Drag(200), Drag(177), Lift}, 2, -263},
      {"a drag just too short", 3, {Drag(-376), Lift}, 3, -376},
      {"a drag past the first page", 0, {Drag(600), Lift}, 0, 600},
      {"a drag past the last page", 7, {Drag(-600), Lift}, 7, -600},
      {"a drag along the buttons", 3, {Drag(-500, 600), Flick(-900)}, 3, 0},
      {"a flick that ends a long drag", 3, {Drag(-1100), Flick(-900), Lift}, 4, -460},
      {"a flick right", 3, {Flick(1)}, 2, -640},
      {"a steep flick", 3, {Flick(-900, 900)}, 3, 0},
      {"two flicks at the far end", 6, {Flick(-900), Flick(-900)}, 7, 640},
      {"two flicks at the near end", 1, {Flick(900), Flick(900)}, 0, -640},
  };
  for (const auto& test : cases) {
    const FlickTracker tracker = After(test.From, test.Input);
    EXPECT_EQ(tracker.CurrentPage, test.To) << test.Name;
    EXPECT_EQ(tracker.PageOffset, test.Offset) << test.Name;
    // The stored page is still the one the gestures began on.
    EXPECT_EQ(GameData::MenuPageIndex, test.From) << test.Name;
  }
}

TEST(FlickTracker, GlidesHomeFastAtFirst) {
  FlickTracker tracker = After(0, {Flick(-900)});
  tracker.Update(10s + 150ms);
  // Halfway through the 300 ms an eighth of the way is left: 640 / 8 = 80.
  EXPECT_FLOAT_EQ(tracker.PageOffset, 80);
  tracker.Update(10s + 300ms);
  EXPECT_EQ(tracker.PageOffset, 0);
  EXPECT_FALSE(tracker.IsAnimating);
}

}  // namespace
}  // namespace tarn
