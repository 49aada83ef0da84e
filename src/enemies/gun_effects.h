// The particle effects of a gun. Their owner points them with SetDrift.
#pragma once

#include "kit/particles/particle_effect.h"
#include "shell/prelude.h"

namespace tarn {

struct MuzzleDesign {
  float SmokeLifetime;  // s
  float SparkLifetime;  // s
  int FlashBudget;
};

// Smoke, sparks, glints and a flash.
ParticleEffect MakeMuzzleEffect(const MuzzleDesign& design);

// A few embers that shrink as they cool.
ParticleEffect MakeImpactEffect();

// The way in which the particles are pushed; a longer vector pushes harder.
void SetDrift(ParticleEffect& effect, Vector2 drift);

}  // namespace tarn
