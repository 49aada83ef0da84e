/*
 * Draws the name and the emblem from outlines in units of their own, which canvas placings scale
 * to the size asked for. Both marks use the same crystal and the same snow-capped mountain. In the
 * name, letters and mountain share one gradient, so equal heights have equal colours.
 */
#include "bake/menus/logo.h"

#include "bake/menus/widgets.h"

namespace tarn::bake {
namespace {

using namespace palette;

// The letters stand on y = 0 and are 100 units high; the mountain is higher.
constexpr float PeakHeight = 124;
// The N starts at 340 and is 96 wide, which makes 436. If a letter moves, this must follow, or the
// name is no longer centred.
constexpr float WordWidth = 436;

Shape LetterT() {
  return Polygon({{0, -86},
                  {14, -100},
                  {96, -100},
                  {96, -74},
                  {63, -74},
                  {63, 0},
                  {33, 0},
                  {33, -74},
                  {0, -74}});
}

// The bowl's arc starts at (52, -100), level with the top of the stem. The outline added last is
// the eye inside the bowl.
Shape LetterR() {
  return Line({{0, 0}, {0, -100}})
      .ArcTo({52, -67}, 33, -HalfPi, 1.15f)
      .LineTo({92, 0})
      .LineTo({58, 0})
      .LineTo({36, -34})
      .LineTo({29, -34})
      .LineTo({29, 0})
      .Close()
      .Add(Line({{29, -76}}).ArcTo({47, -66}, 10, -HalfPi, HalfPi).LineTo({29, -56}).Close());
}

Shape LetterN() {
  return Polygon({{0, 0},
                  {0, -100},
                  {27, -100},
                  {67, -47},
                  {67, -100},
                  {96, -100},
                  {96, -14},
                  {82, 0},
                  {69, 0},
                  {29, -53},
                  {29, 0}});
}

// The collectible, at any size.
void Crystal(Canvas& canvas, Vector2 centre, float radius) {
  // One unit is now the radius, so the points lie at -1 and 1 and the glow reaches twice as far.
  const auto placed = canvas.At(centre, 0, Vector2(radius));
  canvas.Fill(
      Circle({0, 0}, 2),
      Ink::Radial({0, 0}, 2,
                  {{0.2f, Gold.Faded(0.55f)}, {0.55f, Gold.Faded(0.14f)}, {1, Gold.Faded(0)}}));
  constexpr Vector2 Top{0, -1}, Bottom{0, 1}, Left{-0.74f, 0}, Right{0.74f, 0}, Front{0.12f, 0.12f};
  const Shape outline = Polygon({Top, Right, Bottom, Left});
  canvas.Stroke(outline, Mix(GoldDeep, Outline, 0.55f), 0.12f);
  // The whole stone is filled first; the facet between top, right and front has no polygon of its
  // own and keeps this gold.
  canvas.Fill(outline, Gold);
  canvas.Fill(Polygon({Top, Front, Left}), GoldLight);
  canvas.Fill(Polygon({Bottom, Front, Right}), GoldDeep);
  canvas.Fill(Polygon({Bottom, Front, Left}), GoldDeep.Faded(0.35f));
}

// About the middle of its foot.
void PaintMountain(Canvas& canvas, const Shape& outline, const Ink& rock) {
  // Half of the line falls outside the outline and adds 1.5 units. A foot at y = -1.5 therefore
  // stands exactly on 0.
  canvas.Stroke(outline, rock, 3, LineEnd::Flat);
  canvas.Fill(outline, rock);
  // The snow is drawn wider than the peak and clipped to the slopes, so the clip must last until
  // both snow polygons are filled.
  const auto inside = canvas.Inside(outline);
  canvas.Fill(
      Polygon(
          {{0, -PeakHeight}, {-30, -78}, {-15, -88}, {-6, -76}, {4, -91}, {14, -80}, {30, -92}}),
      White);
  canvas.Fill(Polygon({{0, -PeakHeight}, {4, -91}, {14, -80}, {30, -92}}), Shallows);
}

void PaintLakeInSection(Canvas& canvas) {
  canvas.Flood(Ink::Vertical(-90, 0, Sky, Dawn));
  for (const float side : {-1.0f, 1.0f}) {
    // The far peaks differ a little: the left rises to -48, the right to -36.
    canvas.Fill(Polygon({{0, 2}, {side * 56, -42 + side * 6}, {side * 110, 2}}),
                Mix(Crag, Sky, 0.45f));
  }
  {
    // Shrinking 72 to 0.78 gives a half width of 56, the same as the dark reflection below. The
    // inner block ends the shrinking before the water is painted.
    const auto shrunk = canvas.At({0, 2}, 0, {0.78f, 0.6f});
    PaintMountain(canvas, Polygon({{-72, 0}, {0, -PeakHeight}, {72, 0}}),
                  Ink::Vertical(-PeakHeight, 0, Lake, Night));
  }
  canvas.Fill(Box(-100, 2, 200, 100), Ink::Vertical(2, 90, Water, Night));
  canvas.Fill(Polygon({{-56, 2}, {56, 2}, {0, 80}}), Night.Faded(0.45f));
  canvas.Fill(Box(-100, 0, 200, 3.5f), LakeLight);
  Crystal(canvas, {0, 42}, 26);
}

}  // namespace

void Wordmark(Canvas& canvas, Vector2 foot, float height) {
  const auto placed = canvas.At(foot, 0, Vector2(height / PeakHeight));
  const auto fromLeft = canvas.At({-WordWidth / 2, 0});
  const Ink rock = Ink::Vertical(-PeakHeight, 0, Mix(Lake, Crag, 0.15f), Night);
  for (const Shape& letter : {LetterT(), LetterR().Moved({233, 0}), LetterN().Moved({340, 0})}) {
    canvas.Fill(letter, rock);
  }
  // This adds to the shift to the left edge. The mountain's left foot lands at 78, under the T's
  // arm, which ends at 96.
  const auto atMountain = canvas.At({148, 0});
  PaintMountain(
      canvas,
      Polygon(
          {{-70, -1.5f}, {0, -PeakHeight + 2}, {70, -1.5f}, {39, -1.5f}, {0, -68}, {-39, -1.5f}}),
      rock);
  Crystal(canvas, {0, -23}, 19);
}

void Emblem(Canvas& canvas, Vector2 centre, float radius) {
  const auto placed = canvas.At(centre, 0, Vector2(radius / 100));
  canvas.Fill(Circle({0, 0}, 100), Night);
  canvas.Stroke(Circle({0, 0}, 94), Ink::Vertical(-100, 100, LakeLight, Signal), 4);
  // The ring covers radii 92 to 96, so a clip at 87 leaves a dark gap of 5 between ring and scene.
  const auto inside = canvas.Inside(Circle({0, 0}, 87));
  PaintLakeInSection(canvas);
}

}  // namespace tarn::bake
