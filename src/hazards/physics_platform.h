// A lift: a bar that travels up and down its column, with a body for the ragdoll to land on.
#pragma once

#include "hazards/rideable.h"

namespace tarn {

class PhysicsPlatform : public Rideable {
 public:
  PhysicsPlatform(Stage& stage, Vector2 centre, bool startsUp, bool moving);

  int PreviousDirection = 0;  // at the start of the last update

  bool IsMoving() const { return isMoving_; }
  Rectangle BoundingRectangle() const override;
  std::optional<float> StepOffSpeed() const override;

  void Update(const GameTime& time);
  void Draw(const GameTime& time, SpriteBatch& batch) const;

 private:
  const Stage* stage_;
  physics::Body* body_;
  bool isMoving_;
};

}  // namespace tarn
