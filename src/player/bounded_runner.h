// A figure that moves like the player, on a single bar, and is steered by its owner.
#pragma once

#include "kit/particles/particle_effect.h"
#include "player/clip_chooser.h"

namespace tarn {

class BoundedRunner : public Figure {
 public:
  // The bar is only a floor: the runner falls off its ends. Needs the shared art to be loaded.
  BoundedRunner(Rectangle bounds, Vector2 position);

  const ActorAnimator& Animator() const { return clips_.Animator(); }

  // Both count for the next update only. The steering runs from -1 (left) to 1.
  void Steer(float movement) { motion_.Movement = movement; }
  void Jump() { motion_.IsJumping = true; }

  // Stands the runner there, idle and facing right, and ends any jump.
  void Respawn(Vector2 position);

  // The entrance gives way to idling when it ends; the celebration stays until the next respawn.
  void PlayEntrance();
  void Celebrate();
  bool IsCelebrating() const { return isCelebrating_; }

  void Update(const GameTime& time);
  void Draw(const GameTime& time, SpriteBatch& batch, Color tint) {
    clips_.Draw(time, batch, tint);
  }

  // The dust behind a runner near top speed.
  void UpdateParticles(const GameTime& time) { trail_.Update(time.ElapsedSeconds()); }
  void DrawParticles(SpriteBatch& batch) const;

 private:
  void IntegrateMotion(const GameTime& time);
  void ResolveCollisions();
  void LeaveTrail();
  void ChooseClip(const GameTime& time);

  Rectangle bounds_;
  Motion motion_{*this};
  ClipChooser clips_{*this, motion_, ClipChooser::RunOff::FullRunOnly};
  ParticleEffect trail_;
  bool isSpawning_ = false;
  bool isCelebrating_ = false;
};

}  // namespace tarn
