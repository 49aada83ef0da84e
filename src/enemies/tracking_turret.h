// A harmless turret that keeps its barrel on the player, and afterwards on the ragdoll.
#pragma once

#include "stage/stage.h"

namespace tarn {

class TrackingTurret {
 public:
  // The position is the centre of its cell. The skin, 0 to 2, picks the base.
  TrackingTurret(Stage& stage, Vector2 position, int skin);

  Vector2 Position() const { return position_; }
  float BarrelAngle() const { return barrelAngle_; }

  void Update(const GameTime& time);
  void Draw(const GameTime& time, SpriteBatch& batch) const;

 private:
  const Stage& stage_;
  Vector2 position_;
  int skin_;
  float barrelAngle_ = HalfPi;
};

}  // namespace tarn
