// Particle emitters and the effects made of them. Nothing is allocated after construction.
#pragma once

#include <initializer_list>
#include <span>
#include <vector>

#include "kit/core/random.h"
#include "kit/particles/emitter_def.h"

namespace kit {

struct ParticleRecord {
  Vector2 Position{};
  Vector2 Velocity{};
  Vector3 Colour{};
  float Opacity = 0;
  float Scale = 0;
  float Rotation = 0;
  float TimeLived = 0;
  Rectangle Bounds;
  bool Active = false;
  bool Resting = false;  // for the owner's collision pass; cleared on release
};

class Emitter {
 public:
  explicit Emitter(EmitterDef def);

  const EmitterDef& Def() const { return def_; }
  int ActiveCount() const { return activeCount_; }

  // Every slot, live or not.
  std::span<ParticleRecord> Particles() { return particles_; }
  std::span<const ParticleRecord> Particles() const { return particles_; }

  // Turns the emitter's gravity modifiers.
  void SetGravityDirection(Vector2 direction);

  void Trigger(Vector2 point);
  void Update(float seconds);
  void Reset();

 private:
  ParticleRecord Release(Vector2 point);
  float Draw(Range range);

  EmitterDef def_;
  std::vector<ParticleRecord> particles_;
  int activeCount_ = 0;
  float cooldownLeft_ = 0;
  Random random_;
};

class ParticleEffect {
 public:
  ParticleEffect() = default;
  ParticleEffect(std::initializer_list<EmitterDef> emitters);

  std::vector<Emitter> Emitters;

  int ActiveCount() const;
  void Trigger(Vector2 point);
  void Update(float seconds);
  void Reset();  // removes every live particle
};

}  // namespace kit
