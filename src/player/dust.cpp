/*
 * Builds the particle effects for dust, one rising and two drifting sideways, from a shared
 * emitter recipe that varies in quantity, speed, opacity and modifiers.
 */
#include "player/dust.h"

#include "shell/asset_loader.h"

namespace tarn {
namespace {

ParticleEffect Dust(int quantity, Range speed, Range opacity, std::vector<Modifier> modifiers) {
  return {EmitterDef{.Budget = 250,
                     .Lifetime = 0.75f,
                     .ReleaseQuantity = quantity,
                     .Speed = speed,
                     .Opacity = opacity,
                     .Texture = &AssetLoader::ParticleTextureC.Get(),
                     .Modifiers = std::move(modifiers)}};
}

ParticleEffect DriftingDust(float drift, Range opacity) {
  // The sign of drift sets the side: -10 pulls the particles left and 10 pulls them right. The
  // budget of 250 has room for eight bursts of 30.
  return Dust(30, {10, 40}, opacity,
              {ScaleLine{0, 32}, OpacityCurve{0, 0.5f, 0.1f, 0}, Gravity{{drift, 0}, 6}});
}

}  // namespace

ParticleEffect CreateRisingDust() {
  return Dust(5, 20, {0.4f, 0},
              {ScaleLine{0, 64}, OpacityCurve{0.4f, 0.4f, 0.1f, 0}, Gravity{{0, -2}, 2}});
}

ParticleEffect CreateDustDriftingLeft() { return DriftingDust(-10, {0.4f, 0}); }

ParticleEffect CreateDustDriftingRight() { return DriftingDust(10, 0); }

}  // namespace tarn
