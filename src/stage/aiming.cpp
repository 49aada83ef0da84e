/*
 * Finds the point of the player to look at, and turns an angle toward a target by a limited step.
 */
#include "stage/aiming.h"

namespace tarn {

float NormalizeAngle(float angle) {
  while (angle < -Pi) angle += TwoPi;
  while (angle > Pi) angle -= TwoPi;
  return angle;
}

float TurnAngleToward(Vector2 position, Vector2 target, float angle, float turnSpeed) {
  const float wanted = std::atan2(target.y - position.y, target.x - position.x);
  // The difference is normalized before the clamp: from 3 to -3 it is -6, which becomes about
  // 0.28, so a step of 0.025 goes up to 3.025 and not down.
  return NormalizeAngle(angle + Clamp(NormalizeAngle(wanted - angle), -turnSpeed, turnSpeed));
}

Vector2 MiddleOfBody(const PlayerView& player) {
  return player.Position - Vector2(0, player.BoundingRectangle().Height / 2);
}

Vector2 MiddleOfFrame(const PlayerView& player) {
  return player.Position - Vector2(0, PlayerView::FrameSize / 2);
}

Vector2 MiddleOfChest(const PlayerView& player) {
  return ToDisplay(player.RagdollBody(RagdollPart::UpperTorso).Position());
}

Vector2 WatchedPoint(const PlayerView& player) {
  return player.IsAlive ? MiddleOfBody(player) : MiddleOfChest(player);
}

}  // namespace tarn
