// The chargers: one glowering drop hammer, built in three sizes.
#include <span>

#include "bake/paint/brushes.h"
#include "bake/world/world_art.h"
#include "shell/art/enemy_art.h"

namespace tarn::bake {
namespace {

using namespace palette;

// Outlines are laid out for the small one, about the middle of its top edge, and enlarged; bevels
// keep their width in pixels.
class Hammer {
 public:
  // A cell 64 px wide gives a size of 1, and one of 128 px gives 2. The outlines reach 48 units
  // down, so a cell's height has to be three quarters of its width.
  explicit Hammer(Canvas& cell) : cell_(cell), size_(cell.Width() / 64.0f) {}

  void Paint() {
    const auto centred = cell_.At({cell_.Centre().x, 0});
    // Spikes and jaw go first, since the body's plate covers their inner ends.
    for (const float side : {-1.0f, 1.0f}) PaintSideSpikes(side);
    PaintJaw();
    Plate(cell_,
          Sized(Polygon({{-21, 0}, {21, 0}, {27.5f, 6}, {27.5f, 35}, {-27.5f, 35}, {-27.5f, 6}})));
    for (const float side : {-1.0f, 1.0f}) PaintCheek(side);
    PaintSocket();
    Weather(cell_, 3);
  }

 private:
  // A side of -1 mirrors the shape. The overload for points does not mirror, so its callers
  // multiply x by the side themselves.
  Shape Sized(const Shape& shape, float side = 1) const {
    return shape.Scaled({size_ * side, size_});
  }
  Vector2 Sized(float x, float y) const { return Vector2(x, y) * size_; }

  void PaintSideSpikes(float side) {
    for (const float y : {12.0f, 20.0f, 28.0f}) {
      const Shape spike = Sized(Polygon({{26, y - 4}, {32, y}, {26, y + 4}}), side);
      // Sized acts on the shape alone, so the ink's ends are scaled and mirrored by hand.
      cell_.Fill(spike, Ink::Horizontal(side * 27 * size_, side * 32 * size_, Danger, DangerHot));
      cell_.Stroke(spike, Outline, 0.8f);
    }
  }

  void PaintJaw() {
    // Larger hammers get more teeth as well as bigger ones: 6 of 10 px at size 1, 8 of 15 px at
    // size 2.
    const int teeth = 4 + 2 * Truncate(size_);
    const float pitch = 60.0f / teeth;
    for (int tooth = 0; tooth < teeth; ++tooth) {
      const float x = -30 + pitch * tooth;
      Plate(cell_,
            Sized(Polygon(
                {{x, 40}, {x + pitch, 40}, {x + pitch * 0.72f, 48}, {x + pitch * 0.28f, 48}})),
            {White, DangerHot, Danger, Outline});
    }
    // Covers the roots of the teeth, which start at 40 while this bar ends at 42.5.
    Plate(cell_, Sized(CutBox(-31, 34, 62, 8.5f, 1)));
    Stripes(cell_, Sized(Box(-29, 36, 58, 4.6f)), 8 * size_, Danger);
  }

  void PaintCheek(float side) {
    Recess(cell_, Sized(Box(16.5f, 9, 8, 23, 1.5f), side));
    Tube(cell_, Sized(side * 20.5f, 10), Sized(side * 20.5f, 32), 2.8f * size_);
    Tube(cell_, Sized(side * 20.5f, 9.5f), Sized(side * 20.5f, 20), 6 * size_, DarkSteel);
    // The comparison is exact, as 64 / 64 is 1. The smallest hammer goes without the clamps, bolts
    // and slots below.
    if (size_ == 1) return;
    for (const float y : {19.0f, 29.5f})
      Plate(cell_, Sized(Box(17, y, 7, 2.4f, 0.5f), side), PlainSteel);
    for (const Vector2 place : {Sized(side * 21, 5), Sized(side * 13, 31.5f)}) {
      Bolt(cell_, place, 0.9f * size_);
    }
    for (const float x : {1.0f, 3.6f}) Recess(cell_, Sized(Box(x, 2.6f, 1, 3, 0.4f), side));
  }

  void PaintSocket() {
    const Vector2 centre = Sized(0, 21);
    Plate(cell_, Circle(centre, 12.6f * size_), PlainSteel);
    cell_.Fill(Circle(centre, 10.4f * size_),
               Ink::Radial(centre, 10.4f * size_, {{0, DangerDeep}, {0.8f, Outline}}));
    // The brow's halves meet low in the middle and rise outwards, which makes the frown. They go
    // last, to overlap the socket's rim.
    for (const float side : {-1.0f, 1.0f}) {
      Plate(cell_, Sized(Polygon({{0, 7.5f}, {16, 2}, {17, 6}, {0, 11.2f}}), side), PlainSteel);
    }
  }

  Canvas& cell_;
  float size_;
};

void PaintBodies(Canvas& sheet, std::span<const Rectangle> byKills) {
  sheet.Cells(byKills, [](Canvas& cell, int kills) {
    Hammer(cell).Paint();
    // Centred on the bottom edge, over the jaw. Paint has given back the origin by now, so this is
    // in cell coordinates.
    Stain(cell, kills, {cell.Centre().x, cell.Height()}, cell.Size() * 0.7f);
  });
}

void PaintEye(Canvas& cell) {
  const float radius = cell.Centre().x - 0.5f;
  // Set off to the right, so the eye looks that way. The iris reaches 0.36 + 0.56 = 0.92 of the
  // radius and stays whole.
  const Vector2 iris = cell.Centre() + Vector2(radius * 0.36f, 0);
  // Clips until the function returns; without it the flood would fill the cell's corners.
  const auto inside = cell.Inside(Circle(cell.Centre(), radius));
  cell.Flood(
      Ink::Radial(iris, radius * 1.15f,
                  {{0.45f, DangerDeep}, {0.75f, Mix(DangerDeep, Outline, 0.7f)}, {1, Outline}}));
  cell.Fill(
      Circle(iris, radius * 0.56f),
      Ink::Radial(iris, radius * 0.56f, {{0.3f, GoldLight}, {0.55f, DangerHot}, {0.85f, Danger}}));
  cell.Fill(Circle(iris + Vector2(radius * 0.06f, 0), radius * 0.2f), Outline);
}

void PaintShutEye(Canvas& cell) {
  // The radii come from the cell's half size: 40 by 8 px gives 17 by 4 here and 14 by 1.8 for the
  // bright core.
  cell.Fill(Ellipse(cell.Centre(), cell.Centre() - Vector2(3, 0)), Danger);
  cell.Fill(Ellipse(cell.Centre(), cell.Centre() * Vector2(0.7f, 0.45f)), DangerHot);
}

}  // namespace

void PaintChargers(Canvas& entitySheet) {
  using namespace EnemyArt;
  PaintBodies(entitySheet, SmallChargerBodies);
  PaintBodies(entitySheet, MediumChargerBodies);
  PaintBodies(entitySheet, LargeChargerBodies);
  // Eyes have cells of their own, which is why the bodies' sockets are left dark.
  for (const Rectangle& eye : {SmallChargerEye, MediumChargerEye, LargeChargerEye}) {
    entitySheet.Cell(eye, PaintEye);
  }
  entitySheet.Cell(LargeChargerBar, PaintShutEye);
}

}  // namespace tarn::bake
