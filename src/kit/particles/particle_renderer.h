// Draws particle effects as sprites.
#pragma once

#include "kit/graphics/sprite_batch.h"
#include "kit/particles/particle_effect.h"

namespace kit {

// Into a batch that is open with alpha blending, which serves additive emitters too: a
// premultiplied colour without alpha only adds.
void DrawParticles(SpriteBatch& batch, const ParticleEffect& effect);

}  // namespace kit
