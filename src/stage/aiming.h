// How eyes, barrels and chasers turn to follow the player.
#pragma once

#include "stage/player_view.h"

namespace tarn {

inline constexpr float AimTurnSpeed = 0.025f;  // radians per update

// Into [-pi, pi], both ends included.
float NormalizeAngle(float angle);

// One step from the angle toward the direction in which the target lies, the shorter way round.
float TurnAngleToward(Vector2 position, Vector2 target, float angle, float turnSpeed);

// Half way up the player's bounding rectangle, and half way up the square of its picture.
Vector2 MiddleOfBody(const PlayerView& player);
Vector2 MiddleOfFrame(const PlayerView& player);

// Of the ragdoll.
Vector2 MiddleOfChest(const PlayerView& player);

// Where an onlooker looks: at the living player's middle, and afterwards at the ragdoll's chest.
Vector2 WatchedPoint(const PlayerView& player);

}  // namespace tarn
