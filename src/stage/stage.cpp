/*
 * Answers tile lookups for any cell; columns are tested first, so outside corners are solid.
 */
#include "stage/stage.h"

namespace tarn {

TileKind Stage::GetTileKind(int column, int row) const {
  if (column < 0 || column >= WidthInTiles()) return TileKind::Solid;
  if (row < 0 || row >= HeightInTiles()) return TileKind::Open;
  return Grid.At(column, row).Kind;
}

}  // namespace tarn
