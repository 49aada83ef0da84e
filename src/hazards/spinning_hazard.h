// Saws on a hub: one that stays where it is, and one that shuttles up and down its column.
#pragma once

#include "hazards/blade.h"
#include "stage/stage.h"

namespace tarn {

class SpinningHazard : public Blade {
 public:
  explicit SpinningHazard(Vector2 axis) : Blade(axis, SmallBlade) {}

  void Update(const GameTime& time);
  void Draw(const GameTime& time, SpriteBatch& batch) const;
};

class RollingHazard : public SpinningHazard {
 public:
  RollingHazard(const Stage& stage, Vector2 centre, bool startsDown)
      : SpinningHazard(centre), Direction(startsDown ? 1 : -1), stage_(&stage) {}

  int Direction;       // +1 down, -1 up
  Vector2 Velocity{};  // px per update, of the last move

  void Update(const GameTime& time);

 private:
  const Stage* stage_;
};

}  // namespace tarn
