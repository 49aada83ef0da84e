// Conversions between the kit's physics types and Box2D's. Not for use outside this folder.
#pragma once

#include <box2d/box2d.h>

#include "kit/physics/world.h"

namespace kit::physics {

inline b2Vec2 ToBox2D(Vector2 vector) { return {vector.x, vector.y}; }
inline Vector2 FromBox2D(b2Vec2 vector) { return {vector.x, vector.y}; }

inline b2BodyType ToBox2D(BodyType type) {
  if (type == BodyType::Static) return b2_staticBody;
  return type == BodyType::Kinematic ? b2_kinematicBody : b2_dynamicBody;
}

inline Body& OwnerOf(b2Fixture& fixture) {
  // NOLINTNEXTLINE(performance-no-int-to-ptr): Box2D keeps user data as an integer.
  return *reinterpret_cast<Body*>(fixture.GetBody()->GetUserData().pointer);
}

}  // namespace kit::physics
