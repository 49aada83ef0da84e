/*
 * Runs particles in a pool per emitter, sized once from the budget. Trigger fills free slots
 * through Release, and Update ages, moves and modifies the live ones and frees those whose time is
 * up. The active count must always equal the number of slots marked Active, because Trigger relies
 * on it to find enough free slots and Update to skip idle emitters. ParticleEffect passes its
 * calls on to each of its emitters.
 */
#include "kit/particles/particle_effect.h"

#include <algorithm>
#include <utility>

namespace kit {
namespace {

template <typename Curve>
float ValueAt(const Curve& curve, float age) {
  // With Initial 0, Median 1 at age 0.2 and Final 0, age 0.1 gives 0.5 on the way up and age 0.6
  // gives 0.5 on the way down. A MedianAge of 0 never reaches the first division.
  if (age < curve.MedianAge) return Lerp(curve.Initial, curve.Median, age / curve.MedianAge);
  return Lerp(curve.Median, curve.Final, (age - curve.MedianAge) / (1 - curve.MedianAge));
}

// Lines and curves set a value from the age alone, replacing what was drawn at release or set by
// an earlier modifier. Gravity, damping and rotation add to the current value in step with the
// elapsed seconds.
struct ApplyModifier {
  ParticleRecord& Particle;
  float Age;
  float Seconds;

  void operator()(const OpacityLine& m) const { Particle.Opacity = Lerp(m.Initial, m.Final, Age); }
  void operator()(const ScaleLine& m) const { Particle.Scale = Lerp(m.Initial, m.Final, Age); }
  void operator()(const ColourLine& m) const {
    Particle.Colour = m.Initial + (m.Final - m.Initial) * Age;
  }
  void operator()(const OpacityCurve& m) const { Particle.Opacity = ValueAt(m, Age); }
  void operator()(const ScaleCurve& m) const { Particle.Scale = ValueAt(m, Age); }
  void operator()(const Gravity& m) const {
    Particle.Velocity += m.Direction * m.Strength * Seconds;
  }
  void operator()(const Damping& m) const {
    // A speed of 100 with coefficient 0.5 loses 5 in 0.1 s.
    Particle.Velocity.x -= Particle.Velocity.x * m.Coefficient * Seconds;
  }
  void operator()(const RotationRate& m) const {
    Particle.Rotation += m.RadiansPerSecond * Seconds;
  }
};

Rectangle BoundsAt(Vector2 position, ParticleBounds form) {
  const Point point = Truncate(position);
  switch (form) {
    case ParticleBounds::Wide: return {point.X - 10, point.Y - 8, 20, 12};
    case ParticleBounds::Narrow: return {point.X - 8, point.Y - 12, 16, 12};
    case ParticleBounds::None: break;
  }
  return {};
}

}  // namespace

// The pool reads its size from def_, not from the moved parameter, so def_ must stay declared
// before particles_.
Emitter::Emitter(EmitterDef def) : def_(std::move(def)), particles_(def_.Budget) {}

void Emitter::SetGravityDirection(Vector2 direction) {
  for (Modifier& modifier : def_.Modifiers) {
    if (auto* gravity = std::get_if<Gravity>(&modifier)) gravity->Direction = direction;
  }
}

void Emitter::Trigger(Vector2 point) {
  // A trigger during the cooldown is dropped, not postponed.
  if (cooldownLeft_ > 0) return;
  cooldownLeft_ = def_.Cooldown;

  // With a budget of 100, 95 live particles and a quantity of 10, only 5 are released. This cap
  // also ends the loop below before it can run past the last slot.
  const int wanted = std::min(activeCount_ + def_.ReleaseQuantity, def_.Budget);
  for (auto slot = particles_.begin(); activeCount_ < wanted; ++slot) {
    if (slot->Active) continue;
    *slot = Release(point);
    ++activeCount_;
  }
}

void Emitter::Update(float seconds) {
  // Comes before the early return, so that an emitter without particles still gets ready for its
  // next trigger.
  cooldownLeft_ = std::max(cooldownLeft_ - seconds, 0.0f);
  if (activeCount_ == 0) return;

  for (ParticleRecord& particle : particles_) {
    if (!particle.Active) continue;
    particle.TimeLived += seconds;
    if (particle.TimeLived >= def_.Lifetime) {
      particle.Active = false;
      --activeCount_;
      continue;
    }
    particle.Position += particle.Velocity * seconds;
    particle.Bounds = BoundsAt(particle.Position, def_.Bounds);
    // A quotient too small to be a normal float is slow to compute, and as good as zero.
    const float age = def_.Lifetime == Immortal ? 0 : particle.TimeLived / def_.Lifetime;
    // These run after the move, so a changed velocity first shows in the next update's position.
    for (const Modifier& modifier : def_.Modifiers) {
      std::visit(ApplyModifier{particle, age, seconds}, modifier);
    }
  }
}

void Emitter::Reset() {
  // Clearing the flag is enough, as Release later replaces the whole record.
  for (ParticleRecord& particle : particles_) particle.Active = false;
  activeCount_ = 0;
  cooldownLeft_ = 0;
}

ParticleRecord Emitter::Release(Vector2 point) {
  Vector2 heading = Direction(Draw({0, TwoPi}));
  if (const auto& circle = def_.Circle) {
    point += heading * (circle->Ring ? circle->Radius : Draw({0, circle->Radius}));
    // Otherwise the heading that placed the particle is also its flight direction, straight out
    // from the centre.
    if (!circle->Radiate) heading = Direction(Draw({0, TwoPi}));
  }
  // TimeLived and Resting are not named and so fall back to their defaults, which makes a reused
  // slot start at age 0.
  return {.Position = point,
          .Velocity = heading * Draw(def_.Speed),
          .Colour = {Draw(def_.Red), Draw(def_.Green), Draw(def_.Blue)},
          .Opacity = Draw(def_.Opacity),
          .Scale = Draw(def_.Scale),
          .Rotation = Draw(def_.Rotation),
          .Bounds = BoundsAt(point, def_.Bounds),
          .Active = true};
}

float Emitter::Draw(Range range) { return Lerp(range.First, range.Second, random_.NextFloat()); }

ParticleEffect::ParticleEffect(std::initializer_list<EmitterDef> emitters)
    : Emitters(emitters.begin(), emitters.end()) {}

int ParticleEffect::ActiveCount() const {
  int count = 0;
  for (const Emitter& emitter : Emitters) count += emitter.ActiveCount();
  return count;
}

void ParticleEffect::Trigger(Vector2 point) {
  for (Emitter& emitter : Emitters) emitter.Trigger(point);
}

void ParticleEffect::Update(float seconds) {
  for (Emitter& emitter : Emitters) emitter.Update(seconds);
}

void ParticleEffect::Reset() {
  for (Emitter& emitter : Emitters) emitter.Reset();
}

}  // namespace kit
