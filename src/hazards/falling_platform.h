// Slabs that bob in the air until they are stood on, then sink, then drop.
#pragma once

#include <memory>

#include "hazards/rideable.h"
#include "hazards/strip.h"

namespace tarn {

class FallingPlatform : public Rideable {
 public:
  explicit FallingPlatform(Vector2 bottomCentre);

  bool IsTriggered() const { return IsPlayerOn; }
  bool IsFalling() const { return isFalling_; }
  float FallSpeed() const { return fallSpeed_; }  // px/s
  Vector2 DrawPosition() const { return Position + Vector2(0, bobOffset_); }
  Rectangle BoundingRectangle() const override;
  std::optional<float> StepOffSpeed() const override { return fallSpeed_; }

  void Update(const GameTime& time);
  void Draw(const GameTime& time, SpriteBatch& batch);

 protected:
  FallingPlatform(Vector2 bottomCentre, Rectangle frame, float slowPhaseTime);
  void StartFalling() { isFalling_ = true; }

 private:
  void Fall(float seconds);

  Rectangle frame_;
  OwnedStrip bobAnimation_;
  OwnedStrip fallingAnimation_;
  AnimationPlayback playback_;
  float slowPhaseTime_;  // s left
  float bobOffset_ = 0;
  float fallSpeed_ = 0;
  bool isFalling_ = false;
};

// Narrower and quicker to give way. It catches the ragdoll, whose touch sets it falling too.
class PhysicsFallingPlatform : public FallingPlatform {
 public:
  PhysicsFallingPlatform(Stage& stage, Vector2 bottomCentre);

  void Update(const GameTime& time);
  void RemoveFromWorld();

 private:
  physics::World* world_;
  physics::Body* body_;

  // Shared with the body's handler, as the slab moves about in its list and the body outlives it.
  std::shared_ptr<bool> wasTouched_ = std::make_shared<bool>(false);
};

}  // namespace tarn
