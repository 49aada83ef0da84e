// The character that the player steers through one attempt at a level.
#pragma once

#include "player/clip_chooser.h"
#include "player/collision_pass.h"
#include "player/ragdoll.h"
#include "player/steering.h"

namespace tarn {

// What the player needs of its level besides the stage. The lists may still be filling up.
struct PlayerSurroundings {
  Carriers& Rides;
  ParticleEffect& JumpDustEffect;
  ParticleEffect& JumpDustLeftEffect;
  ParticleEffect& JumpDustRightEffect;
};

enum class LaunchKind { Low, High };

// Its bodies stay in the stage's world, which must be cleared before it steps without the player.
class Player final : public PlayerView {
 public:
  Player(Stage& stage, PlayerSurroundings surroundings, Vector2 start);

  DeathKind GetDeathKind() const override { return ragdoll_.Kind(); }
  physics::Body& RagdollBody(RagdollPart part) const override { return ragdoll_.BodyOf(part); }

  // A static stand-in for the living player, which brushes chains aside and which rays can find.
  physics::Body& ProxyBody() const { return proxyBody_; }

  const ActorAnimator& Animator() const { return clips_.Animator(); }

  // While alive in an uncleared level, these two in this order.
  void SetZones(const Zones& zones) { collision_.Zone = zones.FlagsAt(BoundingRectangle()); }
  void Update(const GameTime& time, const PlayInput& input);

  void UpdateLevelEffects(const GameTime& time);

  // A pad's throw, which lasts until near its top.
  void Launch(LaunchKind kind);
  bool IsHighLaunched() const { return isHighLaunched_; }

  void Celebrate() { clips_.PlayCelebration(); }

  // Hands over to the ragdoll, with a velocity in simulation units. Only the first call counts,
  // and the player stays alive until PlayDeathEffects.
  void Kill(Vector2 velocity, DeathKind kind);
  bool IsKilled() const { return isKilled_; }
  void PlayDeathEffects();

  // While dead. Blood spurts from the wounds that have hit something, once the stage's DeathTime
  // has passed a quarter of a second.
  void EmitImpactEffects(ParticleEffect& blood);
  void BrakeRagdoll() { ragdoll_.Brake(); }

  // All into an open batch. The ragdoll's two draws are for a dead player only; the second adds
  // the far half of a figure that is split lengthwise.
  void Draw(const GameTime& time, SpriteBatch& batch) { clips_.Draw(time, batch, Color::White); }
  void DrawLevelEffects(SpriteBatch& batch) const;
  void DrawRagdoll(SpriteBatch& batch) const;
  void DrawRagdollCut1(SpriteBatch& batch) const;

 private:
  std::array<ParticleEffect*, 3> DustEffects() const;
  bool IsInLaunch() const { return isLaunched_ || isHighLaunched_; }

  void ReadTiltInput(const PlayInput& input);
  void IntegrateMotion(const GameTime& time);
  void TakeOff();
  void RestoreGravity();
  void ChooseClip(const GameTime& time);
  void EndLaunchNearTop();
  void ReleaseOneWayTiles();

  Stage& stage_;
  PlayerSurroundings surroundings_;
  Steering steering_;
  Motion motion_{*this};
  CollisionPass collision_{*this, motion_, stage_, surroundings_.Rides};
  ClipChooser clips_{*this, motion_, ClipChooser::RunOff::AnyRun};
  Ragdoll ragdoll_;
  physics::Body& proxyBody_;

  TimeSpan spawnTime_ = 2340ms;  // left of the entrance, during which input is ignored
  bool isLaunched_ = false;
  bool isHighLaunched_ = false;
  bool isKilled_ = false;
};

}  // namespace tarn
