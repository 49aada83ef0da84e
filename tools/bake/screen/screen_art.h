// What the monitor itself adds to the picture: its letters, its read-outs and its wear.
#pragma once

#include "bake/bakery.h"

namespace tarn::bake {

void AddFonts(Bakery& bakery);
void AddOverlays(Bakery& bakery);
void AddHud(Bakery& bakery);

}  // namespace tarn::bake
