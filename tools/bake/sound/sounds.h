// Everything that is heard.
#pragma once

#include "bake/bakery.h"

namespace tarn::bake::sound {

void AddEffects(Bakery& bakery);
void AddMusic(Bakery& bakery);

}  // namespace tarn::bake::sound
