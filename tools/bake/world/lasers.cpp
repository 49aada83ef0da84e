// The laser emitters and their beams. Emitters are painted about (0, 0), pointing right.
#include "bake/paint/brushes.h"
#include "bake/world/world_art.h"
#include "shell/art/hazard_art.h"

namespace tarn::bake {
namespace {

using namespace palette;

void PaintNozzle(Canvas& cell, bool isLit) {
  // Starts at x = 6, so callers paint the nozzle first and let the body cover its root.
  Tube(cell, {6, 0}, {27, 0}, 11);
  for (const float x : {16.0f, 21.0f}) Plate(cell, Box(x, -8, 4, 16, 1));
  Plate(cell, Polygon({{26, -7}, {33, -4.5f}, {33, 4.5f}, {26, 7}}), isLit ? HotSteel : DarkSteel);
  if (isLit) {
    Lamp(cell, Ellipse({33, 0}, {2, 3.5f}), DangerHot);
  } else {
    cell.Fill(Box(31.5f, -3, 1.5f, 6), DangerDeep);
  }
}

Painter Spinner(int nozzles) {
  return [nozzles](Canvas& cell) {
    const auto centred = cell.At(cell.Centre());
    for (int nozzle = 0; nozzle < nozzles; ++nozzle) {
      // Adds to the centring and ends with each round, so the angles do not build up: four nozzles
      // stand at 0, 90, 180 and 270 degrees.
      const auto turned = cell.At({0, 0}, TwoPi * nozzle / nozzles);
      PaintNozzle(cell, true);
    }
    Plate(cell, RegularPolygon({0, 0}, 19, 8, Pi / 8));
    BoltCircle(cell, {0, 0}, 13, 4, 1.5f);
    Plate(cell, Circle({0, 0}, 10), PlainSteel);
    Lens(cell, {0, 0}, 5.5f, Danger);
  };
}

void PaintDrone(Canvas& cell) {
  const auto centred = cell.At(cell.Centre());
  PaintNozzle(cell, true);
  for (const float side : {-1.0f, 1.0f}) {
    Plate(cell, Polygon({{-12, side * 8}, {-15, side * 23}, {-3, side * 23}, {8, side * 8}}));
    // The side moves the pod without mirroring it: y spans 16 to 24 or -24 to -16.
    Plate(cell, Box(-19, side * 20 - 4, 22, 8, 4), PlainSteel);
  }
  Plate(cell, Box(-20, -14, 37, 28, 13));
  for (const float y : {-5.0f, -1.0f, 3.0f}) Recess(cell, Box(-15, y, 6, 1.6f));
  Lens(cell, {3, 0}, 5.5f, Danger);
}

// Lit and unlit differ only in the nozzle's tip and the lens's colour, so swapping the cells does
// not shift the emitter.
Painter WallEmitter(bool isLit) {
  return [isLit](Canvas& cell) {
    const auto centred = cell.At(cell.Centre());
    PaintNozzle(cell, isLit);
    Plate(cell, Box(-3, -22, 10, 44, 2), PlainSteel);
    Plate(cell, CutBox(-12, -15, 27, 30, 5));
    for (const float y : {-18.0f, 18.0f}) Bolt(cell, {2, y}, 1.4f);
    Lens(cell, {2, 0}, 4.5f, isLit ? Danger : Mix(DangerDeep, Black, 0.5f));
  };
}

Painter Beam(float haloStrength) {
  return [haloStrength](Canvas& cell) {
    cell.Shade([&](Vector2 pixel) {
      // Depends on height alone, so lengths of beam join without a seam.
      const float distance = std::abs(pixel.y - cell.Centre().y);
      const float halo = haloStrength * std::pow(Ramp(15, 0, distance), 2.0f);
      const Rgba heat = Mix(Danger, Mix(DangerHot, White, 0.7f), Ramp(1.8f, 0.4f, distance));
      // Solid within 2 px of the axis, and only halo beyond 4 px. Halfway out, at 7.5 px, the halo
      // keeps a quarter of its strength: 0.09 for 0.36.
      return heat.Faded(Lerp(halo, 1, Ramp(4, 2, distance)));
    });
  };
}

}  // namespace

void PaintLasers(Canvas& tileSheet) {
  using namespace HazardArt;
  tileSheet.Cell(CrossEmitter, Spinner(4));
  tileSheet.Cell(PairEmitter, Spinner(2));
  tileSheet.Cell(PatrolEmitter, PaintDrone);
  tileSheet.Cell(PulseEmitterOn, WallEmitter(true));
  tileSheet.Cell(PulseEmitterOff, WallEmitter(false));
  // Painted one pixel wider at each end. The extra columns match the rest, as the shade does not
  // vary along x.
  tileSheet.Cell(Beams[0].Inflated(1, 0), Beam(0.36f));
  tileSheet.Cell(Beams[1].Inflated(1, 0), Beam(0.46f));
  tileSheet.Cell(BeamGlow, [](Canvas& cell) {
    // Fades to a clear Danger, not to clear black, so the rim keeps its hue, and reaches nothing
    // at the cell's sides.
    cell.Flood(
        Ink::Radial(cell.Centre(), cell.Centre().x,
                    {{0.25f, White}, {0.55f, DangerHot}, {0.75f, Danger}, {1, Danger.Faded(0)}}));
  });
}

}  // namespace tarn::bake
