// The particle effects of play: eight that serve one level after another, and each attempt's blood.
#pragma once

#include "kit/particles/particle_effect.h"
#include "shell/prelude.h"

namespace tarn {

// Needs the shared art to be loaded.
struct PlayEffects {
  PlayEffects();

  void Reset();

  ParticleEffect PickupEffect;
  ParticleEffect ChainPuffEffect;
  ParticleEffect LaserHitEffect;
  ParticleEffect LaserSparkEffect;
  ParticleEffect LaserShortSparkEffect;
  ParticleEffect JumpDustEffect;
  ParticleEffect JumpDustLeftEffect;
  ParticleEffect JumpDustRightEffect;
};

// The burst of a collectible: a flash, and sparks that fall and collide.
ParticleEffect CreatePickupEffect();

// Where a beam ends. The lifetime is in seconds.
EmitterDef LaserSparks(float lifetime, int budget = 64);

// Drops that never fade: where they come to rest they stay, also through the next few attempts.
ParticleEffect CreateBloodEffect();

}  // namespace tarn
