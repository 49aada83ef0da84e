/*
 * Builds the figure's bodies and joints once, switched off, and at death arranges them after the
 * design for that kind of death. Release picks the design first, because placing, relinking,
 * launching and opening wounds all read it. From then on collisions mark wounds as struck, and
 * Bleed turns those marks into bursts of particles until each wound's budget is spent. Design
 * tables hold pixels, while the physics world works in simulation units, so lengths are converted
 * on the way in and wound positions on the way out.
 */
#include "player/ragdoll.h"

#include <algorithm>

namespace tarn {
namespace {

constexpr float PartFriction = 0.45f;

// In simulation units.
constexpr float LeastSidewaysSpeed = 0.5f;  // so that the figure topples and does not just fold
constexpr float BrakedRiseSpeed = 10;
constexpr Vector2 BrakeImpulse{0, 0.0005f};

constexpr float QuarterTurn = 1.5708f;  // from a part's rotation to the direction down its axis

const Placement& PlacementAtDeath(const PartDesign& part, const DeathDesign& design,
                                  bool isCrawlerKill) {
  // A crawler's placement wins over the design's general one, and a part that neither list names
  // keeps its standing place.
  for (const Placement& moved : design.MovedByCrawler) {
    if (isCrawlerKill && moved.Part == part.Standing.Part) return moved;
  }
  for (const Placement& moved : design.Moved) {
    if (moved.Part == part.Standing.Part) return moved;
  }
  return part.Standing;
}

bool IsUsed(RagdollPart part, const DeathDesign& design) {
  if (part == RagdollPart::Head) return !design.IsHeadless;
  return IsOfWholeFigure(part) || std::ranges::count(design.ExtraParts, part) > 0;
}

Vector2 WithSidewaysSpeed(Vector2 velocity, bool facesLeft) {
  if (std::abs(velocity.x) >= LeastSidewaysSpeed) return velocity;
  // The facing decides the direction here, even against a slight drift: {0.2, 3} with the figure
  // facing left becomes {-0.5, 3}.
  return {facesLeft ? -LeastSidewaysSpeed : LeastSidewaysSpeed, velocity.y};
}

Vector2 PointDownAxis(const physics::Body& body, float pixels) {
  // At rotation 0 this points along positive y, which is down on the screen, so 10 pixels gives a
  // point 10 px below the body's centre.
  const Vector2 down = Direction(body.Rotation() + QuarterTurn);
  return ToDisplay(body.Position() + down * ToSimulation(pixels));
}

}  // namespace

Ragdoll::Ragdoll(physics::World& world, Vector2 feet) {
  // All bodies must exist before the joints that refer to them. A part placed relative to another
  // also needs that one built already, so the order of the design table matters.
  for (const PartDesign& part : PartDesigns()) BuildPart(world, part, feet);
  for (const JointDesign& joint : JointDesigns()) BuildJoint(world, joint);
}

void Ragdoll::Release(const Death& death) {
  design_ = &DesignOf(death.Kind);
  PlaceParts(death);
  RelinkJoints();
  if (death.FacesLeft) MirrorJointLimits();
  LaunchParts(WithSidewaysSpeed(death.Velocity, death.FacesLeft));
  OpenWounds();
}

void Ragdoll::Bleed(ParticleEffect& effect) {
  for (std::size_t i = 0; i < design_->Wounds.size(); ++i) {
    const Wound& wound = design_->Wounds[i];
    WoundState& state = wounds_[i];
    // The budget is checked before a burst, so the last one may exceed it: with a budget of 100
    // and bursts of 30, the count runs 30, 60, 90, 120 and then stops. Only particles that really
    // became active are counted.
    if (!state.IsStruck || state.ParticlesSpent >= wound.Budget) continue;
    const int before = effect.ActiveCount();
    effect.Trigger(PointDownAxis(BodyOf(wound.Part), wound.Offset));
    state.ParticlesSpent += effect.ActiveCount() - before;
    state.IsStruck = false;
  }
}

void Ragdoll::Brake() {
  using enum RagdollPart;
  for (const RagdollPart part : {UpperTorso, LowerTorso, HalfUpperTorso, HalfLowerTorso}) {
    physics::Body& body = BodyOf(part);
    if (body.LinearVelocity().y < -BrakedRiseSpeed) body.ApplyLinearImpulse(BrakeImpulse);
  }
}

Vector2 Ragdoll::PositionFor(const Placement& placement, Vector2 feet) const {
  if (!placement.From) return ToSimulation(feet + placement.Step);
  // This reads where the other body is now, so during a release that body must have been moved to
  // its new place first.
  return BodyOf(*placement.From).Position() + ToSimulation(placement.Step);
}

void Ragdoll::BuildPart(physics::World& world, const PartDesign& part, Vector2 feet) {
  physics::BodyDef def{
      .Shape = physics::Capsule{ToSimulation(part.Length), ToSimulation(part.Radius)},
      .Type = physics::BodyType::Dynamic,
      .Position = PositionFor(part.Standing, feet),
      .Density = part.Density,
      .Friction = PartFriction,
      .Restitution = part.Restitution,
      .Category = CollisionCategory::RagdollPart,
      .CollidesWith = CollisionCategory::LevelSolid | CollisionCategory::ChainLink,
      .IsEnabled = false,
      .Tag = RagdollPartTag(part.Standing.Part)};
  // A part without length is round, and gets a circle in place of a capsule with no extent.
  if (part.Length == 0) def.Shape = physics::Circle{ToSimulation(part.Radius)};
  bodies_[static_cast<int>(part.Standing.Part)] = &world.CreateBody(def);
}

void Ragdoll::BuildJoint(physics::World& world, const JointDesign& joint) {
  joints_[static_cast<int>(joint.Joint)] =
      &world.CreateJoint({.A = &BodyOf(joint.A),
                          .B = &BodyOf(joint.B),
                          .AnchorA = {0, ToSimulation(joint.AnchorA)},
                          .AnchorB = {0, ToSimulation(joint.AnchorB)},
                          .Limits = joint.Limits,
                          .IsEnabled = IsOfWholeFigure(joint.Joint)});
}

void Ragdoll::PlaceParts(const Death& death) {
  for (const PartDesign& part : PartDesigns()) {
    const Placement& placement = PlacementAtDeath(part, *design_, death.IsCrawlerKill);
    const bool isUsed = IsUsed(placement.Part, *design_);
    // A missing head is still placed, as the rest of the figure hangs from it.
    if (!isUsed && !IsOfWholeFigure(placement.Part)) continue;
    BodyOf(placement.Part).SetPosition(PositionFor(placement, death.Feet));
    BodyOf(placement.Part).SetEnabled(isUsed);
  }
}

void Ragdoll::RelinkJoints() {
  for (const RagdollJoint joint : design_->CutJoints) JointOf(joint).SetEnabled(false);
  for (const RagdollJoint joint : design_->AddedJoints) JointOf(joint).SetEnabled(true);
}

void Ragdoll::MirrorJointLimits() {
  for (const JointDesign& joint : JointDesigns()) {
    // Mirroring swaps the ends as well as the signs, so limits of -0.2 to 1 become -1 to 0.2 and
    // the lower one stays lower.
    if (joint.Limits) JointOf(joint.Joint).SetLimits({-joint.Limits->Upper, -joint.Limits->Lower});
  }
}

void Ragdoll::LaunchParts(Vector2 velocity) {
  for (const PartLaunch& launch : design_->Launches) {
    const float divisorY = velocity.y > 0 ? launch.DownwardDivisor : launch.UpwardDivisor;
    // With a velocity of {4, -6}, TimesX 3, DivisorX 2 and UpwardDivisor 3, the part starts at {6,
    // -2}.
    BodyOf(launch.Part)
        .SetLinearVelocity({velocity.x * launch.TimesX / launch.DivisorX, velocity.y / divisorY});
  }
}

void Ragdoll::OpenWounds() {
  for (std::size_t i = 0; i < design_->Wounds.size(); ++i) {
    for (const RagdollPart part : design_->Wounds[i].StruckParts) {
      // The handler keeps a reference into wounds_, so the world must not step with these bodies
      // once the ragdoll is gone. Parts of the same wound share one state, and a hit on either of
      // them marks it.
      BodyOf(part).OnCollision = [&state = wounds_[i]](physics::Body&) { state.IsStruck = true; };
    }
  }
}

}  // namespace tarn
