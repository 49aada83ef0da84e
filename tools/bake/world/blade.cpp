/*
 * Draws a toothed disc for each kill count and then stains it for that count. The layers go from
 * the rim inwards: a red toothed shape, then a steel disc that covers all but the teeth and a
 * narrow ring. Shapes are laid out around (0, 0), so PaintBlade first moves the origin to the
 * cell's middle. That move ends when it returns, and the stain is placed in the cell's own
 * coordinates.
 */
#include "bake/world/blade.h"

#include "bake/paint/brushes.h"

namespace tarn::bake {
namespace {

using namespace palette;

constexpr Vector2 Axis{0, 0};

Shape Teeth(float radius, const BladeDesign& design) {
  const float root = radius - design.ToothDepth;
  const float pitch = TwoPi / design.Teeth;
  Shape outline;
  for (int tooth = 0; tooth < design.Teeth; ++tooth) {
    // The base runs from 0.08 to 0.92 of the pitch, so a rake of 1 puts the point beyond it, which
    // makes the hook.
    outline.LineTo(Direction(pitch * (tooth + 0.08f)) * root);
    outline.LineTo(Direction(pitch * (tooth + design.Rake)) * radius);
    outline.LineTo(Direction(pitch * (tooth + 0.92f)) * root);
  }
  return outline.Close();
}

void PaintDisc(Canvas& cell, float radius, int holes) {
  cell.Fill(Circle(Axis, radius),
            Ink::Radial(Axis, radius,
                        {{0.3f, SteelDark}, {0.8f, Steel}, {0.86f, SteelDark}, {1, Outline}}));
  for (float groove = radius * 0.42f; groove < radius * 0.85f; groove += 2.5f) {
    cell.Stroke(Circle(Axis, groove), SteelLight.Faded(0.16f), 0.7f);
  }
  cell.Stroke(Circle(Axis, radius * 0.88f), SteelLight, 1);
  for (int hole = 0; hole < holes; ++hole) {
    const float angle = TwoPi * hole / holes;
    const Shape slot = Arc(Axis, radius * 0.62f, angle, angle + Pi * 0.8f / holes);
    // Drawn first and 1.6 px wider, this leaves a light rim of 0.8 px on each side of the dark
    // slot.
    cell.Stroke(slot, SteelLight.Faded(0.7f), radius * 0.15f + 1.6f);
    cell.Stroke(slot, Outline, radius * 0.15f);
  }
  cell.Fill(Circle(Axis, radius * 0.36f), Outline);
  cell.Stroke(Circle(Axis, radius * 0.3f), SteelLight, radius * 0.06f);
  cell.Fill(RegularPolygon(Axis, radius * 0.17f, 6), SteelShine);
}

void PaintBlade(Canvas& cell, const BladeDesign& design) {
  const auto centred = cell.At(cell.Centre());
  // The 1 px margin holds the outer half of the 2 px outline.
  const float radius = cell.Centre().x - 1;
  const float root = radius - design.ToothDepth;
  const Shape teeth = Teeth(radius, design);
  cell.Stroke(teeth, Outline, 2);
  cell.Fill(teeth, Ink::Radial(Axis, radius,
                               {{(root - 4) / radius, DangerDeep},
                                {(root + 1) / radius, Danger},
                                {1, DangerHot}}));
  PaintDisc(cell, root - 3, design.Holes);
}

}  // namespace

void PaintBlades(Canvas& sheet, std::span<const Rectangle> byKills, const BladeDesign& design) {
  sheet.Cells(byKills, [&](Canvas& cell, int kills) {
    PaintBlade(cell, design);
    Stain(cell, kills, cell.Centre(), cell.Size() * 0.45f);
  });
}

}  // namespace tarn::bake
