// How the view follows its target. A camera position is the view's top left, in px of the level.
#pragma once

#include "stage/tile.h"

namespace tarn {

// Both centre the target sideways, let it move freely in a band round the middle height, and stop
// at the edges of the grid. The eased camera covers part of the way and stays on whole pixels.
Vector2 SnappedCamera(Vector2 camera, Vector2 target, const TileGrid& grid);
Vector2 EasedCamera(Vector2 camera, Vector2 target, const TileGrid& grid);

// The columns and rows that the view can show.
Rectangle VisibleCells(Vector2 camera, const TileGrid& grid);

}  // namespace tarn
