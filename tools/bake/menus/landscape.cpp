/*
 * Paints the station in two layers, in which later shapes cover earlier ones, so the order of the
 * calls decides what shows. The far layer is a table of halls with scattered lit windows under a
 * haze. The near one has a tower on the left, a powerhouse on the right and a pipe along the bed.
 * Both take their scatter from dice with fixed starting numbers.
 */
#include "bake/menus/landscape.h"

#include "bake/menus/architecture.h"
#include "bake/paint/brushes.h"
#include "bake/paint/noise.h"
#include "shell/art/picture.h"

namespace tarn::bake {
namespace {

using namespace palette;

// px of the screen
constexpr float Bed = ScreenSize.Y;
constexpr float RightEdge = ScreenSize.X;

// The glow goes down first, and the pane covers its middle. Its radius is 1.3 times the pane's
// diagonal: a pane of 10 by 18 has a diagonal of 20.6 and glows for about 27 px.
void LitWindow(Canvas& canvas, const Shape& pane) {
  const auto [low, high] = pane.Bounds();
  const Vector2 centre = (low + high) / 2.0f;
  const float reach = glm::distance(low, high) * 1.3f;
  canvas.Fill(
      Circle(centre, reach),
      Ink::Radial(centre, reach,
                  {{0, Window.Faded(0.26f)}, {0.45f, Window.Faded(0.07f)}, {1, Window.Faded(0)}}));
  canvas.Fill(pane, Ink::Vertical(low.y, high.y, Dawn, Mix(Window, GoldDeep, 0.3f)));
}

// The column climbs in uneven steps and stops 12 px under the waterline, at y = 242; a source at
// or above that draws nothing. Sway and size grow with the climb: after 120 px a bubble strays up
// to 13 px and its radius may reach 3.7.
void Bubbles(Canvas& canvas, Vector2 source) {
  // The dice start from the source's x, so two sources in the same pixel column would roll alike.
  Dice dice(Truncate(source.x));
  for (float y = source.y; y > Waterline + 12; y -= dice.Roll(6, 20)) {
    const float risen = source.y - y;
    const Vector2 place(source.x + dice.Roll(-1, 1) * (3 + risen / 12), y);
    canvas.Stroke(Circle(place, dice.Roll(1, 2.4f + risen / 90)), LakeLight.Faded(0.35f));
  }
}

// It breaks the surface, and its jetty is where the runner leaps from.
void PaintIntakeTower(Canvas& canvas) {
  // The stops at 0.22 and 0.24 fall at y = 226 and 235, on either side of the waterline at 230, so
  // the stone changes colour where it enters the water. Moving the waterline means moving these
  // stops.
  const Ink stone = Ink::Linear(
      {0, 120}, {0, 600},
      {{0, Mix(Night, Lake, 0.5f)}, {0.22f, Mix(Night, Lake, 0.6f)}, {0.24f, Lake}, {1, Night}});
  // Only x is shifted, to count from the tower's axis. Heights stay in screen pixels, as the
  // gradient needs.
  const auto onAxis = canvas.At({96, 0});
  Truss(canvas, {-100, 208}, {116, 208}, 12, Mix(Night, Lake, 0.5f));
  canvas.Fill(Box(-100, 199, 220, 4), stone);
  canvas.Fill(Polygon({{-32, 200},
                       {32, 200},
                       {38, 470},
                       {66, 560},
                       {66, Bed},
                       {-66, Bed},
                       {-66, 560},
                       {-38, 470}}),
              stone);
  canvas.Fill(Polygon({{26, 216}, {32, 216}, {38, 470}, {31, 470}}), Water.Faded(0.3f));
  for (const float y : {262.0f, 332.0f, 402.0f, 468.0f}) {
    canvas.Fill(Box(-43, y, 86, 8, 2), stone);
    canvas.Fill(Box(-42, y, 84, 1.5f), Water.Faded(0.6f));
  }
  canvas.Fill(Box(-28, 160, 56, 42), stone);
  canvas.Fill(Polygon({{-38, 162}, {0, 136}, {38, 162}}), stone);
  canvas.Stroke(Line({{0, 138}, {0, 112}}), stone, 2);
  Lamp(canvas, Circle({0, 111}, 2.5f), Danger);
  for (const float x : {-19.0f, -5.0f, 9.0f}) LitWindow(canvas, Arch(x, 170, 10, 18));
  // Each round window sits midway between two of the bands above: 301 is halfway from 270, the
  // foot of the first, to 332.
  for (const float y : {301.0f, 371.0f, 439.0f}) {
    LitWindow(canvas, Circle({0, y}, 10));
    canvas.Stroke(Line({{-10, y}, {10, y}}).Add(Line({{0, y - 10}, {0, y + 10}})), stone, 2);
  }
}

void PaintPowerhouse(Canvas& canvas) {
  const Ink stone = Ink::Vertical(300, 600, Mix(Night, Lake, 0.75f), Night);
  // The turbine comes before the building, which hides its lower part.
  Turbine(canvas, {1215, 420}, 118, 14, Mix(Night, Lake, 0.9f));
  canvas.Fill(Box(1086, 372, 20, 90), stone);
  canvas.Fill(Box(1081, 366, 30, 9, 2), stone);
  Bubbles(canvas, {1096, 360});
  const Shape roof = Line({{1040, 470}, {1064, 446}, {RightEdge, 446}});
  // The roof line is copied before it is closed into a wall, so that the original stays open and
  // the highlight below follows the roof alone.
  canvas.Fill(Shape(roof).LineTo({RightEdge, Bed}).LineTo({1010, Bed}).LineTo({1040, 560}).Close(),
              stone);
  canvas.Stroke(roof, Water.Faded(0.6f), 1.5f);
  for (float x = 1074; x < RightEdge; x += 52) {
    LitWindow(canvas, Arch(x, 476, 26, 62));
    canvas.Fill(Box(x + 12, 476, 2, 62), stone);
    for (const float y : {494.0f, 515.0f}) canvas.Fill(Box(x, y, 26, 2), stone);
  }
}

}  // namespace

void PaintFarStation(Canvas& canvas) {
  const Rgba stone = Mix(Lake, Night, 0.16f);
  constexpr Rectangle Halls[] = {{178, 500, 84, 200},  {282, 462, 34, 240}, {330, 548, 130, 150},
                                 {500, 590, 110, 110}, {680, 580, 96, 120}, {812, 540, 110, 160},
                                 {944, 470, 40, 230},  {990, 520, 70, 180}};
  Truss(canvas, {130, 492}, {290, 492}, 12, stone);
  Truss(canvas, {970, 500}, {1060, 500}, 12, stone);
  // Both pipes start and end inside halls, which are painted later and hide the ends.
  canvas.Stroke(Line({{310, 520}, {380, 520}, {400, 540}, {400, 580}})
                    .Add(Line({{950, 516}, {890, 516}, {870, 536}, {870, 580}})),
                stone, 11);
  Dice dice(4);
  for (const Rectangle& hall : Halls) {
    const Shape outline = Arch(hall.X, hall.Y, hall.Width, hall.Height);
    // The same outline in a lighter colour, 1.5 px higher, is left showing as a thin rim along the
    // top.
    canvas.Fill(outline.Moved({0, -1.5f}), Water.Faded(0.45f));
    canvas.Fill(outline, stone);
    canvas.Stroke(Line({Vector2(hall.Center().X, hall.Y), Vector2(hall.Center().X, hall.Y - 16)}),
                  stone, 2);
    // The first row starts below the curve of the arch. The hall at y = 500, 84 wide, gets rows at
    // 536, 554 and 572.
    for (float y = hall.Y + hall.Width / 3.0f + 8; y < 590; y += 18) {
      for (float x = hall.X + 10; x < hall.Right() - 10; x += 11) {
        // The dice roll for dark windows too, so a change to one hall's size also reshuffles the
        // windows of the halls after it.
        if (dice.Roll(0, 1) < 0.36f) canvas.Fill(Box(x, y, 3, 6), Window.Faded(0.5f));
      }
    }
  }
  // Painted last, over everything: the haze reaches its full colour at 700, about where the halls
  // end, and hides their feet.
  canvas.Flood(Ink::Vertical(560, 700, Night.Faded(0), Mix(Night, Lake, 0.25f)));
}

void PaintNearStation(Canvas& canvas) {
  PaintIntakeTower(canvas);
  PaintPowerhouse(canvas);
  Bubbles(canvas, {168, 480});

  // The penstock, along the bed from the one to the other.
  canvas.Fill(Box(0, 728, RightEdge, 40),
              Ink::Vertical(728, 750, Mix(Night, Lake, 0.55f), Outline));
  // The collars are 50 px high against the pipe's 40, and stand out 6 px above it.
  for (float x = 33; x < RightEdge; x += 120) {
    canvas.Fill(Box(x, 722, 14, 50, 3), Ink::Vertical(722, 750, Mix(Night, Lake, 0.8f), Outline));
  }
}

}  // namespace tarn::bake
