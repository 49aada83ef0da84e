// The fixed spikes on floors and ceilings.
#include "bake/paint/brushes.h"
#include "bake/world/world_art.h"
#include "shell/art/hazard_art.h"

namespace tarn::bake {
namespace {

using namespace palette;

// Tall and short spikes in turn, standing on y = 0.
void PaintRow(Canvas& cell, float tall, float low) {
  // The short spikes stand at 16, 32 and 48, the tall ones at 8, 24, 40 and 56. None is centred on
  // the cell's side, so none is cut off there. A foot at -1 and a height of low - 1 put the point
  // at exactly -low.
  for (int x = 16; x < 64; x += 16) Spike(cell, {x, -1}, 11, low - 1);
  for (int x = 8; x < 64; x += 16) Spike(cell, {x, -1}, 15, tall - 1);
  // Rock over the feet, so it has to come last.
  cell.Fill(Box(0, -3, 64, 3), Terrain);
}

void PaintCeilingSpikes(Canvas& cell, int kills) {
  {
    // Turns the row upside down, to hang from y = 0 with its tall points at 30. The block ends the
    // flip before the blood is painted, which must run down the cell.
    const auto hanging = cell.At({0, 0}, 0, {1, -1});
    PaintRow(cell, 30, 21);
  }
  if (kills == 0) return;
  Stain(cell, 2, {32, 26}, {44, 24});
  // The drips hang at x = 8, 24 and 40, where three of the tall spikes are, and start at 26, just
  // above their points.
  for (const Vector2 drip : {Vector2(8, 35), Vector2(24, 44), Vector2(40, 38)}) {
    cell.Stroke(Line({{drip.x, 26}, drip}), Blood, 1.2f);
    cell.Fill(Ellipse(drip, {1.6f, 2.3f}), Blood);
  }
}

}  // namespace

void PaintSpikes(Canvas& entitySheet) {
  entitySheet.Cells(HazardArt::CeilingSpikes, PaintCeilingSpikes);
  entitySheet.Cell(HazardArt::FloorSpikes, [](Canvas& cell) {
    // The origin moves to the bottom of the cell, as PaintRow builds upwards into negative y.
    const auto standing = cell.At({0, cell.Height()});
    PaintRow(cell, 19, 14);
  });
}

}  // namespace tarn::bake
