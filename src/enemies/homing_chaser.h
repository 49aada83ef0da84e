// A flying enemy that drifts toward a nearby player, through walls and floors.
#pragma once

#include "shell/geometry/hit_circle.h"
#include "stage/stage.h"

namespace tarn {

class HomingChaser {
 public:
  // The position is the picture's top left, and starts at the bottom centre of its cell.
  HomingChaser(Stage& stage, Vector2 position);

  Vector2 Position() const { return position_; }
  Vector2 Velocity() const { return velocity_; }  // px moved by the last update
  HitCircle ContactCircle() const;

  void Update(const GameTime& time);
  void Draw(const GameTime& time, SpriteBatch& batch) const;

 private:
  const Stage& stage_;
  const Texture2D& texture_;
  Vector2 position_;
  Vector2 centre_;  // as it was before the last move
  Vector2 velocity_{};
  float heading_ = 0;  // from the player to the chaser, which flies against it
  float speed_ = 0;    // px/s
};

}  // namespace tarn
