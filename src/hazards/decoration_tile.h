// A fitting on a wall panel. It does nothing.
#pragma once

#include "kit/graphics/sprite_batch.h"
#include "shell/prelude.h"

namespace tarn {

class DecorationTile {
 public:
  // The kind is an index into FixtureArt::Fittings; any other shows the bare panel.
  DecorationTile(Vector2 topLeft, int kind, SpriteEffects orientation);

  Vector2 Position() const { return position_; }

  void DrawBase(SpriteBatch& batch) const;
  void DrawOverlay(SpriteBatch& batch) const;

 private:
  Vector2 position_;
  Rectangle baseSource_;
  Rectangle overlaySource_;
  SpriteEffects orientation_;
};

}  // namespace tarn
