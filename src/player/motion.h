// How a figure runs, jumps and falls, whatever it is that stops it.
#pragma once

#include "stage/figure.h"

namespace tarn {

// One update is Accelerate, Move, the owner's collision pass, StopWhereBlocked and EndUpdate.
class Motion {
 public:
  static constexpr float NormalGravity = 2500;  // px/s^2
  static constexpr float TopSpeed = 520;        // px/s

  explicit Motion(Figure& figure) : figure_(figure) {}

  float Movement = 0;      // this update's steering, -1 to 1
  bool IsJumping = false;  // a jump is asked for, or under way
  float JumpTime = 0;      // s since the jump started; 0 while there is none
  float Gravity = NormalGravity;
  TimeSpan AirTime{};
  int PreviousBottom = 0;  // of the hit box, after the last collision pass

  // Returns whether a jump has just started.
  bool Accelerate(const GameTime& time);
  void Move(const GameTime& time);
  void StopWhereBlocked();
  void CountAirTime(const GameTime& time);
  void EndUpdate(bool keepJumpRequest = false);

  // What a collision pass asks about an obstacle that the hit box overlaps.
  bool WasAbove(const Rectangle& obstacle) const { return PreviousBottom <= obstacle.Top(); }
  bool IsDroppingOnto(const Rectangle& obstacle) const;
  bool IsVerticalContact(Vector2 depth) const;

 private:
  bool JumpGoesOn() const;
  bool ComputeJumpVelocity(float seconds);

  Figure& figure_;
  Vector2 movedFrom_{};
  bool wasJumping_ = false;
};

}  // namespace tarn
