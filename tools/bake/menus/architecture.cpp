/*
 * Builds an arch as an outline for the caller to fill, and paints girders and vaned wheels
 * straight onto a canvas.
 */
#include "bake/menus/architecture.h"

namespace tarn::bake {

// The round top is a half circle of radius width / 2, and height counts from its crown. Arch(14,
// 34, 32, 130) has its crown at y = 34 and its foot at 164.
Shape Arch(float x, float y, float width, float height) {
  return Arc({x + width / 2, y + width / 2}, width / 2, Pi, TwoPi)
      .LineTo({x + width, y + height})
      .LineTo({x, y + height})
      .Close();
}

void Truss(Canvas& canvas, Vector2 from, Vector2 to, float depth, Rgba colour) {
  const float length = glm::distance(from, to);
  const auto along = canvas.At(from, std::atan2(to.y - from.y, to.x - from.x));
  // A girder 110 px long and 11 deep gets 10 bays, whose corners swing between -5.5 and 5.5. It
  // must be long enough for one bay, since bays is a divisor below.
  const int bays = RoundToInt(length / depth);
  Shape girder;
  for (int bay = 0; bay <= bays; ++bay)
    girder.LineTo({length * bay / bays, depth * (bay % 2 - 0.5f)});
  canvas.Stroke(girder.Add(Box(0, -depth / 2, length, depth)), colour, 1 + depth / 12);
}

void Turbine(Canvas& canvas, Vector2 centre, float radius, int vanes, const Ink& ink) {
  // Drawn for a wheel of radius 1 and then scaled. The root at 0.2 and the tip at 0.91 end under
  // the hub and rim painted afterwards.
  const Shape vane = Line({{0.2f, -0.04f}})
                         .CurveTo({0.5f, -0.14f}, {0.7f, -0.06f}, {0.91f, 0.1f})
                         .LineTo({0.87f, 0.29f})
                         .CurveTo({0.65f, 0.04f}, {0.45f, -0.02f}, {0.2f, 0.04f})
                         .Close()
                         .Scaled(Vector2(radius));
  for (int i = 0; i < vanes; ++i) canvas.Fill(vane.Turned(TwoPi * i / vanes).Moved(centre), ink);
  canvas.Fill(Ring(centre, radius * 0.89f, radius), ink);
  canvas.Fill(Ring(centre, radius * 0.09f, radius * 0.25f), ink);
}

}  // namespace tarn::bake
