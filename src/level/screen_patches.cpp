/*
 * Keeps a grid of 64 px patches, marks those near a point or a ring, and copies only the marked
 * ones from a picture. Marks add up, and no method here takes one back.
 */
#include "level/screen_patches.h"

#include <algorithm>

#include "kit/graphics/sprite_batch.h"

namespace tarn {

void ScreenPatches::MarkAround(Vector2 point, float reach) {
  const auto index = [](float pixel, int count) {
    return FloorToInt(Clamp(pixel / Size, 0, static_cast<float>(count)));
  };
  const Vector2 low = point - reach;
  // The extra patch makes the end exclusive: x = 100 with a reach of 20 gives 80 to 184, which is
  // column 1 alone.
  const Vector2 high = point + reach + float{Size};
  for (int row = index(low.y, Rows); row < index(high.y, Rows); ++row) {
    for (int column = index(low.x, Columns); column < index(high.x, Columns); ++column) {
      marks_[row][column] = true;
    }
  }
}

void ScreenPatches::MarkRing(Vector2 centre, float innerRadius, float outerRadius) {
  const float halfDiagonal = glm::length(Vector2(Size / 2.0f));
  for (int row = 0; row < Rows; ++row) {
    for (int column = 0; column < Columns; ++column) {
      const float distance = glm::distance((Vector2(column, row) + 0.5f) * float{Size}, centre);
      // No corner lies farther from its patch's centre than half a diagonal, about 45 px, so no
      // touched patch is missed, though a few others may be marked.
      if (distance > innerRadius - halfDiagonal && distance < outerRadius + halfDiagonal) {
        marks_[row][column] = true;
      }
    }
  }
}

void ScreenPatches::Draw(SpriteBatch& batch, const Texture2D& picture) const {
  for (int row = 0; row < Rows; ++row) {
    for (int column = 0; column < Columns; ++column) {
      if (!marks_[row][column]) continue;
      const Rectangle patch{column * Size, row * Size, Size, Size};
      batch.DrawStretched(picture, patch, {.Source = patch});
    }
  }
}

}  // namespace tarn
