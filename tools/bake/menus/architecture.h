// The shapes that come back all over the station's buildings.
#pragma once

#include "bake/paint/canvas.h"

namespace tarn::bake {

// A box with a round top.
Shape Arch(float x, float y, float width, float height);

// A lattice girder, along the middle of which the line runs.
void Truss(Canvas& canvas, Vector2 from, Vector2 to, float depth, Rgba colour);

// A wheel of curved vanes.
void Turbine(Canvas& canvas, Vector2 centre, float radius, int vanes, const Ink& ink);

}  // namespace tarn::bake
