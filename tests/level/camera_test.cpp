/*
 * Checks the camera arithmetic on plain numbers, with no level loaded: where the camera eases or
 * snaps to for a target, and which cells it then sees. The view is 1280 by 768 px and a cell 64 by
 * 48.
 */
#include "level/camera.h"

#include <gtest/gtest.h>

namespace tarn {
namespace {

TEST(Camera, FollowsItsTargetWithinTheLevel) {
  struct Case {
    const char* What;
    Vector2 Camera, InView, Eased, Snapped;
  };
  // Snapping brings the target to the nearer edge of a band from 307.2 to 460.8 px down, so 500
  // moves the camera by 39.2.
  const Case cases[] = {
      {"inside the band", {100, 100}, {640, 400}, {100, 100}, {100, 100}},
      {"below the band", {100, 100}, {640, 500}, {100, 105}, {100, 139.2f}},
      {"above the band", {100, 100}, {640, 300}, {100, 98}, {100, 92.8f}},
      {"right of the middle", {100, 100}, {700, 400}, {109, 100}, {160, 100}},
      {"at the top left", {5, 5}, {0, 0}, {0, 0}, {0, 0}},
      {"at the bottom right", {1275, 765}, {1280, 768}, {1280, 768}, {1280, 768}},
  };
  const TileGrid grid(40, 32);
  for (const Case& test : cases) {
    SCOPED_TRACE(test.What);
    const Vector2 target = test.Camera + test.InView;
    EXPECT_EQ(EasedCamera(test.Camera, target, grid), test.Eased);
    EXPECT_LT(glm::distance(SnappedCamera(test.Camera, target, grid), test.Snapped), 0.001f);
  }
  // This level is 960 by 480 px, smaller than the view, so the camera stays at the origin.
  EXPECT_EQ(SnappedCamera({}, {900, 900}, TileGrid(15, 10)), Vector2(0));
}

TEST(Camera, SeesOneCellMoreThanFitsButNoneOutsideTheGrid) {
  EXPECT_EQ(VisibleCells({1290, 50}, TileGrid(60, 40)), (Rectangle{20, 1, 21, 17}));
  EXPECT_EQ(VisibleCells({1280, 0}, TileGrid(40, 5)), (Rectangle{20, 0, 20, 5}));
}

}  // namespace
}  // namespace tarn
