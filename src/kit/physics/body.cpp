/*
 * Passes a body's reads and changes on to its Box2D body, converting vectors on the way. Moving,
 * switching or recategorising a body may disturb sleepers that rest on it, so those setters call
 * WakeNeighbours before the change. It queries the world around each fixture, and Waker wakes what
 * the query finds.
 */
#include "kit/physics/box2d_glue.h"

namespace kit::physics {
namespace {

class Waker : public b2QueryCallback {
 public:
  explicit Waker(Categories categories) : categories_(categories) {}

  bool ReportFixture(b2Fixture* fixture) override {
    if ((fixture->GetFilterData().categoryBits & categories_) != 0) {
      fixture->GetBody()->SetAwake(true);
    }
    // True keeps the query going; false would end it at the first fixture found.
    return true;
  }

 private:
  Categories categories_;
};

}  // namespace

Vector2 Body::Position() const { return FromBox2D(body_->GetPosition()); }
float Body::Rotation() const { return body_->GetAngle(); }

// Box2D leaves sleepers asleep when a static body moves: a chain would ignore what walks into it,
// and whatever lay on a lift would hang in the air.
void Body::SetPosition(Vector2 position) {
  if (position == Position()) return;
  WakeNeighbours();
  body_->SetTransform(ToBox2D(position), Rotation());
  body_->SetAwake(true);
  // SetTransform has moved the fixtures' bounds, so this second call reaches sleepers at the new
  // place, the first those at the old one.
  WakeNeighbours();
}

Vector2 Body::LinearVelocity() const { return FromBox2D(body_->GetLinearVelocity()); }
void Body::SetLinearVelocity(Vector2 velocity) { body_->SetLinearVelocity(ToBox2D(velocity)); }
void Body::SetLinearDamping(float damping) { body_->SetLinearDamping(damping); }

void Body::ApplyLinearImpulse(Vector2 impulse) {
  body_->ApplyLinearImpulseToCenter(ToBox2D(impulse), true);
}

bool Body::IsEnabled() const { return body_->IsEnabled(); }

void Body::SetEnabled(bool enabled) {
  if (enabled == IsEnabled()) return;
  WakeNeighbours();
  body_->SetEnabled(enabled);
  body_->SetAwake(true);
}

Categories Body::Category() const { return body_->GetFixtureList()->GetFilterData().categoryBits; }

void Body::SetCategory(Categories category) {
  WakeNeighbours();
  for (b2Fixture* fixture = body_->GetFixtureList(); fixture != nullptr;
       fixture = fixture->GetNext()) {
    // SetFilterData replaces the whole filter, so the copy carries the mask over unchanged.
    b2Filter filter = fixture->GetFilterData();
    filter.categoryBits = category;
    fixture->SetFilterData(filter);
  }
}

void Body::WakeNeighbours() {
  // A disabled body has no broad-phase proxies, and GetAABB needs one.
  if (!IsEnabled()) return;
  for (const b2Fixture* fixture = body_->GetFixtureList(); fixture != nullptr;
       fixture = fixture->GetNext()) {
    Waker waker(fixture->GetFilterData().maskBits);
    body_->GetWorld()->QueryAABB(&waker, fixture->GetAABB(0));
  }
}

}  // namespace kit::physics
