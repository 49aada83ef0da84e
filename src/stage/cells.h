// From pixels to the cells of the grid. The cells may lie outside it.
#pragma once

#include "stage/tile.h"

namespace tarn {

// As column and row.
inline Point CellAt(Vector2 point) {
  return {FloorToInt(point.x / Tile::Width), FloorToInt(point.y / Tile::Height)};
}

// The columns and rows that an area overlaps. As with pixels, Right and Bottom lie outside.
inline Rectangle CellsUnder(Rectangle area) {
  const Point first = CellAt(area.Location().ToVector());
  const Point last = CellAt(Vector2(area.Right() - 1, area.Bottom() - 1));
  return {first.X, first.Y, last.X - first.X + 1, last.Y - first.Y + 1};
}

// Row by row, each from the left.
template <typename Visit>
void ForEachCellUnder(Rectangle area, Visit visit) {
  const Rectangle cells = CellsUnder(area);
  for (int row = cells.Top(); row < cells.Bottom(); ++row) {
    for (int column = cells.Left(); column < cells.Right(); ++column) visit(column, row);
  }
}

}  // namespace tarn
