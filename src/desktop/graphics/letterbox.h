// Where a picture lies in a window of another shape: as large as fits, and centred.
#pragma once

#include <algorithm>

#include "desktop/prelude.h"
#include "kit/core/rectangle.h"

namespace desktop {

inline Rectangle Letterbox(Point pictureSize, Point windowSize) {
  const Vector2 ratio = windowSize.ToVector() / pictureSize.ToVector();
  const Vector2 size = pictureSize.ToVector() * std::min(ratio.x, ratio.y);
  const int width = std::max(1, RoundToInt(size.x));
  const int height = std::max(1, RoundToInt(size.y));
  return {(windowSize.X - width) / 2, (windowSize.Y - height) / 2, width, height};
}

// Takes a place as a share (0..1) of the window, which is the same in points and in pixels. The
// bars map to places outside the picture.
inline Vector2 WindowToPicture(Vector2 share, Point pictureSize, Point windowSize) {
  const Rectangle box = Letterbox(pictureSize, windowSize);
  return (share * windowSize.ToVector() - box.Location().ToVector()) * pictureSize.ToVector() /
         box.Size();
}

}  // namespace desktop
