// The enemies that roll: the patroller on its spiked wheel, and the saw that crawls round ledges.
#include "bake/paint/brushes.h"
#include "bake/world/blade.h"
#include "bake/world/world_art.h"
#include "shell/art/enemy_art.h"

namespace tarn::bake {
namespace {

void PaintHelmet(Canvas& cell) {
  const auto centred = cell.At(cell.Centre());
  Plate(cell, Circle({0, 0}, 24));
  Plate(cell, Arc({0, 0}, 24, Pi + 0.2f, TwoPi - 0.2f).Close(), PlainSteel);
  Recess(cell, Box(-19, -7, 38, 14, 7));
  for (const float x : {-7.0f, -1.0f, 5.0f}) Recess(cell, Box(x, 11, 2, 7, 1));
  for (const float x : {-9.0f, 9.0f}) Bolt(cell, {x, -14}, 1.5f);
}

}  // namespace

void PaintRovers(Canvas& entitySheet) {
  using namespace EnemyArt;
  PaintBlades(entitySheet, PatrollerBodies,
              {.Teeth = 12, .ToothDepth = 14, .Rake = 0.5f, .Holes = 0});
  entitySheet.Cell(PatrollerTop, PaintHelmet);
  entitySheet.Cell(PatrollerFacing, [](Canvas& cell) { Lens(cell, {31, 40}, 5, palette::Danger); });
  PaintBlades(entitySheet, CrawlerBlades, {.Teeth = 18, .ToothDepth = 9, .Rake = 0.5f, .Holes = 3});
}

}  // namespace tarn::bake
