#include "player/motion.h"

namespace tarn {
namespace {

constexpr float RunAcceleration = 6600;  // px/s^2 at full steering
constexpr float Drag = 0.85f;            // share of the speed kept per update, also in the air
constexpr float FastestRise = 4800;      // px/s
constexpr float FastestFall = 1000;      // px/s

constexpr float JumpScale = 5600;          // px/s
constexpr float JumpDuration = 0.38f;      // s
constexpr float JumpExponent = 0.14f;      // small, so that most of the rise comes at once
constexpr TimeSpan LateJumpWindow = 60ms;  // after running off an edge

constexpr float DroppingSpeed = 75;  // px/s, above which even a corner is landed on
constexpr float CornerGrace = 4;     // px by which a jump prefers slipping past a corner

}  // namespace

bool Motion::Accelerate(const GameTime& time) {
  const float seconds = time.ElapsedSeconds();
  Vector2& velocity = figure_.Velocity;
  velocity.x += Movement * RunAcceleration * seconds;
  velocity.x = Clamp(velocity.x * Drag, -TopSpeed, TopSpeed);
  velocity.y = Clamp(velocity.y + Gravity * seconds, -FastestRise, FastestFall);
  return ComputeJumpVelocity(seconds);
}

void Motion::Move(const GameTime& time) {
  movedFrom_ = figure_.Position;
  const Vector2 exact = figure_.Position + figure_.Velocity * time.ElapsedSeconds();
  figure_.Position = {Round(exact.x), Round(exact.y)};
}

// This also ends a run that has become too slow to reach the next whole pixel.
void Motion::StopWhereBlocked() {
  if (figure_.Position.x == movedFrom_.x) figure_.Velocity.x = 0;
  if (figure_.Position.y == movedFrom_.y) {
    figure_.Velocity.y = 0;
    JumpTime = 0;
  }
}

void Motion::CountAirTime(const GameTime& time) {
  AirTime = figure_.IsOnGround ? TimeSpan{} : AirTime + time.Elapsed;
}

void Motion::EndUpdate(bool keepJumpRequest) {
  Movement = 0;
  if (JumpTime == 0 && !keepJumpRequest) IsJumping = false;
}

bool Motion::IsDroppingOnto(const Rectangle& obstacle) const {
  return figure_.Velocity.y > DroppingSpeed && WasAbove(obstacle);
}

bool Motion::IsVerticalContact(Vector2 depth) const {
  return std::abs(depth.y) <= std::abs(depth.x) - (JumpTime > 0 ? CornerGrace : 0);
}

// On the ground the request must be new; just past an edge a held one will do.
bool Motion::JumpGoesOn() const {
  if (JumpTime > 0) return true;
  if (figure_.IsOnGround) return !wasJumping_;
  return AirTime > 0s && AirTime < LateJumpWindow && figure_.Velocity.y > 0;
}

bool Motion::ComputeJumpVelocity(float seconds) {
  const bool jumps = IsJumping && JumpGoesOn();
  const bool starts = jumps && JumpTime == 0;
  JumpTime = jumps ? JumpTime + seconds : 0;
  if (JumpTime > 0 && JumpTime <= JumpDuration) {
    figure_.Velocity.y = -JumpScale * (1 - std::pow(JumpTime / JumpDuration, JumpExponent));
  }
  wasJumping_ = IsJumping;
  return starts;
}

}  // namespace tarn
