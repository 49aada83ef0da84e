/*
 * Owns the bodies and joints and runs them in a Box2D world held by Solver. CreateBody makes the
 * wrapper first, then the Box2D body that points back to it, then the fixtures through
 * AttachShape. During Step and CastRay, Box2D calls back with fixtures, which OwnerOf turns into
 * the wrappers that callers know. Removed wrappers stay in their vectors, marked as removed, until
 * Clear, so references to them hold until then.
 */
#include "kit/physics/world.h"

#include <algorithm>
#include <stdexcept>

#include "kit/physics/box2d_glue.h"

namespace kit::physics {
namespace {

// Enough to hold a ragdoll's light limbs together.
constexpr int VelocityIterations = 8;
constexpr int PositionIterations = 3;

// Box2D reports contacts by pairs of fixtures, so a body made of several, such as a capsule, may
// get OnCollision more than once for the same other body.
class ContactDispatcher : public b2ContactListener {
 public:
  void BeginContact(b2Contact* contact) override {
    Body& a = OwnerOf(*contact->GetFixtureA());
    Body& b = OwnerOf(*contact->GetFixtureB());
    if (a.OnCollision) a.OnCollision(b);
    if (b.OnCollision) b.OnCollision(a);
  }
};

class RayVisitor : public b2RayCastCallback {
 public:
  explicit RayVisitor(const std::function<float(const RayHit&)>& visit) : visit_(visit) {}

  float ReportFixture(b2Fixture* fixture, const b2Vec2& point, const b2Vec2& normal,
                      float fraction) override {
    return visit_({OwnerOf(*fixture), FromBox2D(point), FromBox2D(normal), fraction});
  }

 private:
  // Only a reference, so the function must outlive the visitor; CastRay uses both within one call.
  const std::function<float(const RayHit&)>& visit_;
};

struct AttachShape {
  b2Body& Target;
  const BodyDef& Def;

  void operator()(const Box& box) const {
    b2PolygonShape shape;
    // SetAsBox takes half extents: a box of size 4 by 2 passes 2 and 1.
    shape.SetAsBox(box.Size.x / 2, box.Size.y / 2);
    Attach(shape);
  }

  void operator()(const Circle& circle) const { AttachCircle(circle.Radius, 0); }

  // Three fixtures on one body. Length 4 and radius 1 give a box 2 wide and 4 high with circles at
  // y -2 and 2, so the whole is 6 long.
  void operator()(const Capsule& capsule) const {
    (*this)(Box{{2 * capsule.Radius, capsule.Length}});
    AttachCircle(capsule.Radius, -capsule.Length / 2);
    AttachCircle(capsule.Radius, capsule.Length / 2);
  }

  void operator()(const Polygon& polygon) const {
    // Checked before the copy, which would otherwise run past the end of the fixed array.
    if (polygon.Points.size() < 3 || polygon.Points.size() > b2_maxPolygonVertices) {
      throw std::invalid_argument("a polygon body needs three to eight points");
    }
    b2Vec2 points[b2_maxPolygonVertices];
    std::ranges::transform(polygon.Points, points, [](Vector2 point) { return ToBox2D(point); });
    b2PolygonShape shape;
    shape.Set(points, static_cast<int>(polygon.Points.size()));
    Attach(shape);
  }

  void AttachCircle(float radius, float y) const {
    b2CircleShape shape;
    shape.m_radius = radius;
    shape.m_p = {0, y};
    Attach(shape);
  }

  void Attach(const b2Shape& shape) const {
    b2FixtureDef fixture;
    fixture.shape = &shape;
    fixture.density = Def.Density;
    fixture.friction = Def.Friction;
    fixture.restitution = Def.Restitution;
    fixture.filter.categoryBits = Def.Category;
    fixture.filter.maskBits = Def.CollidesWith;
    // Box2D clones the shape here, so the callers' local shapes may go out of scope afterwards.
    Target.CreateFixture(&fixture);
  }
};

}  // namespace

struct World::Solver {
  explicit Solver(Vector2 gravity) : Box2D(ToBox2D(gravity)) {
    Box2D.SetContactListener(&Contacts);
  }

  // Declared before the world, so it is destroyed after it: the world holds a bare pointer to this
  // listener.
  ContactDispatcher Contacts;
  b2World Box2D;
};

World::World(Vector2 gravity) : gravity_(gravity), solver_(std::make_unique<Solver>(gravity)) {}
// Defined here, where Solver is complete, as unique_ptr needs to delete it.
World::~World() = default;

Body& World::CreateBody(const BodyDef& def) {
  Body& body = *bodies_.emplace_back(new Body(nullptr, def.Tag));
  b2BodyDef definition;
  definition.type = ToBox2D(def.Type);
  definition.position = ToBox2D(def.Position);
  definition.linearDamping = def.LinearDamping;
  definition.angularDamping = def.AngularDamping;
  definition.enabled = def.IsEnabled;
  // The wrapper has its own heap allocation, so this address stays valid when the vector grows.
  definition.userData.pointer = reinterpret_cast<std::uintptr_t>(&body);
  body.body_ = solver_->Box2D.CreateBody(&definition);
  std::visit(AttachShape{*body.body_, def}, def.Shape);
  return body;
}

Joint& World::CreateJoint(const JointDef& def) { return *joints_.emplace_back(new Joint(def)); }

void World::Remove(Body& body) {
  if (body.body_ == nullptr) return;
  // Joints go first: DestroyBody would free their Box2D joints itself and leave each wrapper's
  // joint_ dangling.
  for (const auto& joint : joints_) {
    if (joint->def_.A == &body || joint->def_.B == &body) Remove(*joint);
  }
  solver_->Box2D.DestroyBody(body.body_);
  body.body_ = nullptr;
}

void World::Remove(Joint& joint) {
  // Must come before the mark, since SetEnabled does nothing on a removed joint.
  joint.SetEnabled(false);
  joint.isRemoved_ = true;
}

// A new solver, so that what comes next runs the same whatever came before.
void World::Clear() {
  solver_ = std::make_unique<Solver>(gravity_);
  joints_.clear();
  bodies_.clear();
}

void World::Step(float seconds) {
  solver_->Box2D.Step(seconds, VelocityIterations, PositionIterations);
}

void World::CastRay(Vector2 from, Vector2 to,
                    const std::function<float(const RayHit&)>& visit) const {
  if (glm::dot(to - from, to - from) <= 0) return;  // Box2D aborts on a ray without length
  RayVisitor visitor(visit);
  solver_->Box2D.RayCast(&visitor, ToBox2D(from), ToBox2D(to));
}

void World::Explode(Vector2 centre, float radius, float strength, Categories categories) {
  for (const auto& body : bodies_) {
    // The null test comes first, because removed bodies are still in the list and the other calls
    // use body_.
    if (body->body_ == nullptr || !body->IsEnabled() || (body->Category() & categories) == 0) {
      continue;
    }
    const Vector2 away = body->Position() - centre;
    const float distance = glm::length(away);
    // A body exactly at the centre has no direction to be pushed in, and dividing by its distance
    // would be dividing by zero. With radius 4 and strength 10, a body at distance 1 gets 10 * (1
    // - 1/4) = 7.5.
    if (distance > 0 && distance < radius) {
      body->ApplyLinearImpulse(away / distance * strength * (1 - distance / radius));
    }
  }
}

int World::BodyCount() const { return solver_->Box2D.GetBodyCount(); }

// Counted from the wrappers, because a joint that is switched off does not exist in Box2D.
int World::JointCount() const {
  return static_cast<int>(
      std::ranges::count_if(joints_, [](const auto& joint) { return !joint->isRemoved_; }));
}

}  // namespace kit::physics
