// The station as it stands in the lake behind the menus.
#pragma once

#include "bake/paint/canvas.h"

namespace tarn::bake {

inline constexpr float Waterline = 230;  // px down the screen

// In pixels of the screen. Both keep the middle and the bottom row quiet, for the menus.
void PaintFarStation(Canvas& canvas);
void PaintNearStation(Canvas& canvas);

}  // namespace tarn::bake
