#include <algorithm>

#include "kit/physics/box2d_glue.h"

namespace kit::physics {

Joint::Joint(const JointDef& def)
    : def_(def), referenceAngle_(def.B->Rotation() - def.A->Rotation()) {
  SetEnabled(def.IsEnabled);
}

// Box2D cannot switch a joint off, so one exists there only while it is on.
void Joint::SetEnabled(bool enabled) {
  if (isRemoved_ || enabled == IsEnabled()) return;
  b2World& world = *def_.A->body_->GetWorld();
  if (!enabled) {
    world.DestroyJoint(joint_);
    joint_ = nullptr;
    return;
  }

  b2RevoluteJointDef def;
  def.bodyA = def_.A->body_;
  def.bodyB = def_.B->body_;
  def.localAnchorA = ToBox2D(def_.AnchorA);
  def.localAnchorB = ToBox2D(def_.AnchorB);
  def.referenceAngle = referenceAngle_;
  joint_ = static_cast<b2RevoluteJoint*>(world.CreateJoint(&def));
  if (def_.Limits) SetLimits(*def_.Limits);
}

void Joint::SetLimits(AngleLimits limits) {
  // Box2D aborts on limits in the wrong order.
  const auto [lower, upper] = std::minmax(limits.Lower, limits.Upper);
  def_.Limits = AngleLimits{lower, upper};
  if (!IsEnabled()) return;
  joint_->SetLimits(lower, upper);
  joint_->EnableLimit(true);
}

}  // namespace kit::physics
