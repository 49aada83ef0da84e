// The ground: black rock, its slopes, and the catwalk that can be jumped through.
#include "bake/paint/brushes.h"
#include "bake/world/world_art.h"
#include "shell/art/tile_art.h"

namespace tarn::bake {
namespace {

using namespace palette;

// Rock below a line between these depths at the cell's left and right edges.
Painter Rock(float left, float right) {
  return [=](Canvas& cell) {
    cell.Fill(Polygon({{0, left}, {64, right}, {64, 48}, {0, 48}}), Terrain);
  };
}

void PaintCatwalk(Canvas& cell) {
  constexpr Rgba Frame = Mix(Steel, WallDeep, 0.35f);
  cell.Stroke(Line({{0, 9}, {32, 46}, {64, 9}}), Frame, 2.5f);
  cell.Stroke(Box(0, 0, 64, 47), Frame, 2, LineEnd::Flat);
  cell.Fill(Polygon({{25, 47}, {28, 41}, {36, 41}, {39, 47}}), Frame);

  cell.Fill(Box(0, 0, 64, 11), Outline);
  cell.Fill(Box(0, 1, 64, 2), Foothold);
  for (int x = 2; x < 64; x += 8) cell.Fill(Box(x, 5.5f, 4, 3, 1), Steel);
}

}  // namespace

void PaintTerrain(Canvas& tileSheet) {
  using namespace TileArt;
  tileSheet.Cell(Solid, Rock(0, 0));
  tileSheet.Cell(SteepRise, Rock(48, 0));
  tileSheet.Cell(SteepFall, Rock(0, 48));
  tileSheet.Cell(GentleRiseLower, Rock(48, 24));
  tileSheet.Cell(GentleRiseUpper, Rock(24, 0));
  tileSheet.Cell(GentleFallUpper, Rock(0, 24));
  tileSheet.Cell(GentleFallLower, Rock(24, 48));
  tileSheet.Cell(OneWay, PaintCatwalk);
}

}  // namespace tarn::bake
