// Everything seen inside a level, apart from the runner.
#pragma once

#include "bake/bakery.h"

namespace tarn::bake {

void AddWorldArt(Bakery& bakery);

void AddParticles(Bakery& bakery);

}  // namespace tarn::bake
