// Walks the cells of the tile grid that a rectangle covers.
#pragma once

#include "stage/tile.h"

namespace tarn {

// Row by row, each from the left. Cells outside the grid are visited too.
template <typename Visit>
void ForEachCellUnder(Rectangle area, Visit visit) {
  const Vector2 first = area.Location().ToVector() / Tile::PixelSize;
  const Vector2 end = Vector2(area.Right(), area.Bottom()) / Tile::PixelSize;
  for (int row = FloorToInt(first.y); row < CeilToInt(end.y); ++row) {
    for (int column = FloorToInt(first.x); column < CeilToInt(end.x); ++column) visit(column, row);
  }
}

}  // namespace tarn
