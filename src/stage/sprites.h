// How entities draw their pictures: turned about their centres.
#pragma once

#include <span>
#include <utility>

#include "kit/graphics/sprite_batch.h"
#include "shell/prelude.h"

namespace tarn {

inline void DrawCentred(SpriteBatch& batch, const Texture2D& texture, Rectangle source,
                        Vector2 centre, float rotation = 0) {
  const Vector2 origin(source.Width / 2, source.Height / 2);
  batch.Draw(texture, centre, {.Source = source, .Rotation = rotation, .Origin = origin});
}

// The picture for a kill count or a skin, if there is one.
inline void DrawVariant(SpriteBatch& batch, const Texture2D& texture,
                        std::span<const Rectangle> sources, int index, Vector2 centre,
                        float rotation = 0) {
  if (index < 0 || std::cmp_greater_equal(index, sources.size())) return;
  DrawCentred(batch, texture, sources[index], centre, rotation);
}

}  // namespace tarn
