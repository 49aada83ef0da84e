// What all shooters share: the firing rhythm, a pool of shots, and the bursts at both ends of a
// shot's flight.
#pragma once

#include <array>
#include <span>

#include "enemies/gun_effects.h"
#include "stage/stage.h"

namespace tarn {

struct Projectile {
  Vector2 Position{};  // top left
  Vector2 Velocity{};  // px per update
  TimeSpan FlightTime{};
  bool IsActive = false;

  Rectangle Bounds() const;
};

struct GunDesign {
  float FirstShot;  // s
  float Period;     // s between shots
  // Where the burst appears, in px from the top left of the shot that hit.
  Vector2 PlayerImpact;
  Vector2 WallImpact;
  TimeSpan ExplosionFrameTime;
  MuzzleDesign Muzzle;
};

class Gun {
 public:
  Gun(Stage& stage, const GunDesign& design);

  ParticleEffect MuzzleEffect;
  ParticleEffect ImpactEffect;

  std::span<const Projectile> Projectiles() const { return projectiles_; }

  // Just before and just after each shot.
  bool IsFiring() const { return isFiring_; }

  // True when a shot is due.
  bool AdvanceFireTimer(const GameTime& time);

  // The shot starts centred on `start`. With all shots in flight there is only the flash.
  void Fire(Vector2 start, Vector2 direction, Vector2 muzzle);

  // Kills a player who is hit. True when a shot ended on a wall.
  bool UpdateProjectiles(const GameTime& time);
  void UpdateParticles(const GameTime& time);

  // The shooter draws itself between these two.
  void DrawShots(SpriteBatch& batch) const;
  void DrawBursts(SpriteBatch& batch) const;

 private:
  static constexpr std::size_t PoolSize = 10;

  bool Fly(Projectile& shot, const GameTime& time);
  bool IsInWall(const Projectile& shot) const;
  void Explode(Projectile& shot, Vector2 offset);
  void TriggerInView(ParticleEffect& effect, Vector2 point) const;

  Stage& stage_;
  GunDesign design_;
  const Texture2D& shotTexture_;
  const Texture2D& explosionTexture_;
  std::array<Projectile, PoolSize> projectiles_{};
  float fireTimer_;  // s to the next shot
  bool isFiring_ = false;
  TimeSpan impactTime_{};  // counts down from the last hit
  Vector2 impactPoint_{};
};

}  // namespace tarn
