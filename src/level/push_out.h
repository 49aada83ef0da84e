// Keeps colliding particles out of the ground and out of the advancing walls.
#pragma once

#include "kit/particles/particle_effect.h"
#include "level/level_entities.h"
#include "stage/stage.h"

namespace tarn {

// Acts on the emitters that keep bounds for their particles, after the effect's update. A particle
// bounces off walls, and stops on floors and ceilings.
void PushOutOfSolids(ParticleEffect& effect, const Stage& stage, LevelEntities& entities);

// The pieces of that pass, for obstacles that are not a level's. A depth is how far the particle's
// bounds must move along that axis to leave the obstacle.
void BounceOffWall(ParticleRecord& particle, float depth);
void StopOnFloorOrCeiling(ParticleRecord& particle, float depth);
void LimitFallSpeed(ParticleRecord& particle);

template <typename Visit>
void ForEachCollidingParticle(ParticleEffect& effect, Visit visit) {
  for (Emitter& emitter : effect.Emitters) {
    if (emitter.Def().Bounds == ParticleBounds::None || emitter.ActiveCount() == 0) continue;
    for (ParticleRecord& particle : emitter.Particles()) {
      if (particle.Active) visit(particle);
    }
  }
}

}  // namespace tarn
