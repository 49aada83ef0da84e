// The collectible: a golden crystal that turns in its own light.
#include "bake/paint/brushes.h"
#include "bake/world/world_art.h"
#include "shell/art/world_assets.h"

namespace tarn::bake {
namespace {

using namespace palette;

constexpr int FrameCount = WorldAssets::CollectibleFrameCount;
constexpr int Sides = 4;  // a loop turns it by one side
constexpr float Girth = 16;
constexpr float HalfHeight = 19;

Rgba GoldInLight(float light) {
  return light < 0.5f ? Mix(GoldDeep, Gold, light * 2) : Mix(Gold, GoldLight, light * 2 - 1);
}

// Seen from a little above, so the near corners of its waist hang lower. Angle 0 faces the viewer.
Vector2 WaistCorner(float angle) { return {Girth * std::sin(angle), 3 * std::cos(angle)}; }

void PaintCrystal(Canvas& frame, int index) {
  const auto centred = frame.At(frame.Centre());
  frame.Flood(
      Ink::Radial({0, 0}, frame.Centre().x,
                  {{0.45f, White}, {0.7f, GoldLight.Faded(0.6f)}, {1, GoldLight.Faded(0)}}));

  constexpr float Step = TwoPi / Sides;
  std::vector<std::pair<Shape, float>> facets;
  for (int side = 0; side < Sides; ++side) {
    const float facing = Step * (side + static_cast<float>(index) / FrameCount);
    if (std::cos(facing) <= 0) continue;
    const Vector2 left = WaistCorner(facing - Step / 2);
    const Vector2 right = WaistCorner(facing + Step / 2);
    const float light = 0.5f + 0.5f * std::cos(1.5f * (facing + 0.5f));
    facets.emplace_back(Polygon({left, right, {0, -HalfHeight}}), 0.42f + 0.53f * light);
    facets.emplace_back(Polygon({left, right, {0, HalfHeight}}), 0.12f + 0.52f * light);
  }
  for (const auto& [facet, light] : facets)
    frame.Stroke(facet, Mix(GoldDeep, Outline, 0.62f), 3.6f);
  for (const auto& [facet, light] : facets) {
    frame.Fill(facet, GoldInLight(light));
    frame.Stroke(facet, GoldLight, 0.8f);
  }
  const float glint = 3 + 4.5f * std::sin(Pi * index / FrameCount);
  frame.Fill(Star({-5, -7}, glint / 5, glint, 4), White);
}

}  // namespace

void AddCollectible(Bakery& bakery) {
  bakery.Paint(WorldAssets::CollectibleStrip,
               [](Canvas& strip) { strip.Frames(FrameCount, PaintCrystal); });
}

}  // namespace tarn::bake
