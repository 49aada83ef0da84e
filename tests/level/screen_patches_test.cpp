/*
 * Marks circles and rings, then judges the patches mostly by what they draw: a batch collects
 * their quads, which are turned back into whole-pixel rectangles.
 */
#include "level/screen_patches.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "kit/graphics/sprite_batch.h"
#include "kit/headless/null_graphics_device.h"
#include "support/drawn_frame.h"

namespace tarn {
namespace {

std::vector<Rectangle> AreasOf(const ScreenPatches& patches) {
  const NullTexture picture(1280, 768);
  std::vector<Rectangle> areas;
  for (const SpriteQuad& quad :
       QuadsBatched([&](SpriteBatch& batch) { patches.Draw(batch, picture); })) {
    // Corners 0 and 3 have to be the top left and the bottom right, or the sizes come out wrong.
    const Point from = Truncate(quad.Corners[0].Position);
    const Point to = Truncate(quad.Corners[3].Position);
    areas.push_back({from.X, from.Y, to.X - from.X, to.Y - from.Y});
  }
  return areas;
}

TEST(ScreenPatches, CoverASquareAndNothingOffTheScreen) {
  ScreenPatches patches;
  // With radius 25 the first ends at x = -5 and the second begins at 1285, past the width of 1280.
  // The third is too large for an int.
  for (const Vector2 far : {Vector2(-30, 100), Vector2(1310, 100), Vector2(100, 1e12f)}) {
    patches.MarkAround(far, 25);
  }
  EXPECT_TRUE(patches.IsEmpty());

  // Spans x -30 to 10 and y 50 to 90, so it meets the first column in two rows of 64 px.
  patches.MarkAround({-10, 70}, 20);
  EXPECT_EQ(AreasOf(patches), (std::vector<Rectangle>{{0, 0, 64, 64}, {0, 64, 64, 64}}));
}

TEST(ScreenPatches, CoverARingButNotItsMiddle) {
  constexpr Vector2 Centre{600, 390};
  ScreenPatches patches;
  patches.MarkRing(Centre, 200, 330);
  const std::vector<Rectangle> areas = AreasOf(patches);
  const auto covers = [&](Vector2 point) {
    return std::ranges::any_of(areas,
                               [&](Rectangle area) { return area.Contains(Truncate(point)); });
  };

  EXPECT_FALSE(covers(Centre));
  for (int degrees = 0; degrees < 360; ++degrees) {
    const Vector2 outward = Direction(degrees * Pi / 180);
    EXPECT_TRUE(covers(Centre + outward * 200.0f) && covers(Centre + outward * 330.0f)) << degrees;
  }
}

}  // namespace
}  // namespace tarn
