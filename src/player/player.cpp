/*
 * Runs the player through life and death. Each update turns input into movement, moves the figure,
 * resolves collisions and only then picks the animation clip, since that choice depends on the
 * ground, platform and zone state just found. A launch sets the upward speed directly and leaves a
 * flag up until the rise is nearly spent. Kill hands the figure's place and facing to the ragdoll,
 * which has been waiting in the same physics world, and switches the proxy body off.
 */
#include "player/player.h"

#include "kit/particles/particle_renderer.h"
#include "player/ragdoll_drawing.h"
#include "shell/audio/audio_manager.h"
#include "stage/cells.h"

namespace tarn {
namespace {

constexpr Vector2 DustSpread{15, 0};  // px to each side of the feet

// Upward, in px/s.
constexpr float LowLaunchSpeed = 1300;
constexpr float HighLaunchSpeed = 1525;
constexpr float LaunchEndSpeed = 50;

constexpr TimeSpan ImpactEffectDelay = 250ms;

// Columns to each side of the player in which a ledge lets the ragdoll through.
constexpr int ReleasedToLeft = 2;
constexpr int ReleasedToRight = 3;

constexpr Vector2 ProxyOffset{0, -47};  // px from the feet

Vector2 ProxyPosition(Vector2 feet) { return ToSimulation(feet + ProxyOffset); }

physics::BodyDef ProxyDef(Vector2 feet) {
  return {.Shape = physics::Capsule{.Length = ToSimulation(60.0f), .Radius = ToSimulation(18.0f)},
          .Position = ProxyPosition(feet),
          .Density = 0.01f,
          .Category = CollisionCategory::PlayerProxy,
          .CollidesWith = CollisionCategory::ChainLink,
          .Tag = ProxyBodyTag};
}

void ReleaseIfOneWay(Stage& stage, int column, int row) {
  // The ragdoll's parts collide with level solids and chain links only, so a ledge body moved to
  // the Released category no longer stops them. Cells without a body are passed over.
  if (stage.GetTileKind(column, row) != TileKind::OneWay) return;
  if (physics::Body* body = stage.Grid.At(column, row).Body) {
    body->SetCategory(CollisionCategory::Released);
  }
}

}  // namespace

Player::Player(Stage& stage, PlayerSurroundings surroundings, Vector2 start)
    : stage_(stage),
      surroundings_(surroundings),
      ragdoll_(stage.World, start),
      proxyBody_(stage.World.CreateBody(ProxyDef(start))) {
  // Position is set only here, after the members are built, which is why the ragdoll and the proxy
  // take start itself.
  Position = start;
}

void Player::Update(const GameTime& time, const PlayInput& input) {
  ReadTiltInput(input);
  IntegrateMotion(time);
  collision_.ApplyConveyorPush();
  proxyBody_.SetPosition(ProxyPosition(Position));
  RestoreGravity();
  ChooseClip(time);
  // This must follow ChooseClip, which may end a launch. While one lasts, a jump request is kept;
  // otherwise it is dropped unless a jump is under way.
  motion_.EndUpdate(IsInLaunch());
}

void Player::UpdateLevelEffects(const GameTime& time) {
  for (ParticleEffect* dust : DustEffects()) dust->Update(time.ElapsedSeconds());
}

void Player::Launch(LaunchKind kind) {
  if (kind == LaunchKind::High) {
    isHighLaunched_ = true;
    Velocity.y = -HighLaunchSpeed;
  } else {
    isLaunched_ = true;
    Velocity.y = -LowLaunchSpeed;
  }
  IsOnGround = false;
  motion_.AirTime = {};
  collision_.Zone = {};
  clips_.StartLaunch(IsAlive);
}

void Player::Kill(Vector2 velocity, DeathKind kind) {
  if (isKilled_) return;
  isKilled_ = true;
  // The ledges must give way before the ragdoll's bodies are switched on inside them.
  ReleaseOneWayTiles();
  ragdoll_.Release({.Kind = kind,
                    .Feet = Position,
                    .Velocity = velocity,
                    .FacesLeft = clips_.Flip() == SpriteEffects::FlipHorizontally,
                    .IsCrawlerKill = stage_.CrawlerKill});
  proxyBody_.SetEnabled(false);
}

void Player::PlayDeathEffects() {
  IsAlive = false;
  AudioManager::PlaySound(FirstDeathSound);
  AudioManager::PlaySound(SecondDeathSound);
  clips_.PlayDeath();
}

void Player::EmitImpactEffects(ParticleEffect& blood) {
  if (stage_.DeathTime > ImpactEffectDelay) ragdoll_.Bleed(blood);
}

void Player::DrawLevelEffects(SpriteBatch& batch) const {
  for (const ParticleEffect* dust : DustEffects()) DrawParticles(batch, *dust);
}

void Player::DrawRagdoll(SpriteBatch& batch) const {
  DrawRagdollParts(batch, ragdoll_, clips_.Flip());
}

void Player::DrawRagdollCut1(SpriteBatch& batch) const {
  DrawRagdollFarHalf(batch, ragdoll_, clips_.Flip());
}

std::array<ParticleEffect*, 3> Player::DustEffects() const {
  return {&surroundings_.JumpDustEffect, &surroundings_.JumpDustLeftEffect,
          &surroundings_.JumpDustRightEffect};
}

void Player::ReadTiltInput(const PlayInput& input) {
  // Movement stays 0 here, as EndUpdate clears it. The jump flag is only ever raised below; taking
  // it back is left to EndUpdate as well.
  if (spawnTime_ > 0s) return;
  motion_.Movement = steering_.Read(input);
  if (AsksForJump(input)) motion_.IsJumping = true;
}

void Player::IntegrateMotion(const GameTime& time) {
  // Accelerate returns true only in the update in which a jump starts, so dust and sound come once
  // per jump however long the request is held.
  if (motion_.Accelerate(time)) TakeOff();
  motion_.Move(time);
  collision_.ResolveTileCollisions();
  // This compares the position with the one before Move, so it has to wait until the collisions
  // have pushed the player back.
  motion_.StopWhereBlocked();
}

void Player::TakeOff() {
  surroundings_.JumpDustLeftEffect.Trigger(Position - DustSpread);
  surroundings_.JumpDustRightEffect.Trigger(Position + DustSpread);
  surroundings_.JumpDustEffect.Trigger(Position);
  AudioManager::PlaySoundRandomPitch(JumpSound);
  clips_.StartJump();
}

// A slope raises gravity only for as long as it is in charge.
void Player::RestoreGravity() {
  const ZoneFlags& zone = collision_.Zone;
  if (!zone.InSlopeZone || zone.IgnoresSlopes()) motion_.Gravity = Motion::NormalGravity;
}

void Player::ChooseClip(const GameTime& time) {
  const bool inSlopeZone = collision_.Zone.InSlopeZone;
  clips_.Fidget(time);
  clips_.PaceRun();
  if (spawnTime_ > 0s) {
    clips_.PlaySpawn();
    spawnTime_ -= time.Elapsed;
  } else {
    motion_.CountAirTime(time);
    if (IsOnGround || !IsInLaunch()) {
      clips_.Choose({inSlopeZone, collision_.IsOnPlatform(), collision_.WasOnPlatform()});
    } else {
      EndLaunchNearTop();
    }
  }
  // EndLaunchNearTop may just have cleared the flag, in which case the fall is considered in this
  // same update.
  if (!IsInLaunch() && !inSlopeZone) clips_.FallIfUnsupported();
}

void Player::EndLaunchNearTop() {
  // Up is negative: -60 is still rising fast enough to go on, -49 ends the launch. Under normal
  // gravity of 2500 px/s^2, a low throw gets there after (1300 - 50) / 2500 = 0.5 s and a high one
  // after 0.59 s.
  if (Velocity.y <= -LaunchEndSpeed) return;
  // After throws of both kinds, the high one ends an update later.
  if (isLaunched_) {
    isLaunched_ = false;
  } else {
    isHighLaunched_ = false;
  }
  clips_.PassTop();
}

// A ragdoll that starts inside a ledge would be torn between its two faces.
void Player::ReleaseOneWayTiles() {
  ForEachCellUnder(BoundingRectangle(), [this](int column, int row) {
    if (stage_.GetTileKind(column, row) != TileKind::OneWay) return;
    // A ledge cell in column 10 frees columns 8 to 13 of its row. Ranges of neighbouring cells
    // overlap, which merely sets the same category again.
    for (int other = column - ReleasedToLeft; other <= column + ReleasedToRight; ++other) {
      ReleaseIfOneWay(stage_, other, row);
    }
  });
}

}  // namespace tarn
