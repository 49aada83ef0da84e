// The station as it stands in the lake behind the menus, and the shapes of its architecture.
#pragma once

#include "bake/paint/canvas.h"

namespace tarn::bake {

inline constexpr float Waterline = 230;  // px down the screen

// In pixels of the screen. Both keep the middle and the bottom row quiet, for the menus.
void PaintFarStation(Canvas& canvas);
void PaintNearStation(Canvas& canvas);

// A box with a round top.
Shape Arch(float x, float y, float width, float height);

// A lattice girder, along the middle of which the line runs.
void Truss(Canvas& canvas, Vector2 from, Vector2 to, float depth, Rgba colour);

// A wheel of curved vanes.
void Turbine(Canvas& canvas, Vector2 centre, float radius, int vanes, const Ink& ink);

}  // namespace tarn::bake
