// The circular saws, the arms that swing them, and the walls and floors that advance behind them.
#include "bake/paint/brushes.h"
#include "bake/world/blade.h"
#include "bake/world/world_art.h"
#include "shell/art/hazard_art.h"

namespace tarn::bake {
namespace {

using namespace palette;

// An open truss: the runner passes through it, and can be seen through it.
void PaintArm(Canvas& cell, const HazardArt::Arm& arm) {
  const auto atPivot = cell.At(arm.Pivot);
  const float bulge = arm.Pivot.y * 0.62f;
  const int bays = RoundToInt(arm.Length / 16);
  const auto chordAt = [&](int bay, float side) {
    const float share = static_cast<float>(bay) / bays;
    return Vector2(arm.Length * share, side * Lerp(5, bulge, std::sin(share * Pi)));
  };
  Shape upper, lower, web;
  for (int bay = 0; bay <= bays; ++bay) {
    upper.LineTo(chordAt(bay, -1));
    lower.LineTo(chordAt(bay, 1));
    web.LineTo(chordAt(bay, bay % 2 == 0 ? -1 : 1));
  }
  cell.Stroke(web, Steel, 2.2f);
  for (const Shape& chord : {upper, lower}) {
    cell.Stroke(chord, Outline, 4.4f);
    cell.Stroke(chord, SteelLight, 1.6f);
  }
  for (const float x : {0.0f, arm.Length - 34}) Plate(cell, Box(x, -9, 34, 18, 5));
  for (const float x : {25.0f, arm.Length - 25}) Bolt(cell, {x, 0}, 2.2f);
  for (const float x : {0.0f, arm.Length}) Bearing(cell, {x, 0}, 12);
}

// A shield that faces right, about its blade's axle. Its back, `depth` px behind, is black rock.
// Only the blade kills, so the shield has no red on it.
void PaintShield(Canvas& cell, float depth) {
  constexpr float Half = 128;
  const float face = 38 - depth;
  for (const float side : {-1.0f, 1.0f}) {
    Tube(cell, {face - 6, side * 96}, {-8, side * 10}, 6);
    Tube(cell, {face - 6, side * 96}, {(face - 14) / 2, side * 53}, 11, DarkSteel);
  }
  cell.Fill(Box(-depth, -Half, 36, 2 * Half), Terrain);
  for (float y = -Half; y < Half; y += 64) {
    Plate(cell, Box(face - 26, y, 26, 64, 2));
    Stripes(cell, Box(face - 13, y + 3, 10, 58), 16, SteelShine.Faded(0.75f));
    for (const float along : {9.0f, 32.0f, 55.0f}) Bolt(cell, {face - 19, y + along}, 1.8f);
  }
  Plate(cell, Polygon({{face - 8, -34}, {0, -13}, {0, 13}, {face - 8, 34}}));
  for (const float y : {-17.0f, 0.0f, 17.0f}) Bolt(cell, {face + 2, y}, 2.2f);
  Bearing(cell, {0, 0}, 12.5f);
}

}  // namespace

void PaintSaws(Canvas& hazardSheet) {
  using namespace HazardArt;
  PaintBlades(hazardSheet, SmallBlades, {.Teeth = 20, .ToothDepth = 9, .Rake = 1, .Holes = 5});
  PaintBlades(hazardSheet, MediumBlades, {.Teeth = 24, .ToothDepth = 11, .Rake = 1, .Holes = 6});
  PaintBlades(hazardSheet, LargeBlades, {.Teeth = 26, .ToothDepth = 12, .Rake = 1, .Holes = 7});
  hazardSheet.Cell(Hub, [](Canvas& cell) { Bearing(cell, cell.Centre(), 13); });
  for (const Arm& arm : {SmallArm, LargeArm}) {
    hazardSheet.Cell(arm.Source, [&](Canvas& cell) { PaintArm(cell, arm); });
  }
  hazardSheet.Cell(WallFront, [](Canvas& cell) {
    const auto atAxle = cell.At({71, 128});
    PaintShield(cell, 71);
  });
  // Its black back also holds the Fill texel.
  hazardSheet.Cell(FloorFront, [](Canvas& cell) {
    const auto atAxle = cell.At({128, 17}, -HalfPi);
    PaintShield(cell, 83);
  });
}

}  // namespace tarn::bake
