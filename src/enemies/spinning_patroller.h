// A spiked wheel that rolls to and fro along a floor, turning at walls and edges.
#pragma once

#include "stage/stage.h"

namespace tarn {

class SpinningPatroller {
 public:
  // The position is the bottom centre of its cell.
  SpinningPatroller(Stage& stage, Vector2 position, bool startsRight);

  bool IsActive = true;
  int KillCount = 0;

  Vector2 Position() const { return position_; }
  Vector2 Velocity() const { return velocity_; }  // px moved by the last update
  Rectangle BoundingRectangle() const;

  void Update(const GameTime& time);
  void Draw(const GameTime& time, SpriteBatch& batch) const;

 private:
  bool IsWayBlocked() const;

  const Stage& stage_;
  Vector2 position_;
  int direction_;  // +1 right, -1 left
  Vector2 velocity_{};
  float facingOffset_;  // px that the eye has slid to the right
  float spinAngle_ = 0;
  float waitTime_ = 0;  // s until it turns round
};

}  // namespace tarn
