// Where entities lie in the level: their rectangles, the tiles that stop them, and the view.
#pragma once

#include "stage/cells.h"
#include "stage/stage.h"

namespace tarn {

// A picture's rectangle, measured from its centre and from the middle of its bottom edge.
constexpr Rectangle FromCentre(Rectangle picture) {
  return {-picture.Width / 2, -picture.Height / 2, picture.Width, picture.Height};
}
constexpr Rectangle FromBottomCentre(Rectangle picture) {
  return {-picture.Width / 2, -picture.Height, picture.Width, picture.Height};
}

// A rectangle that is measured from a point, in the level's whole pixels. The two differ by a pixel
// wherever the point has a fraction, which decides contacts, so each entity keeps to its own.
constexpr Rectangle TruncatedAround(Vector2 point, Rectangle local) {
  return local.Moved(Truncate(point.x), Truncate(point.y));
}
inline Rectangle RoundedAround(Vector2 point, Rectangle local) {
  const Vector2 corner = point + local.Location().ToVector();
  return {RoundToInt(corner.x), RoundToInt(corner.y), local.Width, local.Height};
}

inline TileKind TileKindAt(const Stage& stage, Vector2 point) {
  const Point cell = CellAt(point);
  return stage.GetTileKind(cell.X, cell.Y);
}

// Slopes stop nothing that travels to and fro.
constexpr bool IsBlockOrLedge(TileKind kind) {
  return kind == TileKind::Solid || kind == TileKind::OneWay;
}
constexpr bool EndsPatrol(TileKind kind) {
  return IsBlockOrLedge(kind) || kind == TileKind::Marker;
}

// The view reaches `size` from the camera's top left, and its edges count.
inline bool IsInView(const Stage& stage, Vector2 point, Vector2 size) {
  const Vector2 first = stage.CameraPosition;
  const Vector2 last = first + size;
  return point.x >= first.x && point.x <= last.x && point.y >= first.y && point.y <= last.y;
}

}  // namespace tarn
