/*
 * Looks up, by level index, where the unseen edge walls stand and whether the view is shifted; a
 * level that is not listed has no such walls or no shift.
 */
#include "level/staging.h"

#include <algorithm>

namespace tarn {
namespace {

constexpr Rectangle Centred(int width, int height, Point centre) {
  return {centre.X - width / 2, centre.Y - height / 2, width, height};
}

constexpr Rectangle RightWall(int height, int centreY) {
  // The left side lands on 1312 - 32 = 1280.
  return Centred(64, height, {1312, centreY});
}

}  // namespace

EdgeAreas EdgeAreasOf(int levelIndex) {
  switch (levelIndex) {
    case 10: return {RightWall(864, 432)};
    case 16:
    case 20:
    case 30:
    case 35:
    case 37:
    case 39: return {RightWall(672, 360)};
    case 17: return {RightWall(1152, 600)};
    case ClosingWallsLevel: return {Centred(64, 1344, {1280, 696}), Centred(64, 1344, {0, 696})};
    case 22: return {RightWall(1104, 696)};
    case RisingFloorLevel: return {RightWall(2160, 1080), Centred(1280, 48, {640, 0})};
    // Two walls with a gap between them, from y = 744 to 1272.
    case 34: return {RightWall(576, 456), RightWall(720, 1632)};
    case 38: return {RightWall(1248, 648)};
    default: return {};
  }
}

bool HasOffsetView(int levelIndex) {
  // Must stay in ascending order for the binary search.
  constexpr int Levels[] = {10, 15, 16, 17, 20, 22, 25, 30, 34, 35, 37, 38, 39};
  return std::ranges::binary_search(Levels, levelIndex);
}

}  // namespace tarn
