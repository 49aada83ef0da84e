// The illustration of each world: a hall of the station, seen through its own coloured air.
#pragma once

#include "bake/paint/canvas.h"

namespace tarn::bake {

inline constexpr Vector2 HallSize{408, 199};  // px; the floor is its bottom edge

// Worlds count from 0. Those that cannot be played show a shut gate.
void PaintHall(Canvas& canvas, int world);

// Its number over its name, in light letters that start at `left` and lie about its height.
void PaintWorldName(Canvas& canvas, int world, Vector2 left);

}  // namespace tarn::bake
