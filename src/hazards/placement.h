// Where things lie in the level, and where the ways of those that travel to and fro end.
#pragma once

#include "stage/stage.h"

namespace tarn {

// A rectangle given from a point, in the level's whole pixels.
constexpr Rectangle Around(Vector2 point, Rectangle local) {
  return local.Moved(Truncate(point.x), Truncate(point.y));
}

inline TileKind TileKindAt(const Stage& stage, Vector2 point) {
  return stage.GetTileKind(FloorToInt(point.x / Tile::Width), FloorToInt(point.y / Tile::Height));
}

// Slopes turn nothing back.
inline bool EndsPatrol(TileKind kind) {
  return kind == TileKind::Solid || kind == TileKind::OneWay || kind == TileKind::Marker;
}

}  // namespace tarn
