// The picture behind every menu: the mountains at dawn, the lake in section, and the station in it.
#include "bake/menus/landscape.h"
#include "bake/menus/menu_art.h"
#include "bake/paint/brushes.h"
#include "bake/paint/noise.h"
#include "shell/art/menu_assets.h"

namespace tarn::bake {
namespace {

using namespace palette;

constexpr float Width = ScreenSize.X;
constexpr float Height = ScreenSize.Y;
// Peaks take their lit side from this x, and the sunbeams spread around it.
constexpr Vector2 Sun{Width / 2, Waterline - 10};

// A line through the corners, broken up like rock.
std::vector<Vector2> Rugged(const std::vector<Vector2>& corners, float roughness, Dice& dice) {
  // Needs at least one corner. The corners themselves are kept exact, so a peak's apex stays where
  // the caller put it.
  std::vector<Vector2> points{corners.front()};
  for (std::size_t i = 1; i < corners.size(); ++i) {
    // Steps are at most 20 px long: an edge of 50 px gets 3 steps, and so two shaken points
    // between its corners.
    const int steps = CeilToInt(glm::distance(corners[i - 1], corners[i]) / 20);
    for (int step = 1; step < steps; ++step) {
      points.push_back(glm::mix(corners[i - 1], corners[i], static_cast<float>(step) / steps) +
                       dice.Within(Vector2(-roughness), Vector2(roughness)));
    }
    points.push_back(corners[i]);
  }
  return points;
}

void PaintSky(Canvas& canvas) {
  canvas.Flood(Ink::Linear({0, 0}, {0, Waterline},
                           {{0, Sky}, {0.6f, Mix(Wall, WallLight, 0.5f)}, {1, Dawn}}));
  canvas.Flood(Ink::Radial(
      Sun, 460, {{0, Mix(Dawn, White, 0.5f)}, {0.35f, Dawn.Faded(0.7f)}, {1, Dawn.Faded(0)}}));
  // The noise is stretched far more across than down, 260 to 20 and 70 to 8, which draws the
  // clouds out into flat bands.
  canvas.Shade([](Vector2 pixel) {
    const float cloud =
        0.65f * Noise(pixel / Vector2(260, 20), 3) + 0.35f * Noise(pixel / Vector2(70, 8), 4);
    return White.Faded(0.4f * Ramp(0.52f, 0.85f, cloud));
  });
}

// Haze runs from 0 for a near peak to 1 for one that is lost in the sky.
void PaintPeak(Canvas& canvas, Vector2 apex, float haze, Dice& dice) {
  // Nearly all measures below are shares of this height, so one recipe serves tall and low peaks.
  // The feet lie 8 px under the waterline, where the water painted later covers them.
  const float height = Waterline - apex.y;
  const float sunward = apex.x < Sun.x ? 1 : -1;
  const auto foot = [&](float across) { return Vector2(apex.x + across * height, Waterline + 8); };
  const Shape outline = Polygon(Rugged({foot(-1.5f), apex, foot(1.5f)}, 5, dice));
  const Rgba air = Mix(Wall, Dawn, 0.35f);
  canvas.Fill(outline, Mix(Crag, air, haze));

  // Clips to the mountain until the function ends. The snow, the shadow and the haze all run far
  // beyond its outline and rely on this.
  const auto inside = canvas.Inside(outline);
  Shape snow = Line({apex + Vector2(height, -20), apex + Vector2(-height, -20)});
  // Seventeen teeth, by turns short and long, make the ragged lower edge of the snow. They run
  // from left to right because the line above ends on the left; the other way round the outline
  // would cross itself.
  for (int tooth = -8; tooth <= 8; ++tooth) {
    const float depth = tooth % 2 == 0 ? dice.Roll(0.16f, 0.33f) : dice.Roll(0.3f, 0.52f);
    const float across = tooth * (0.075f + 0.035f * depth);
    snow.LineTo(apex + Vector2(across, depth) * height);
  }
  canvas.Fill(snow.Close(), Mix(White, Dawn, 0.15f).Faded(1 - haze * 0.4f));
  // The edge of the shadow first leans towards the sun and then falls back, and the shape closes
  // on the side away from it. For the peak at x = 250 the shade lies on the left.
  const Vector2 shoulder = apex + Vector2(sunward * 0.16f, 0.45f) * height;
  Shape shadow = Line(Rugged({apex, shoulder, foot(-sunward * 0.25f)}, 6, dice));
  shadow.LineTo(foot(-sunward * 2)).LineTo(apex - Vector2(sunward * height, 20));
  // Haze takes the contrast away: the shadow has a strength of 0.08 at haze 0.84, but 0.45 at haze
  // 0.1.
  canvas.Fill(shadow.Close(), Dusk.Faded(0.5f * (1 - haze)));
  canvas.Flood(Ink::Vertical(apex.y + height * 0.4f, Waterline, air.Faded(0), air.Faded(0.7f)));
}

void PaintMountains(Canvas& canvas) {
  struct Peak {
    Vector2 Apex;
    float Haze;
  };
  // Listed from the haziest to the clearest, because later peaks cover earlier ones.
  constexpr Peak Peaks[] = {{{520, 186}, 0.84f}, {{770, 178}, 0.84f}, {{400, 138}, 0.68f},
                            {{905, 128}, 0.68f}, {{250, 78}, 0.42f},  {{1040, 82}, 0.42f},
                            {{40, 34}, 0.14f},   {{1205, 26}, 0.1f}};
  // All peaks draw from the same dice, so a change to one also reshapes those after it.
  Dice dice(5);
  for (const Peak& peak : Peaks) PaintPeak(canvas, peak.Apex, peak.Haze, dice);
}

// A wooded spit that runs out from the picture's edge at `edge` to its point at `point`.
void PaintShore(Canvas& canvas, float edge, float point, float height, Rgba colour) {
  // The seed comes from the point, so each shore has its own trees and keeps them from one bake to
  // the next.
  Dice dice(Truncate(point));
  canvas.Fill(Polygon({{edge, Waterline - height}, {point, Waterline + 1}, {edge, Waterline + 1}}),
              colour);
  // The share is 0 at the edge and 1 at the point, whichever side the spit starts from. Trees stop
  // before 0.9, which leaves the tip bare.
  for (float share = 0; share < 0.9f; share += dice.Roll(0.012f, 0.035f)) {
    // Follows the slope of the spit and sinks the root 3 px into it. With height 34 and share 0.5
    // the root is 14 px above the waterline.
    const Vector2 root(Lerp(edge, point, share), Waterline - height * (1 - share) + 3);
    const float tall = dice.Roll(18, 36) * (1 - share * 0.65f);
    // Three triangles, narrower towards the top. Each is half as high as the tree, so the last,
    // which starts halfway up, ends exactly at its full height.
    for (const float tier : {0.0f, 0.25f, 0.5f}) {
      const auto atTier = canvas.At(root - Vector2(0, tall * tier));
      const float spread = tall * 0.26f * (1 - tier);
      canvas.Fill(Polygon({{-spread, 0}, {0, -tall / 2}, {spread, 0}}), colour);
    }
  }
}

void PaintWater(Canvas& canvas) {
  canvas.Flood(Ink::Linear({0, Waterline}, {0, Height},
                           {{0, Mix(Water, Signal, 0.12f)},
                            {0.2f, Mix(Water, Lake, 0.3f)},
                            {0.62f, Mix(Water, Lake, 0.8f)},
                            {1, Mix(Lake, Night, 0.5f)}}));
  Dice dice(8);
  // The corners run from left to right, and the shape closes along the bottom of the picture. They
  // start and end 20 px outside it, which keeps the side edges out of sight.
  const auto bank = [&](const std::vector<Vector2>& corners, float depth) {
    canvas.Fill(
        Line(Rugged(corners, 7, dice)).LineTo({Width + 20, Height}).LineTo({-20, Height}).Close(),
        Ink::Vertical(Waterline, Height, Lake.Faded(depth), Night.Faded(depth)));
  };
  bank({{-20, 200},
        {300, 225},
        {390, 420},
        {560, 560},
        {760, 570},
        {900, 400},
        {960, 225},
        {1300, 200}},
       0.16f);
  bank({{-20, 200},
        {170, 225},
        {270, 450},
        {440, 610},
        {860, 620},
        {1030, 430},
        {1100, 225},
        {1300, 200}},
       0.24f);
}

void PaintSunbeams(Canvas& canvas) {
  canvas.Shade([](Vector2 pixel) {
    // Constant along each line through a point 160 px above the picture at the sun's x. Noise that
    // depends on the slant alone therefore becomes beams that fan out from there.
    const float slant = (pixel.x - Sun.x) / (pixel.y + 160);
    const float beam = 0.65f * Noise({slant * 9, 0}, 2) + 0.35f * Noise({slant * 27, 0}, 6);
    const float reach = Ramp(Height, Waterline - 120, pixel.y) * Ramp(1.5f, 0, std::abs(slant));
    return Mix(LakeLight, Signal, 0.3f).Faded(reach * (0.04f + 0.22f * Ramp(0.4f, 0.85f, beam)));
  });
}

void PaintShoal(Canvas& canvas, Vector2 centre, float heading) {
  const Shape fish = Line({{8, 0}})
                         .CurveTo({4, -4}, {-2, -3}, {-6, 0})
                         .LineTo({-10, -3})
                         .LineTo({-10, 3})
                         .LineTo({-6, 0})
                         .CurveTo({-2, 3}, {4, 4}, {8, 0})
                         .Close();
  Dice dice(Truncate(centre.x));
  for (int i = 0; i < 11; ++i) {
    const Vector2 place = centre + dice.Within({-62, -20}, {62, 20});
    const float size = dice.Roll(0.5f, 0.95f);
    // The fish is drawn facing right, and a heading of -1 mirrors it. Smaller fish are also
    // fainter, so they seem farther off.
    canvas.Fill(fish.Scaled({heading * size, size}).Moved(place), Lake.Faded(size * 0.7f));
  }
}

void PaintSurface(Canvas& canvas) {
  Dice dice(11);
  for (int mote = 0; mote < 130; ++mote) {
    const Vector2 place = dice.Within({0, Waterline}, {Width, 620});
    const float radius = dice.Roll(0.6f, 1.7f);
    canvas.Fill(Circle(place, radius), LakeLight.Faded(dice.Roll(0.05f, 0.28f)));
  }
  canvas.Shade([](Vector2 pixel) {
    const float ripple = Noise(pixel / Vector2(46, 2.4f), 9);
    return LakeLight.Faded(0.5f * Ramp(0.55f, 0.8f, ripple) *
                           Ramp(Waterline + 22, Waterline - 6, pixel.y));
  });
  canvas.Fill(Box(0, Waterline, Width, 2),
              Ink::Linear({0, 0}, {Width, 0},
                          {{0, LakeLight.Faded(0.4f)}, {0.5f, White}, {1, LakeLight.Faded(0.4f)}}));
}

// Paints from back to front. Peaks reach below the waterline, so the water has to come after them.
// The near station lies between the two clipped blocks: it may rise out of the lake, and the motes
// and ripples still pass over it.
void PaintBackground(Canvas& canvas) {
  PaintSky(canvas);
  PaintMountains(canvas);
  PaintShore(canvas, 0, 350, 34, Mix(Crag, Wall, 0.15f));
  PaintShore(canvas, Width, 930, 40, Mix(Crag, Wall, 0.15f));
  PaintShore(canvas, Width, 1070, 44, Lake);
  const Shape lake = Box(0, Waterline, Width, Height);
  {
    const auto underWater = canvas.Inside(lake);
    PaintWater(canvas);
    PaintFarStation(canvas);
    PaintSunbeams(canvas);
    PaintShoal(canvas, {300, 312}, 1);
    PaintShoal(canvas, {975, 300}, -1);
  }
  PaintNearStation(canvas);
  {
    const auto underWater = canvas.Inside(lake);
    PaintSurface(canvas);
  }
  // A fine grain hides the steps of the long gradients.
  canvas.Shade([](Vector2 pixel) {
    return Crag.Faded(0.035f * Hash(Truncate(pixel.x), Truncate(pixel.y)));
  });
}

}  // namespace

void AddBackground(Bakery& bakery) { bakery.Paint(MenuAssets::ScreenBackground, PaintBackground); }

}  // namespace tarn::bake
