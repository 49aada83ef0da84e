// The shading that a level's frame is multiplied by: the lamps' light and the mood of the view.
#include "bake/paint/noise.h"
#include "bake/paint/palette.h"
#include "bake/world/world_art.h"
#include "shell/art/fixture_art.h"
#include "shell/art/tile_art.h"

namespace tarn::bake {
namespace {

using namespace palette;

// Lengths are in texels.
struct Cone {
  float SourceWidth;
  float SourceDepth;  // below the cell's top edge
  float Spread;       // gained on each side for each texel of fall
  float Strength;
  Rgba Colour;
};

Painter Light(Cone cone) {
  return [cone](Canvas& cell) {
    cell.Shade([&](Vector2 texel) {
      const float side = texel.x - cell.Centre().x;
      const float fall = texel.y - cone.SourceDepth;
      const float halfWidth = cone.SourceWidth / 2 + std::max(fall, 0.0f) * cone.Spread;
      const float across = side / halfWidth;
      const float distance =
          glm::length(Vector2(side * 0.8f, fall)) / (cell.Height() - cone.SourceDepth);

      const float penumbra = 0.14f + 0.55f * distance;
      const float beam =
          Ramp(1 + penumbra / 2, 1 - penumbra, std::abs(across)) * Ramp(-1.5f, 0.5f, fall);
      const float rays = 1 - 0.16f * Noise({across * 5, 0}, 7) * Ramp(0, 0.25f, distance);
      const float spill = 0.3f * Ramp(0.55f, 0, distance) * Ramp(0, 14, texel.y);
      const float margin = Ramp(3, 16, cell.Centre().x - std::abs(side));
      const float light = Lerp(spill, 1, beam * rays * Ramp(0.97f, 0.05f, distance));
      return cone.Colour.Faded(cone.Strength * light * margin);
    });
  };
}

// Clear and bright around the runner, where colours have to be true, and sinking into the lake's
// blue towards the corners and the floor. Faint shafts slant down from the water overhead.
Rgba ViewShadeAt(Vector2 place) {
  const float distance = glm::length((place - Vector2(0.5f, 0.5f)) * Vector2(1.55f, 1.2f));
  const float slant = place.x - 0.28f * place.y;
  const float shafts = Ramp(0.3f, 0.8f, Noise({slant * 15, 0}, 5)) * Ramp(1, 0.1f, place.y);
  const float depth = Ramp(0, 1.55f, distance + 0.08f * place.y - 0.3f * shafts);
  const Rgba tint =
      depth < 0.5f ? Mix(White, Shallows, depth * 2) : Mix(Shallows, Lake, depth * 2 - 1);
  return tint.Faded(0.44f + 0.09f * shafts);
}

}  // namespace

void PaintLights(Canvas& shadeSheet) {
  shadeSheet.Cell(FixtureArt::TubeLight, Light({31, 0, 0.5f, 1, Lamplight}));
  shadeSheet.Cell(FixtureArt::DimTubeLight, Light({31, 0, 0.3f, 0.45f, Lamplight}));
  shadeSheet.Cell(FixtureArt::ShadeLight, Light({11, 3, 0.44f, 1, Lamplight}));
  shadeSheet.Cell(FixtureArt::FanLight, Light({12, 5, 0.2f, 1, Mix(LakeLight, White, 0.6f)}));

  // One texel more all round, which linear filtering reads at the edges of the view.
  shadeSheet.Cell(TileArt::ViewShade.Inflated(1, 1), [](Canvas& cell) {
    cell.Shade([&](Vector2 texel) { return ViewShadeAt(texel / cell.Size()); });
  });
}

}  // namespace tarn::bake
