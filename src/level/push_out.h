// Keeps colliding particles out of the ground and out of the advancing walls.
#pragma once

#include "kit/particles/particle_effect.h"
#include "level/level_entities.h"
#include "stage/stage.h"

namespace tarn {

// Acts on the emitters that keep bounds for their particles, after the effect's update. A particle
// bounces off walls, and stops on floors and ceilings.
void PushOutOfSolids(ParticleEffect& effect, const Stage& stage, LevelEntities& entities);

}  // namespace tarn
