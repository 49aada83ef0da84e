/*
 * Moves a runner under its owner's steering, keeps it on top of one bar, and leaves dust and picks
 * clips as it runs. Update first moves and collides, so that the trail and the clips see the
 * corrected position and IsOnGround. An entrance or a celebration holds back the trail and the
 * choice of clip, but not the motion.
 */
#include "player/bounded_runner.h"

#include "kit/particles/particle_renderer.h"
#include "player/dust.h"
#include "shell/geometry/rectangle_math.h"

namespace tarn {
namespace {

constexpr float TrailSpeed = 450;       // px/s
constexpr Vector2 TrailOffset{-15, 0};  // px from the feet

}  // namespace

BoundedRunner::BoundedRunner(Rectangle bounds, Vector2 position)
    : bounds_(bounds), trail_(CreateRisingDust()) {
  Respawn(position);
}

void BoundedRunner::Respawn(Vector2 position) {
  Position = position;
  Velocity = {};
  motion_.JumpTime = 0;
  motion_.AirTime = {};
  clips_.Reset();
  isSpawning_ = isCelebrating_ = false;
}

void BoundedRunner::PlayEntrance() {
  isSpawning_ = true;
  clips_.PlaySpawn();
}

void BoundedRunner::Celebrate() {
  // Only the sideways speed is cleared, so a jump or fall in progress goes on.
  Velocity.x = 0;
  isCelebrating_ = true;
  clips_.PlayCelebration();
}

void BoundedRunner::Update(const GameTime& time) {
  IntegrateMotion(time);
  if (!isSpawning_ && !isCelebrating_) {
    LeaveTrail();
    ChooseClip(time);
  } else if (!isCelebrating_ && clips_.HasSpawnEnded()) {
    isSpawning_ = false;
    clips_.EndSpawn();
  }
  clips_.FallIfUnsupported();
  motion_.EndUpdate();
}

void BoundedRunner::DrawParticles(SpriteBatch& batch) const { kit::DrawParticles(batch, trail_); }

void BoundedRunner::IntegrateMotion(const GameTime& time) {
  if (motion_.Accelerate(time)) clips_.StartJump();
  motion_.Move(time);
  ResolveCollisions();
  motion_.StopWhereBlocked();
}

void BoundedRunner::ResolveCollisions() {
  const Vector2 depth = RectangleMath::OverlapDepth(BoundingRectangle(), bounds_);
  // Overlap alone is not a landing: the runner must also have been above the bar, or it passes
  // through.
  IsOnGround = depth != Vector2{} && motion_.WasAbove(bounds_) &&
               (motion_.IsVerticalContact(depth) || motion_.IsDroppingOnto(bounds_));
  if (IsOnGround) Position.y += depth.y;
  motion_.PreviousBottom = BoundingRectangle().Bottom();
}

void BoundedRunner::LeaveTrail() {
  if (IsOnGround && std::abs(Velocity.x) >= TrailSpeed) trail_.Trigger(Position + TrailOffset);
}

void BoundedRunner::ChooseClip(const GameTime& time) {
  clips_.Fidget(time);
  clips_.PaceRun();
  motion_.CountAirTime(time);
  // One bar has no slopes or platforms, so the footing is empty.
  clips_.Choose({});
}

}  // namespace tarn
