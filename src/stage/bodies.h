// How the bodies of a level tell each other apart: collision categories and tags.
#pragma once

#include <optional>

#include "kit/physics/world.h"
#include "shell/prelude.h"

namespace tarn {

using physics::ToDisplay;
using physics::ToSimulation;

namespace CollisionCategory {
inline constexpr physics::Categories None = 0;
inline constexpr physics::Categories ChainAnchor = 1;
inline constexpr physics::Categories ChainLink = 2;
inline constexpr physics::Categories PlayerProxy = 4;
inline constexpr physics::Categories LevelSolid = 8;
inline constexpr physics::Categories RagdollPart = 16;
inline constexpr physics::Categories Released = 512;  // a ledge that the ragdoll falls through
}  // namespace CollisionCategory

// Near parts are drawn in front of the torso and Far ones behind it; Half parts make the second
// half of a figure split lengthwise.
enum class RagdollPart {
  Head,
  UpperTorso,
  LowerTorso,
  NearUpperArm,
  NearForearm,
  NearHand,
  FarUpperArm,
  FarForearm,
  FarHand,
  NearThigh,
  NearShin,
  NearFoot,
  FarThigh,
  FarShin,
  FarFoot,
  HalfUpperTorso,
  HalfLowerTorso,
  HalfHead,
  Chip,
  Stump,
};
inline constexpr int RagdollPartCount = static_cast<int>(RagdollPart::Stump) + 1;

constexpr int RagdollPartTag(RagdollPart part) { return static_cast<int>(part) + 1; }
inline constexpr int ProxyBodyTag = RagdollPartCount + 1;

inline std::optional<RagdollPart> RagdollPartOf(const physics::Body& body) {
  if (body.Tag() < 1 || body.Tag() > RagdollPartCount) return std::nullopt;
  return static_cast<RagdollPart>(body.Tag() - 1);
}

}  // namespace tarn
