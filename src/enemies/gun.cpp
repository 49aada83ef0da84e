/*
 * Keeps a gun's firing rhythm, flies its shots and shows their bursts. The timer fires nothing by
 * itself: the owner calls AdvanceFireTimer and, when that returns true, Fire. UpdateProjectiles
 * then moves the shots, and a hit passes through Explode, which sets the one impact point and
 * timer that the explosion and its particles share.
 */
#include "enemies/gun.h"

#include <algorithm>

#include "kit/content/content_manager.h"
#include "kit/particles/particle_renderer.h"
#include "shell/art/enemy_art.h"
#include "shell/main_game.h"
#include "stage/placement.h"
#include "stage/sprites.h"

namespace tarn {
namespace {

constexpr float ShotSpeed = 16;      // px per update
constexpr float FiringPose = 0.05f;  // s on either side of a shot
constexpr int WallProbeReach = 2;    // px around a shot's centre

// A shot that leaves through the top or the bottom of the level meets no wall.
constexpr TimeSpan LongestFlight = 10s;

// The impact timer starts at the first of these, and asks for a burst while above the second.
constexpr TimeSpan ImpactDuration = 500ms;
constexpr TimeSpan ImpactBurstUntil = 300ms;

}  // namespace

Rectangle Projectile::Bounds() const { return TruncatedAround(Position, EnemyArt::Shot.Bounds()); }

Gun::Gun(Stage& stage, const GunDesign& design)
    : MuzzleEffect(MakeMuzzleEffect(design.Muzzle)),
      ImpactEffect(MakeImpactEffect()),
      stage_(stage),
      design_(design),
      shotTexture_(stage.Content.LoadTexture(EnemyArt::Shot.Name)),
      explosionTexture_(stage.Content.LoadTexture(EnemyArt::Explosion.Name)),
      fireTimer_(design.FirstShot) {}

bool Gun::AdvanceFireTimer(const GameTime& time) {
  fireTimer_ -= time.ElapsedSeconds();
  const bool isDue = fireTimer_ <= 0;
  // The full period is loaded and any overshoot dropped. With a period of 2 s, the pose then holds
  // while the timer is at most 0.05 or at least 1.95.
  if (isDue) fireTimer_ = design_.Period;
  isFiring_ = fireTimer_ <= FiringPose || fireTimer_ >= design_.Period - FiringPose;
  return isDue;
}

void Gun::Fire(Vector2 start, Vector2 direction, Vector2 muzzle) {
  // Takes the first free slot. Assigning a whole new Projectile also sets FlightTime back to zero,
  // which a reused slot needs.
  const auto shot = std::ranges::find(projectiles_, false, &Projectile::IsActive);
  if (shot != projectiles_.end()) {
    *shot = {.Position = start - EnemyArt::Shot.Bounds().Center().ToVector(),
             .Velocity = direction * ShotSpeed,
             .IsActive = true};
  }
  TriggerInView(MuzzleEffect, muzzle);
}

bool Gun::UpdateProjectiles(const GameTime& time) {
  impactTime_ = std::max(impactTime_ - time.Elapsed, TimeSpan::zero());

  bool hitWall = false;
  for (Projectile& shot : projectiles_) {
    // Unlike ||, |= still calls Fly after a hit, so no shot misses its move.
    if (shot.IsActive) hitWall |= Fly(shot, time);
    // Asked once per slot in each update while the timer falls from 500 to 300 ms. The effect's
    // cooldown of 0.25 s outlasts those 200 ms.
    if (impactTime_ > ImpactBurstUntil) TriggerInView(ImpactEffect, impactPoint_);
  }
  return hitWall;
}

bool Gun::Fly(Projectile& shot, const GameTime& time) {
  // The step does not depend on elapsed time: 16 px per update is 960 px/s at 60 updates a second.
  shot.Position += shot.Velocity;
  shot.FlightTime += time.Elapsed;
  if (shot.FlightTime > LongestFlight) shot.IsActive = false;

  const PlayerView& player = stage_.GetPlayerView();
  if (player.IsAlive && shot.Bounds().Intersects(player.BoundingRectangle())) {
    stage_.KillPlayer({}, DeathKind::Whole);
    Explode(shot, design_.PlayerImpact);
  }

  // Tested even after the player was hit. If both apply, the wall's offset replaces the player's
  // and the result is true.
  const bool hitWall = IsInWall(shot);
  if (hitWall) Explode(shot, design_.WallImpact);
  return hitWall;
}

bool Gun::IsInWall(const Projectile& shot) const {
  const Point centre = shot.Bounds().Center();
  // An empty rectangle grown by 2 px on each side gives a probe of 4 by 4 px. Only Solid tiles
  // stop a shot.
  const Rectangle probe = Rectangle{centre.X, centre.Y}.Inflated(WallProbeReach, WallProbeReach);
  bool isInWall = false;
  ForEachCellUnder(probe, [&](int column, int row) {
    isInWall |= stage_.GetTileKind(column, row) == TileKind::Solid;
  });
  return isInWall;
}

// A second hit moves the explosion to its own place and starts it again.
void Gun::Explode(Projectile& shot, Vector2 offset) {
  shot.IsActive = false;
  impactPoint_ = shot.Position + offset;
  impactTime_ = ImpactDuration;
}

void Gun::TriggerInView(ParticleEffect& effect, Vector2 point) const {
  if (IsInView(stage_, point, MainGame::ScreenBounds.Size())) effect.Trigger(point);
}

void Gun::UpdateParticles(const GameTime& time) {
  MuzzleEffect.Update(time.ElapsedSeconds());
  ImpactEffect.Update(time.ElapsedSeconds());
}

void Gun::DrawShots(SpriteBatch& batch) const {
  for (const Projectile& shot : projectiles_) {
    if (shot.IsActive) batch.Draw(shotTexture_, shot.Position);
  }
}

void Gun::DrawBursts(SpriteBatch& batch) const {
  const auto frame = static_cast<int>((ImpactDuration - impactTime_) / design_.ExplosionFrameTime);
  // With no recent hit the timer is 0 and the frame is 500 ms divided by the frame time. That must
  // reach ExplosionFrameCount, or an explosion would stay on screen.
  if (frame < EnemyArt::ExplosionFrameCount) {
    constexpr int Size = EnemyArt::Explosion.Height;
    DrawCentred(batch, explosionTexture_, {frame * Size, 0, Size, Size}, impactPoint_);
  }
  DrawParticles(batch, MuzzleEffect);
  DrawParticles(batch, ImpactEffect);
}

}  // namespace tarn
