// The harmless furniture in front of the wall: lamps, pipes, signs and cameras.
#include "bake/paint/brushes.h"
#include "bake/world/world_art.h"
#include "shell/art/enemy_art.h"
#include "shell/art/fixture_art.h"

namespace tarn::bake {
namespace {

using namespace palette;

// Midway between the wall and the machines, with no black in it and no light top edge.
constexpr Finish Enamel{Wall, Mix(WallShade, WallDeep, 0.6f), Mix(WallDeep, Lake, 0.3f),
                        Mix(WallDeep, Lake, 0.75f)};
// Shared by the pipes, elbows and gauge, so that they match where their cells meet.
constexpr float PipeWidth = 12;  // px

void PaintTubeLamp(Canvas& cell) {
  cell.Fill(Box(5, 2, 118, 7, 3.5f), Ink::Vertical(3, 8, Lamplight, White));
  // Laid over the tube, the housing hides its top 2 px, and the caps that follow hide its ends.
  cell.Fill(Polygon({{4, 0}, {124, 0}, {128, 4}, {0, 4}}), Enamel.Edge);
  for (const float x : {2.0f, 120.0f}) cell.Fill(Box(x, 3, 6, 6, 1), Enamel.Edge);
}

void PaintShadeLamp(Canvas& cell) {
  Glow(cell, Circle({28, 27}, 6), Lamplight, 3);
  cell.Fill(Circle({28, 26}, 7.5f), White);
  Plate(cell, Box(23, 0, 10, 11, 2), Enamel);
  const Shape shade = Shape()
                          .MoveTo({2, 27})
                          .CurveTo({7, 16}, {16, 8}, {28, 8})
                          .CurveTo({40, 8}, {49, 16}, {54, 27})
                          .Close();
  // Covers the bulb down to y = 27, so that only its lowest 6.5 px show, and the foot of the
  // socket above.
  Plate(cell, shade, {WallShade, Enamel.Dark, Lake, Enamel.Edge});
  cell.Fill(Box(3, 26, 50, 2, 1), Lamplight);
}

void Collar(Canvas& cell, Vector2 centre, Vector2 along) {
  Tube(cell, centre - along * 2.0f, centre + along * 2.0f, PipeWidth + 5, Enamel);
}

// From the left edge to the bottom edge for a `turn` of 1, and to the top edge for -1.
Painter Elbow(float turn) {
  // The turn is captured by value, since the painter runs after Elbow has returned.
  return [turn](Canvas& cell) {
    constexpr float Bend = 14;
    const Vector2 start = TileMiddle - Vector2(Bend, 0);
    const Vector2 end = TileMiddle + Vector2(0, turn * Bend);
    // Centred on the inside of the bend. For a turn of 1 the arc goes from straight above that
    // centre, which is `start`, to straight right of it, which is `end`; for -1 it begins straight
    // below instead.
    const Shape bend = Arc({start.x, end.y}, Bend, -turn * HalfPi, 0);
    // Tube runs straight between two points, so the bend is built from strokes. 13 px of edge
    // under 11 px of dark leaves a 1 px rim, and the lighter strokes are moved up and left.
    cell.Stroke(bend, Enamel.Edge, PipeWidth + 1);
    cell.Stroke(bend, Enamel.Dark, PipeWidth - 1);
    cell.Stroke(bend.Moved({-1, -1}), Enamel.Light, PipeWidth / 2);
    cell.Stroke(bend.Moved({-1.2f, -2}), Enamel.Shine.Faded(0.7f), 1.8f);
    Tube(cell, {0, TileMiddle.y}, start, PipeWidth, Enamel);
    Tube(cell, end, {TileMiddle.x, TileMiddle.y + turn * 24}, PipeWidth, Enamel);
    // The collars go last, to cover the seams between the bend and the straight parts.
    Collar(cell, start, {1, 0});
    Collar(cell, end, {0, 1});
  };
}

Painter StraightPipe(Vector2 along) {
  return [along](Canvas& cell) {
    // The product goes by component: {1, 0} gives (TileMiddle.x, 0), so the pipe runs from the
    // left edge to the right, and {0, 1} runs it from top to bottom.
    Tube(cell, TileMiddle - along * TileMiddle, TileMiddle + along * TileMiddle, PipeWidth, Enamel);
  };
}

void PaintPipeGauge(Canvas& cell) {
  // Ends at the middle, beneath the gauge that is painted over it.
  Tube(cell, {0, TileMiddle.y}, TileMiddle, PipeWidth, Enamel);
  Collar(cell, {14, TileMiddle.y}, {1, 0});
  Gauge(cell, {36, TileMiddle.y}, 17, 0.68f, Enamel);
}

Painter ArrowSign(float angle) {
  return [angle](Canvas& cell) {
    const auto centred = cell.At(TileMiddle);
    // Only the arrow is turned. The board is picked to suit it: wide for exactly 0, upright for
    // any other angle.
    const Shape board = angle == 0 ? Box(-26, -16, 52, 32, 4) : Box(-18, -22, 36, 44, 4);
    Plate(cell, board, {Enamel.Light, Enamel.Dark, Enamel.Dark, Enamel.Edge});
    const Shape arrow = Polygon({{-15, -4}, {2, -4}, {2, -11}, {16, 0}, {2, 11}, {2, 4}, {-15, 4}});
    cell.Fill(arrow.Turned(angle), WallLight);
  };
}

void PaintWarningSign(Canvas& cell) {
  const Shape triangle = Polygon({{32, 7}, {52, 41}, {12, 41}});
  // A stroke straddles its outline, so 4 px of edge lie outside the triangle, and the light stroke
  // then takes the inner 1 px.
  cell.Stroke(triangle, Enamel.Edge, 8);
  cell.Stroke(triangle, WallLight, 2);
  cell.Fill(triangle, WallLight);
  cell.Fill(Polygon({{35, 16}, {26, 29}, {31, 29}, {28, 39}, {38, 26}, {33, 26}}), Enamel.Edge);
}

void PaintGrille(Canvas& cell) {
  Plate(cell, Box(6, 6, 52, 36, 3), Enamel);
  for (float y = 12; y < 36; y += 5.5f) Recess(cell, Box(13, y, 38, 2.6f, 1.3f), Enamel);
  for (const float x : {9.7f, 54.3f}) {
    for (const float y : {10.0f, 38.0f}) Bolt(cell, {x, y}, 1, Enamel);
  }
}

// About its pivot, looking right.
void PaintCamera(Canvas& cell) {
  // The lens goes first, as the body covers its near end. The hood comes later and reaches x = 27,
  // past the glass.
  Plate(cell, Box(14, -6, 9, 12, 1), {Enamel.Light, Enamel.Edge, Enamel.Edge, Enamel.Edge});
  cell.Fill(Ellipse({22.5f, 0}, {1.8f, 4}), LakeLight);
  Plate(cell, Box(-14, -8, 31, 16, 3), {White, WallLight, WallShade, Enamel.Edge});
  Plate(cell, Polygon({{-15, -10.5f}, {27, -10.5f}, {23, -6}, {-15, -6}}), Enamel);
  Bolt(cell, {0, 1}, 2.6f, Enamel);
  cell.Fill(Circle({-9, 2}, 1.6f), SignalDeep);
}

// From the cell's edge in the direction `toEdge` to its middle.
Painter CameraMount(Vector2 toEdge) {
  return [toEdge](Canvas& cell) {
    const Vector2 edge = TileMiddle + toEdge * TileMiddle;
    Tube(cell, edge, TileMiddle, 6, Enamel);
    Tube(cell, edge, edge - toEdge * 9.0f, 11, Enamel);
    Tube(cell, edge, edge - toEdge * 4.0f, 24, Enamel);
    // Marks the pivot: the turret's barrel is painted about the same TileMiddle in its own cell.
    Plate(cell, Circle(TileMiddle, 6), Enamel);
  };
}

void PaintFixedCamera(Canvas& cell) {
  CameraMount({-1, 0})(cell);
  // Taken after the mount is painted, so that only the camera tilts, by 0.35 radians or about 20
  // degrees.
  const auto aimed = cell.At(TileMiddle + Vector2(2, 0), 0.35f);
  PaintCamera(cell);
}

}  // namespace

void PaintLamps(Canvas& objectSheet) {
  objectSheet.Cell(FixtureArt::Link,
                   [](Canvas& cell) { cell.Stroke(Box(1, 0.9f, 4, 8.2f, 2), Enamel.Edge, 1.7f); });
  objectSheet.Cell(FixtureArt::TubeLamp, PaintTubeLamp);
  objectSheet.Cell(FixtureArt::ShadeLamp, PaintShadeLamp);
}

void PaintFittings(Canvas& objectSheet) {
  // Indexed by a cell's place in FixtureArt::Fittings, so the two lists have to keep the same
  // order. One painter too many does not compile, but one too few leaves a default Painter at the
  // end.
  const std::array<Painter, FixtureArt::Fittings.size()> painters{
      ArrowSign(0),       PaintWarningSign,     Elbow(1),    StraightPipe({1, 0}),
      ArrowSign(-HalfPi), StraightPipe({0, 1}), PaintGrille, PaintFixedCamera,
      Elbow(-1),          PaintPipeGauge};
  objectSheet.Cells(FixtureArt::Fittings, [&](Canvas& cell, int kind) { painters[kind](cell); });
}

void PaintTurrets(Canvas& hazardSheet) {
  // The three bases reach to the top, left and right edges in turn.
  hazardSheet.Cell(EnemyArt::TurretBases[0], CameraMount({0, -1}));
  hazardSheet.Cell(EnemyArt::TurretBases[1], CameraMount({-1, 0}));
  hazardSheet.Cell(EnemyArt::TurretBases[2], CameraMount({1, 0}));
  hazardSheet.Cell(EnemyArt::TurretBarrel, [](Canvas& cell) {
    const auto atPivot = cell.At(TileMiddle);
    PaintCamera(cell);
  });
}

}  // namespace tarn::bake
