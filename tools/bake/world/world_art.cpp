#include "bake/world/world_art.h"

namespace tarn::bake {

void AddWorldArt(Bakery& bakery) { AddParticles(bakery); }

}  // namespace tarn::bake
