// The back wall: the dam's masonry, and the windows, mains and ironwork built into it.
#include "bake/paint/brushes.h"
#include "bake/paint/noise.h"
#include "bake/world/world_art.h"
#include "shell/art/fixture_art.h"
#include "shell/art/tile_art.h"

namespace tarn::bake {
namespace {

using namespace palette;

// Close to the wall in tone, so that none of it competes with what is in front.
constexpr Finish WallPaint{Mix(Wall, WallLight, 0.7f), Mix(Wall, WallShade, 0.45f),
                           Mix(WallShade, WallDeep, 0.3f), Mix(WallShade, WallDeep, 0.75f)};
constexpr Rgba CastShadow = WallDeep.Faded(0.42f);
constexpr float MainWidth = 26;  // px

// One course of stone. Its mottling dies away towards the sides, where any other cell may follow.
void PaintCourse(Canvas& cell, int seed) {
  cell.Flood(Wall);
  cell.Shade([&](Vector2 pixel) {
    const float inland = Ramp(0, 10, std::min(pixel.x, cell.Width() - pixel.x));
    const float mottle = (Noise(pixel / Vector2(19, 9), seed) - 0.5f) * inland;
    const float grit = Hash(Truncate(pixel.x), Truncate(pixel.y), seed) - 0.5f;
    const float tone = 0.05f * mottle + 0.035f * grit;
    return tone > 0 ? WallDeep.Faded(tone) : WallLight.Faded(-2 * tone);
  });
  cell.Fill(Box(0, 0, 64, 1), WallLight.Faded(0.2f));
  cell.Fill(Box(0, 47, 64, 1), WallDeep.Faded(0.11f));
}

// A joint between two stones. The step in tone across it fades out before the cell's sides, yet the
// eye carries it on: the stones seem to differ, and to be of any length, and no grid shows.
void PaintJoint(Canvas& cell, float x, Rgba left, Rgba right) {
  cell.Fill(Box(0, 0, x, 48), Ink::Horizontal(0, x, left.Faded(0), left));
  cell.Fill(Box(x, 0, 64 - x, 48), Ink::Horizontal(x, 64, right, right.Faded(0)));
  cell.Fill(Box(x - 1, 0, 1, 47), WallDeep.Faded(0.11f));
  cell.Fill(Box(x, 1, 1, 46), WallLight.Faded(0.2f));
}

void PaintMasonry(Canvas& sheet) {
  constexpr Rgba Darker = WallDeep.Faded(0.06f);
  constexpr Rgba Lighter = WallLight.Faded(0.09f);
  sheet.Cell(TileArt::WallPanels[0], [](Canvas& cell) { PaintCourse(cell, 1); });
  sheet.Cell(TileArt::WallPanels[1], [&](Canvas& cell) {
    PaintCourse(cell, 2);
    PaintJoint(cell, 27, Darker, Lighter);
  });
  sheet.Cell(TileArt::WallPanels[2], [](Canvas& cell) { PaintCourse(cell, 3); });
}

void CastOnWall(Canvas& cell, const Shape& shape) {
  cell.Soft(4, [&](Canvas& shadow) { shadow.Fill(shape.Moved({4, 5}), CastShadow); });
}

void PaintLevelMain(Canvas& cell) {
  CastOnWall(cell, Box(-20, TileMiddle.y - MainWidth / 2, 104, MainWidth));
  Tube(cell, {0, TileMiddle.y}, {64, TileMiddle.y}, MainWidth, WallPaint);
}

void PaintUprightMain(Canvas& cell) {
  CastOnWall(cell, Box(TileMiddle.x - MainWidth / 2, -20, MainWidth, 88));
  Tube(cell, {TileMiddle.x, 0}, {TileMiddle.x, 48}, MainWidth, WallPaint);
}

// A flange at every edge closes whichever stubs lead nowhere.
void PaintValve(Canvas& cell) {
  PaintUprightMain(cell);
  PaintLevelMain(cell);
  for (const float x : {2.5f, 61.5f}) Plate(cell, Box(x - 2.5f, 7, 5, 34, 1), WallPaint);
  for (const float y : {2.0f, 46.0f}) Plate(cell, Box(15, y - 2, 34, 4, 1), WallPaint);
  Plate(cell, Circle(TileMiddle, 19), WallPaint);
  cell.Fill(Circle(TileMiddle, 14), WallPaint.Dark);
  for (int spoke = 0; spoke < 5; ++spoke) {
    cell.Stroke(Line({TileMiddle, TileMiddle + Direction(TwoPi * spoke / 5 - 1) * 14.0f}),
                WallPaint.Shine, 2.5f);
  }
  Plate(cell, Ring(TileMiddle, 11.5f, 16.5f), {WallLight, WallPaint.Shine, Wall, WallPaint.Edge});
  Bolt(cell, TileMiddle, 3.5f, WallPaint);
}

// Darker than the stone and without a frame, so that a block of these makes one large recess.
void PaintLouvres(Canvas& cell) {
  constexpr int Pitch = 12;
  constexpr Rgba Slat = Mix(Wall, WallShade, 0.85f);
  for (int y = 0; y < cell.Height(); y += Pitch) {
    cell.Fill(Box(0, y, 64, Pitch), Ink::Linear({0, y}, {0, y + Pitch},
                                                {{0, Mix(Slat, WallDeep, 0.42f)},
                                                 {0.35f, Mix(Slat, WallDeep, 0.12f)},
                                                 {0.85f, Slat},
                                                 {1, Mix(Slat, Wall, 0.5f)}}));
  }
}

// Glazing with the lake behind it. Each cell has half of the bars around it.
void PaintWindow(Canvas& cell) {
  cell.Flood(Mix(WallPaint.Dark, WallPaint.Edge, 0.3f));
  for (const float x : {2.0f, 33.0f}) {
    const Shape pane = Box(x, 2, 29, 44, 1.5f);
    cell.Fill(pane, Ink::Vertical(2, 46, Mix(LakeLight, White, 0.3f), LakeLight));
    const auto inside = cell.Inside(pane);
    cell.Stroke(pane.Moved({1, 1.5f}), WallShade.Faded(0.45f), 2.5f);
  }
}

void PaintGaugePanel(Canvas& cell) {
  const Shape cabinet = Box(4, 3, 53, 37, 3);
  CastOnWall(cell, cabinet.Moved({-2, -2}));
  Plate(cell, cabinet, WallPaint);
  Gauge(cell, {19, 17}, 10, 0.3f, WallPaint);
  Gauge(cell, {42, 17}, 10, 0.72f, WallPaint);
  for (int key = 0; key < 5; ++key) {
    cell.Fill(Box(11 + key * 8, 31, 6, 4, 1), key % 3 == 0 ? LakeLight : WallPaint.Edge);
  }
}

void PaintGirder(Canvas& cell) {
  constexpr Rgba Iron = Mix(WallShade, WallDeep, 0.25f);
  const auto paintIron = [](Canvas& canvas, Rgba colour) {
    for (const float y : {-48.0f, 0.0f, 48.0f}) {
      canvas.Stroke(Line({{12, y}, {48, y + 48}}), colour, 4);
      canvas.Stroke(Line({{48, y}, {12, y + 48}}), colour, 4);
    }
    for (const float x : {6.0f, 45.0f}) canvas.Fill(Box(x, -20, 9, 88), colour);
  };
  {
    const auto offset = cell.At({4, 4});
    cell.Soft(
        2, [&](Canvas& shadow) { paintIron(shadow, WallDeep); }, 0.22f);
  }
  paintIron(cell, Iron);
  for (const float x : {6.0f, 45.0f}) {
    cell.Fill(Box(x, 0, 1.5f, 48), WallPaint.Shine.Faded(0.6f));
    cell.Fill(Box(x + 8, 0, 1, 48), WallPaint.Edge);
    for (const float y : {6.0f, 42.0f}) Bolt(cell, {x + 4.7f, y}, 1.2f, WallPaint);
  }
  Bolt(cell, {30, 24}, 1.6f, WallPaint);
}

void PaintFanHousing(Canvas& cell) {
  Plate(cell, Box(6, 0, 52, 48, 5), {Wall, WallPaint.Dark, WallPaint.Edge, WallDeep});
  cell.Fill(Circle(TileMiddle, 22.5f), WallDeep);
  cell.Fill(Circle(TileMiddle, 21), Ink::Radial(TileMiddle, 21, {{0.5f, White}, {1, LakeLight}}));
  for (const float x : {11.0f, 53.0f}) {
    for (const float y : {5.0f, 43.0f}) Bolt(cell, {x, y}, 1.4f, WallPaint);
  }
}

// Blunt and wall-coloured, so as not to be taken for a saw.
void PaintFan(Canvas& cell) {
  const Shape blade = Shape()
                          .MoveTo({2, -2})
                          .CurveTo({9, -11}, {19, -10}, {19.5f, -2})
                          .CurveTo({19, 5}, {10, 3}, {2, 2})
                          .Close();
  for (int i = 0; i < 4; ++i) cell.Fill(blade.Turned(HalfPi * i).Moved(TileMiddle), WallDeep);
  cell.Fill(Circle(TileMiddle, 5.5f), WallDeep);
  cell.Fill(Circle(TileMiddle, 2.2f), WallShade);
}

}  // namespace

void PaintWall(Canvas& layerSheet) {
  const auto onStone = [&](Rectangle place, const Painter& paint) {
    layerSheet.Cell(place, [&](Canvas& cell) {
      PaintCourse(cell, 1);
      paint(cell);
    });
  };
  PaintMasonry(layerSheet);
  onStone(TileArt::HorizontalPipe, PaintLevelMain);
  onStone(TileArt::VerticalPipe, PaintUprightMain);
  onStone(TileArt::PipeValve, PaintValve);
  onStone(TileArt::Vent, PaintLouvres);
  onStone(TileArt::GaugePanel, PaintGaugePanel);
  onStone(TileArt::Window, PaintWindow);
  onStone(TileArt::Girder, PaintGirder);
  onStone(FixtureArt::FanHousing, PaintFanHousing);
  layerSheet.Cell(FixtureArt::Fan, PaintFan);
}

}  // namespace tarn::bake
