#include "player/dust.h"

#include "shell/asset_loader.h"

namespace tarn {

ParticleEffect CreateRisingDust() {
  return {EmitterDef{
      .Budget = 250,
      .Lifetime = 0.75f,
      .ReleaseQuantity = 5,
      .Speed = 20,
      .Opacity = {0.4f, 0},
      .Texture = &AssetLoader::ParticleTextureC.Get(),
      .Modifiers = {ScaleLine{0, 64}, OpacityCurve{0.4f, 0.4f, 0.1f, 0}, Gravity{{0, -2}, 2}}}};
}

}  // namespace tarn
