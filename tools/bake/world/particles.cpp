// The shared particles. They are white, for their emitters to tint.
#include "bake/paint/noise.h"
#include "bake/paint/palette.h"
#include "bake/world/world_art.h"
#include "shell/art/world_assets.h"

namespace tarn::bake {
namespace {

using namespace palette;

// `opacity` is given a place from (-1, -1) to (1, 1).
Painter Particle(float (*opacity)(Vector2)) {
  return [opacity](Canvas& canvas) {
    canvas.Shade(
        [&](Vector2 pixel) { return White.Faded(opacity(pixel / canvas.Centre() - 1.0f)); });
  };
}

// Four rays that taper from that half width to a point at that length.
float Rays(Vector2 place, float length, float halfWidth) {
  const float along = std::max(std::abs(place.x), std::abs(place.y));
  const float across = std::min(std::abs(place.x), std::abs(place.y));
  const float edge = halfWidth * std::pow(std::max(1 - along / length, 0.0f), 2.0f);
  return Ramp(edge + 0.02f, edge - 0.02f, across) * Ramp(length, 0.6f * length, along);
}

// A glint rather than a soft ball, which would look like a stain under the level's shading.
float GlowOpacity(Vector2 place) {
  const Vector2 turned = Vector2(place.x + place.y, place.x - place.y) / std::sqrt(2.0f);
  const float halo = 0.3f * std::pow(Ramp(0.8f, 0, glm::length(place)), 2.0f);
  return std::max({Rays(place, 1, 0.24f), Rays(turned, 0.6f, 0.16f), halo});
}

float SparkOpacity(Vector2 place) {
  const float rays = std::sqrt(std::abs(place.x)) + std::sqrt(std::abs(place.y));
  return Ramp(1, 0.7f, rays) + 0.3f * Ramp(0.7f, 0, glm::length(place));
}

float DustOpacity(Vector2 place) {
  const float billow = 0.65f * Noise(place * 2.5f, 3) + 0.35f * Noise(place * 6.0f, 4);
  return Ramp(0.95f, 0.2f, glm::length(place)) * (0.45f + 0.7f * billow);
}

// A bead of molten metal with a ragged rim, hottest in the middle, and a little heat around it.
float EmberOpacity(Vector2 place) {
  const float distance = glm::length(place);
  const float rim = 0.36f + 0.1f * (Noise(place * 3.0f + 7.0f, 5) - 0.5f);
  const float bead =
      Ramp(rim + 0.08f, rim - 0.04f, distance) * Lerp(0.7f, 1, Ramp(rim, 0, distance));
  const float heat = 0.35f * std::pow(Ramp(1, 0.3f, distance), 2.0f);
  return std::max(bead, heat);
}

// Only the opaque core passes the level's alpha test. The faint skirt lifts the gap between two
// near drops over it, so that they run together like a liquid.
float DropOpacity(Vector2 place) {
  const float distance = glm::length(place);
  return std::max(Ramp(0.22f, 0.11f, distance), 0.8f * Ramp(0.42f, 0.06f, distance));
}

}  // namespace

void AddParticles(Bakery& bakery) {
  bakery.Paint(WorldAssets::ParticleTextureA, Particle(GlowOpacity));
  bakery.Paint(WorldAssets::ParticleTextureB, Particle(SparkOpacity));
  bakery.Paint(WorldAssets::ParticleTextureC, Particle(DustOpacity));
  bakery.Paint(WorldAssets::ImpactParticleTexture, Particle(EmberOpacity));
  bakery.Paint(WorldAssets::BloodTexture, Particle(DropOpacity));
}

}  // namespace tarn::bake
