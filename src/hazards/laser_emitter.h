// Lasers that spin, patrol or pulse. A ray stops at any body but the player's, whom it kills.
#pragma once

#include <array>
#include <span>

#include "kit/particles/particle_effect.h"
#include "stage/stage.h"

namespace tarn {

// Named after the way that the beam points.
enum class LaserKind {
  SpinningCross,
  SpinningPair,
  PatrolDown,
  PulseDown,
  PulseRight,
  PulseLeft,
  PatrolRight,
  PatrolLeft,
  PatrolUp,
};

struct LaserDesign;

class LaserEmitter {
 public:
  // With `facing` it spins counter-clockwise, sets off to the right or down, or starts switched on.
  LaserEmitter(const Stage& stage, Vector2 centre, LaserKind kind, bool facing);

  // A beam runs from the emitter's position to its end.
  struct Beam {
    Vector2 End{};
    bool HitObstacle = false;

    bool ShowsImpact() const { return HitObstacle && End != Vector2(0); }
  };

  int Direction;  // of a patrol: +1 right or down, -1 left or up

  Vector2 Position() const { return position_; }
  bool IsBeamOn() const { return isBeamOn_; }
  bool PlayerHit() const { return playerHit_; }  // never cleared
  std::span<const Beam> LitBeams() const;

  // How the beams moved in the last update: px that the emitter went, and radians that they turned.
  Vector2 PatrolStep() const { return patrolStep_; }
  float SpinStep() const;

  void Update(const GameTime& time);
  void TriggerSparks(ParticleEffect& muzzleSparks, ParticleEffect& patrolSparks,
                     ParticleEffect& impactSparks) const;

  void DrawHitGlows(SpriteBatch& batch) const;
  void DrawBeams(SpriteBatch& batch) const;  // and the emitter over them

 private:
  static constexpr TimeSpan FrameCycle = 150ms;
  static constexpr TimeSpan PulseCycle = 3s;

  void CastRays();
  Beam CastRay(Vector2 end);
  void Patrol(float seconds);
  bool AdvancePulse(TimeSpan elapsed);
  void DrawBeamLine(SpriteBatch& batch, Vector2 end) const;
  void SparkInView(ParticleEffect& effect, Vector2 point) const;

  const Stage* stage_;
  const LaserDesign* design_;
  bool facing_;
  Vector2 position_;
  float angle_;  // of the first beam
  std::array<Beam, 4> beams_;
  Vector2 patrolStep_{};
  TimeSpan frameTimer_ = FrameCycle;
  TimeSpan pulseTimer_ = PulseCycle;
  bool isBeamOn_ = false;
  bool playerHit_ = false;
};

}  // namespace tarn
