// The item that the player must take, every one of them, to clear a level.
#pragma once

#include "hazards/strip.h"
#include "shell/geometry/hit_circle.h"

namespace tarn {

class Collectible {
 public:
  explicit Collectible(Vector2 bottomCentre);

  static SpriteAnimation CreateAnimation();
  static float Radius();  // px

  Vector2 Position() const { return position_; }
  HitCircle GetHitCircle() const;  // centred on the picture

  void Draw(const GameTime& time, SpriteBatch& batch);

 private:
  Vector2 position_;
  OwnedStrip animation_;
  AnimationPlayback playback_;
};

}  // namespace tarn
