// The dust that a running figure kicks up.
#pragma once

#include "kit/particles/particle_effect.h"
#include "shell/prelude.h"

namespace tarn {

// All need the shared art to be loaded.
ParticleEffect CreateRisingDust();
ParticleEffect CreateDustDriftingLeft();
ParticleEffect CreateDustDriftingRight();

}  // namespace tarn
