/*
 * Paints metal parts, lights and wear straight onto the canvas it is given. The metal parts take
 * their colours from a Finish and are shaded as if lit from above: raised ones darken downwards,
 * sunken ones catch light on their lower lip. Larger parts are put together from smaller ones, and
 * since later paint covers earlier, the order of the calls within a function is part of the look.
 * Weather and Stain work on what is already painted, so they belong after the parts they are to
 * mark.
 */
#include "bake/paint/brushes.h"

#include "bake/paint/noise.h"

namespace tarn::bake {

using namespace palette;

void Plate(Canvas& canvas, const Shape& shape, const Finish& finish) {
  const auto [low, high] = shape.Bounds();
  canvas.Fill(shape, Ink::Vertical(low.y, high.y, finish.Light, finish.Dark));
  const auto inside = canvas.Inside(shape);
  // Moved down and right and then clipped, the shine stays as a thin line along the upper left
  // edges. The edge is stroked after it and shows only its inner 1 px.
  canvas.Stroke(shape.Moved({0.6f, 1.2f}),
                Ink::Vertical(low.y, high.y, finish.Shine, finish.Shine.Faded(0.35f)), 1.8f);
  canvas.Stroke(shape, finish.Edge, 2);
}

void Recess(Canvas& canvas, const Shape& shape, const Finish& finish) {
  // The bright copy, 1 px lower, shows only below the dark fill, as a lit lower lip; it has to
  // come first.
  canvas.Fill(shape.Moved({0.3f, 1}), finish.Shine.Faded(0.55f));
  canvas.Fill(shape, finish.Edge);
}

void Tube(Canvas& canvas, Vector2 from, Vector2 to, float width, const Finish& finish) {
  // The two ends must differ, as a line of no length has no direction to normalise.
  const Vector2 along = glm::normalize(to - from);
  Vector2 across = Vector2(-along.y, along.x) * (width / 2);
  // Makes the shading start at the upper or left side whichever way the tube is drawn. For a tube
  // 16 px wide going down, across is (-8, 0) and is turned to (8, 0).
  if (across.x + across.y < 0) across = -across;
  const Ink barrel = Ink::Linear(from - across, from + across,
                                 {{0, finish.Edge},
                                  {0.1f, finish.Light},
                                  {0.27f, finish.Shine},
                                  {0.45f, finish.Light},
                                  {0.82f, finish.Dark},
                                  {1, finish.Edge}});
  canvas.Stroke(Line({from, to}), barrel, width, LineEnd::Flat);
}

void Bolt(Canvas& canvas, Vector2 centre, float radius, const Finish& finish) {
  // A dark disc, slightly larger and lower, serves as the bolt's rim and shadow.
  canvas.Fill(Circle(centre + Vector2(0.1f, 0.4f), radius + 0.6f), finish.Edge.Faded(0.8f));
  canvas.Fill(Circle(centre, radius),
              Ink::Vertical(centre.y - radius, centre.y + radius, finish.Shine, finish.Dark));
}

void BoltCircle(Canvas& canvas, Vector2 centre, float radius, int count, float boltRadius) {
  for (int bolt = 0; bolt < count; ++bolt) {
    // The half step keeps bolts off angle 0: ten of them start at 18 degrees and follow every 36.
    Bolt(canvas, centre + Direction(TwoPi * (bolt + 0.5f) / count) * radius, boltRadius);
  }
}

void Bearing(Canvas& canvas, Vector2 centre, float radius) {
  Plate(canvas, Circle(centre, radius), PlainSteel);
  Recess(canvas, Circle(centre, radius * 0.62f), PlainSteel);
  // At 0.52 of the radius the hexagon fits inside the recess of 0.62 and leaves a dark ring around
  // it.
  Plate(canvas, RegularPolygon(centre, radius * 0.52f, 6), PlainSteel);
}

void Gauge(Canvas& canvas, Vector2 centre, float radius, float reading, const Finish& finish) {
  constexpr int Marks = 7;
  const auto onScale = [&](float share, float distance) {
    // The scale runs clockwise over the top, from 144 degrees at the lower left to 36 at the lower
    // right. A reading of 0.7 points to 1.78 Pi, about 320 degrees, at the upper right. Readings
    // are not clamped, so they should stay within 0 to 1.
    return centre + Direction(Pi * (0.8f + 1.4f * share)) * radius * distance;
  };
  Plate(canvas, Circle(centre, radius), finish);
  canvas.Fill(Circle(centre, radius * 0.76f),
              Ink::Vertical(centre.y - radius, centre.y, Wall, WallLight));
  for (int mark = 0; mark < Marks; ++mark) {
    // Dividing by one less than the count puts the first mark at 0 and the last at 1, both ends of
    // the scale.
    const float share = mark / (Marks - 1.0f);
    canvas.Stroke(Line({onScale(share, 0.52f), onScale(share, 0.66f)}), finish.Dark, radius / 12);
  }
  canvas.Stroke(Line({centre, onScale(reading, 0.56f)}), finish.Edge, radius / 8);
  canvas.Fill(Circle(centre, radius * 0.14f), finish.Edge);
}

void Spike(Canvas& canvas, Vector2 foot, float width, float height) {
  const auto atFoot = canvas.At(foot);
  const Shape spike = Polygon({{-width / 2, 0}, {0, -height}, {width / 2, 0}});
  canvas.Stroke(spike, Outline, 1.4f);
  canvas.Fill(spike, Ink::Linear({0, 0}, {0, -height},
                                 {{0, DangerDeep}, {0.3f, Danger}, {0.9f, DangerHot}}));
  // Darkening the right half gives the flat triangle a ridge down its middle.
  canvas.Fill(Polygon({{0, 0}, {0, -height}, {width / 2, 0}}), DangerDeep.Faded(0.45f));
}

void Glow(Canvas& canvas, const Shape& shape, Rgba colour, float spread) {
  canvas.Soft(spread, [&](Canvas& glow) {
    glow.Fill(shape, colour);
    // The stroke widens the shape by a quarter of the spread before it is blurred, so that colour
    // remains outside the edge once the shape itself is painted over.
    glow.Stroke(shape, colour, spread / 2);
  });
}

void Lamp(Canvas& canvas, const Shape& shape, Rgba colour) {
  const auto [low, high] = shape.Bounds();
  Glow(canvas, shape, colour.Faded(0.6f), 3);
  canvas.Fill(shape, Mix(colour, White, 0.7f));
  const auto inside = canvas.Inside(shape);
  // The coloured stroke is clipped to its inner half and leaves a whitish core: a lamp of radius 6
  // gets 3.3 px of colour around a core of 2.7 px.
  canvas.Stroke(shape, colour, std::min(high.x - low.x, high.y - low.y) * 0.55f);
}

void Lens(Canvas& canvas, Vector2 centre, float radius, Rgba colour) {
  Recess(canvas, Circle(centre, radius + 1.2f));
  Glow(canvas, Circle(centre, radius), colour.Faded(0.45f), 3);
  canvas.Fill(Circle(centre, radius), Ink::Radial(centre, radius,
                                                  {{0.1f, Mix(colour, White, 0.85f)},
                                                   {0.55f, colour},
                                                   {1, Mix(colour, Black, 0.25f)}}));
}

void Stripes(Canvas& canvas, const Shape& shape, float pitch, const Ink& ink) {
  const auto [low, high] = shape.Bounds();
  // Leaning by the full height makes the stripes slant at 45 degrees.
  const float lean = high.y - low.y;
  const auto inside = canvas.Inside(shape);
  // The foot of a stripe lies to the left of its top, so stripes must start as far as the lean
  // beyond the right side to fill the lower right corner. The pitch must be above 0, or the loop
  // would not end. Half of each pitch is painted.
  for (float x = low.x; x < high.x + lean; x += pitch) {
    const float end = x + pitch / 2;
    canvas.Fill(Polygon({{x, low.y}, {end, low.y}, {end - lean, high.y}, {x - lean, high.y}}), ink);
  }
}

void Weather(Canvas& canvas, int seed) {
  const auto onPaint = canvas.OnPaintOnly();
  canvas.Shade([seed](Vector2 pixel) {
    const float grime =
        0.6f * Noise(pixel / Vector2(5, 22), seed) + 0.4f * Noise(pixel / 2.0f, seed);
    return Outline.Faded(0.3f * Ramp(0.45f, 0.95f, grime));
  });
  Dice dice(seed);
  // One scratch for every 700 square px, so 20 on a picture of 140 by 100.
  for (int scratch = 0; scratch < canvas.Width() * canvas.Height() / 700; ++scratch) {
    const Vector2 start = dice.Within({0, 0}, canvas.Size());
    canvas.Stroke(Line({start, start + dice.Within({-7, -3}, {7, 3})}), SteelShine.Faded(0.14f),
                  0.7f);
  }
}

void Stain(Canvas& canvas, int kills, Vector2 source, Vector2 reach) {
  if (kills == 0) return;
  // A second kill lowers the threshold, and further ones change nothing more. The noise seeds are
  // fixed, so with the same source and reach the larger stain grows out of the first instead of
  // jumping elsewhere.
  const float threshold = kills == 1 ? 0.78f : 0.62f;
  const float grain = std::sqrt(reach.x) * 1.3f;  // px across a splash
  const auto onPaint = canvas.OnPaintOnly();
  canvas.Shade([&](Vector2 pixel) {
    // Falls from 1 at the source to 0 at 1.3 times the reach, measured separately across and down,
    // so neither part of the reach may be 0.
    const float nearness = Ramp(1.3f, 0, glm::length((pixel - source) / reach));
    const float splash = 0.62f * Noise(pixel / Vector2(grain, grain * 1.5f), 21) +
                         0.26f * Noise(pixel / 2.6f, 22) + 0.3f * nearness - 0.04f;
    const Rgba wet = Mix(Blood, Black, 0.45f * Ramp(threshold, threshold + 0.25f, splash));
    // The narrow ramp of 0.02 to either side of the threshold gives the splashes a crisp edge,
    // while the wider one above darkens them towards their middles.
    return wet.Faded(0.92f * Ramp(threshold - 0.02f, threshold + 0.02f, splash));
  });
}

}  // namespace tarn::bake
