// Bars that patrol along a row, and the unseen markers that turn them in open air.
#pragma once

#include <span>

#include "hazards/rideable.h"

namespace tarn {

class FastMovingPlatform;

class MovingPlatform : public Rideable {
 public:
  MovingPlatform(const Stage& stage, Vector2 centre);

  Rectangle BoundingRectangle() const override;

  // Bars of both kinds turn back from the level's fast ones.
  void Update(const GameTime& time, std::span<const FastMovingPlatform> fastPlatforms);
  void Draw(const GameTime& time, SpriteBatch& batch) const;

 protected:
  struct Design {
    float Speed;  // px/s
    int FirstDirection;
    int Drop;  // px by which the collision rectangle lies below the picture
  };
  MovingPlatform(const Stage& stage, Vector2 centre, Design design, bool moving);

 private:
  void Patrol(float seconds);
  Vector2 Step(float seconds) const;

  const Stage* stage_;
  Design design_;
  bool isMoving_;
  float waitTime_ = 0;  // s left to stand at a wall
};

class FastMovingPlatform : public MovingPlatform {
 public:
  FastMovingPlatform(const Stage& stage, Vector2 centre, bool moving = true);
};

class TurnMarker {
 public:
  explicit TurnMarker(Vector2 centre) : Position(centre) {}

  Vector2 Position;

  Rectangle Bounds() const;
};

}  // namespace tarn
