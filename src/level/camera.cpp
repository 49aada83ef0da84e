#include "level/camera.h"

#include <algorithm>

#include "shell/main_game.h"

namespace tarn {
namespace {

constexpr Vector2 ViewSize = MainGame::ScreenBounds.Size();
constexpr float BandShare = 0.6f;  // of the view's height, from either edge to the band's far side
constexpr float Easing = 0.15f;    // share of the remaining way covered by one update

// A scrolled view shows part of one more cell each way.
constexpr int MostColumns = MainGame::ScreenBounds.Width / Tile::Width + 1;
constexpr int MostRows = MainGame::ScreenBounds.Height / Tile::Height + 1;

Vector2 Correction(Vector2 camera, Vector2 target) {
  const float margin = ViewSize.y * BandShare;
  const float bandBottom = camera.y + margin;
  const float bandTop = camera.y + ViewSize.y - margin;
  return {target.x - (camera.x + ViewSize.x * 0.5f),
          target.y - Clamp(target.y, bandTop, bandBottom)};
}

Vector2 KeptInside(const TileGrid& grid, Vector2 camera) {
  const Vector2 limit = Vector2(grid.Columns(), grid.Rows()) * Tile::PixelSize - ViewSize;
  return {Clamp(camera.x, 0, limit.x), Clamp(camera.y, 0, limit.y)};
}

}  // namespace

Vector2 SnappedCamera(Vector2 camera, Vector2 target, const TileGrid& grid) {
  return KeptInside(grid, camera + Correction(camera, target));
}

Vector2 EasedCamera(Vector2 camera, Vector2 target, const TileGrid& grid) {
  return Truncate(KeptInside(grid, camera + Correction(camera, target) * Easing)).ToVector();
}

Rectangle VisibleCells(Vector2 camera, const TileGrid& grid) {
  const int column = FloorToInt(camera.x / Tile::Width);
  const int row = FloorToInt(camera.y / Tile::Height);
  return {column, row, std::min(MostColumns, grid.Columns() - column),
          std::min(MostRows, grid.Rows() - row)};
}

}  // namespace tarn
