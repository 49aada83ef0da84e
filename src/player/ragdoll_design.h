// The ragdoll as data: its bodies, its joints, and what each kind of death does with them.
#pragma once

#include <optional>
#include <span>

#include "kit/core/fixed_list.h"
#include "stage/bodies.h"
#include "stage/death_kind.h"

namespace tarn {

enum class RagdollJoint {
  Neck,
  Waist,
  NearShoulder,
  NearElbow,
  NearWrist,
  FarShoulder,
  FarElbow,
  FarWrist,
  NearHip,
  NearKnee,
  NearAnkle,
  FarHip,
  FarKnee,
  FarAnkle,
  // From here on, joints that only a death switches on.
  Chip,
  StumpTorso,
  StumpNearHip,
  StumpFarHip,
  HalfNeck,
  HalfWaist,
  HalfShoulder,
  HalfHip,
};
inline constexpr int RagdollJointCount = static_cast<int>(RagdollJoint::HalfHip) + 1;

// A part goes a step away from one that was placed before it, or from the feet.
struct Placement {
  RagdollPart Part;
  std::optional<RagdollPart> From;
  Vector2 Step;  // px
};

struct PartDesign {
  Placement Standing;
  float Length;  // px between the centres of the two round ends; 0 for a ball
  float Radius;  // px
  float Density;
  float Restitution = 0.25f;
};

struct JointDesign {
  RagdollJoint Joint;
  RagdollPart A;
  float AnchorA;  // px down A's own axis
  RagdollPart B;
  float AnchorB;
  std::optional<physics::AngleLimits> Limits;  // facing right
};

// How a part's starting velocity follows from the killer's.
struct PartLaunch {
  RagdollPart Part;
  float TimesX = 1;
  float DivisorX = 1;
  float UpwardDivisor = 1;
  float DownwardDivisor = 1;
};

// A wound that spurts whenever one of its parts hits something.
struct Wound {
  FixedList<RagdollPart, 4> StruckParts;
  RagdollPart Part;
  float Offset;  // px down the part's own axis
  int Budget;    // particles per death
};
inline constexpr int MostWounds = 4;

struct DeathDesign {
  DeathKind Kind;
  bool IsHeadless = false;
  FixedList<RagdollPart, 3> ExtraParts;
  FixedList<RagdollJoint, 5> CutJoints;
  FixedList<RagdollJoint, 4> AddedJoints;
  FixedList<Placement, 4> Moved;           // in place of these parts' standing pose
  FixedList<Placement, 1> MovedByCrawler;  // the same, when the killer struck low down
  FixedList<PartLaunch, 3> Launches;
  FixedList<Wound, MostWounds> Wounds;
};

// Every part comes after the one that it is placed from.
std::span<const PartDesign> PartDesigns();
std::span<const JointDesign> JointDesigns();
const DeathDesign& DesignOf(DeathKind kind);

constexpr bool IsOfWholeFigure(RagdollPart part) { return part <= RagdollPart::FarFoot; }
constexpr bool IsOfWholeFigure(RagdollJoint joint) { return joint <= RagdollJoint::FarAnkle; }

}  // namespace tarn
