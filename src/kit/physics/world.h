// Rigid bodies, revolute joints and rays, in simulation units with y growing downward.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <variant>
#include <vector>

#include "kit/core/vector.h"

class b2Body;
class b2RevoluteJoint;

namespace kit::physics {

// 100 px make one unit, which keeps a figure's limbs at sizes that the solver handles well.
inline constexpr float DisplayToSimulation = 0.01f;
inline constexpr float SimulationToDisplay = 100.0f;

template <typename T>
constexpr T ToSimulation(T pixels) {
  return pixels * DisplayToSimulation;
}
template <typename T>
constexpr T ToDisplay(T units) {
  return units * SimulationToDisplay;
}

using Categories = std::uint16_t;  // a set of bits
inline constexpr Categories AllCategories = 0xFFFF;

// Shapes are centred on their body.
struct Box {
  Vector2 Size{};
};
struct Circle {
  float Radius = 0;
};
struct Capsule {  // along the y axis: a box with a circle centred on each end
  float Length = 0;
  float Radius = 0;
};
struct Polygon {  // the convex hull of three to eight points
  std::vector<Vector2> Points;
};

enum class BodyType { Static, Kinematic, Dynamic };

struct BodyDef {
  std::variant<Box, Circle, Capsule, Polygon> Shape;
  BodyType Type = BodyType::Static;
  Vector2 Position{};
  float Density = 1;
  float Friction = 0.2f;
  float Restitution = 0;
  float LinearDamping = 0;
  float AngularDamping = 0;
  Categories Category = 1;
  Categories CollidesWith = AllCategories;
  bool IsEnabled = true;
  int Tag = 0;  // the game's own mark
};

class World;

// Owned by its world and valid until World::Clear. Once removed, it may only be removed again.
class Body {
 public:
  Body(const Body&) = delete;
  Body& operator=(const Body&) = delete;

  // Runs inside the step when a contact begins. It may change velocities and nothing else.
  std::function<void(Body& other)> OnCollision;

  int Tag() const { return tag_; }

  Vector2 Position() const;
  float Rotation() const;
  // Moving a body wakes whatever sleeps on it or in its way.
  void SetPosition(Vector2 position);

  Vector2 LinearVelocity() const;
  void SetLinearVelocity(Vector2 velocity);
  void ApplyLinearImpulse(Vector2 impulse);  // at the centre of mass
  void SetLinearDamping(float damping);

  // A body that is switched off is not simulated, touches nothing and stops no ray.
  bool IsEnabled() const;
  void SetEnabled(bool enabled);

  Categories Category() const;
  void SetCategory(Categories category);

 private:
  friend class World;
  friend class Joint;
  Body(b2Body* body, int tag) : body_(body), tag_(tag) {}
  void WakeNeighbours();

  b2Body* body_;
  int tag_;
};

// Of B's rotation minus A's, measured from where they stood when the joint was made.
struct AngleLimits {
  float Lower = 0;
  float Upper = 0;
};

struct JointDef {
  Body* A = nullptr;
  Body* B = nullptr;
  Vector2 AnchorA{};  // in A's own coordinates
  Vector2 AnchorB{};  // in B's own coordinates
  std::optional<AngleLimits> Limits;
  bool IsEnabled = true;
};

// A revolute joint, owned by its world and valid until World::Clear.
class Joint {
 public:
  Joint(const Joint&) = delete;
  Joint& operator=(const Joint&) = delete;

  bool IsEnabled() const { return joint_ != nullptr; }
  void SetEnabled(bool enabled);

  std::optional<AngleLimits> Limits() const { return def_.Limits; }
  void SetLimits(AngleLimits limits);

 private:
  friend class World;
  explicit Joint(const JointDef& def);

  JointDef def_;
  float referenceAngle_;
  b2RevoluteJoint* joint_ = nullptr;
  bool isRemoved_ = false;
};

struct RayHit {
  const Body& Struck;
  Vector2 Point;
  Vector2 Normal;
  float Fraction;  // of the way along the ray
};

class World {
 public:
  explicit World(Vector2 gravity);
  ~World();

  Body& CreateBody(const BodyDef& def);
  Joint& CreateJoint(const JointDef& def);

  // A body takes its joints with it. Removing either again does nothing.
  void Remove(Body& body);
  void Remove(Joint& joint);
  void Clear();

  void Step(float seconds);

  // Reports the shapes that the segment enters, in no order and whatever their category. `visit`
  // returns -1 to ignore the hit, its fraction to cut the ray there, 0 to stop, or 1 to go on.
  template <typename Visit>
  void RayCast(Vector2 from, Vector2 to, Visit visit) const {
    CastRay(from, to, std::ref(visit));  // wrapping a reference never allocates
  }

  // Pushes the bodies of those categories away from the centre, with an impulse that falls from
  // `strength` there to nothing at the radius.
  void Explode(Vector2 centre, float radius, float strength, Categories categories);

  // Those switched off count too.
  int BodyCount() const;
  int JointCount() const;

 private:
  struct Solver;
  void CastRay(Vector2 from, Vector2 to, const std::function<float(const RayHit&)>& visit) const;

  Vector2 gravity_;
  std::unique_ptr<Solver> solver_;
  std::vector<std::unique_ptr<Body>> bodies_;
  std::vector<std::unique_ptr<Joint>> joints_;
};

}  // namespace kit::physics
