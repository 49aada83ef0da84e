// The jointed bodies that take the player's place at death. They wait switched off until then.
#pragma once

#include <array>

#include "kit/particles/particle_effect.h"
#include "player/ragdoll_design.h"

namespace tarn {

// The world owns the bodies, and must be cleared before it steps again once the ragdoll is gone.
class Ragdoll {
 public:
  struct Death {
    DeathKind Kind;
    Vector2 Feet;      // px
    Vector2 Velocity;  // simulation units per second
    bool FacesLeft;
    bool IsCrawlerKill;
  };

  Ragdoll(physics::World& world, Vector2 feet);
  Ragdoll(const Ragdoll&) = delete;
  Ragdoll& operator=(const Ragdoll&) = delete;

  DeathKind Kind() const { return design_->Kind; }
  physics::Body& BodyOf(RagdollPart part) const { return *bodies_[static_cast<int>(part)]; }

  void Release(const Death& death);

  // One burst from each wound that has been struck since its last, while its budget lasts.
  void Bleed(ParticleEffect& effect);

  // Slows a torso that is flying upward fast.
  void Brake();

 private:
  struct WoundState {
    bool IsStruck = false;
    int ParticlesSpent = 0;
  };

  physics::Joint& JointOf(RagdollJoint joint) const { return *joints_[static_cast<int>(joint)]; }
  Vector2 PositionFor(const Placement& placement, Vector2 feet) const;

  void BuildPart(physics::World& world, const PartDesign& part, Vector2 feet);
  void BuildJoint(physics::World& world, const JointDesign& joint);

  void PlaceParts(const Death& death);
  void RelinkJoints();
  void MirrorJointLimits();
  void LaunchParts(Vector2 velocity);
  void OpenWounds();

  std::array<physics::Body*, RagdollPartCount> bodies_{};
  std::array<physics::Joint*, RagdollJointCount> joints_{};
  const DeathDesign* design_ = &DesignOf(DeathKind::Whole);
  std::array<WoundState, MostWounds> wounds_{};
};

}  // namespace tarn
