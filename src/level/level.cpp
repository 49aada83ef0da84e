/*
 * Runs one level from its construction to ReleasePhysics. Each Update moves the effects, shake and
 * camera, then takes the dead, cleared or playing path, and lets the surroundings run on unless
 * the level is cleared. The rule objects report back through KillPlayer, Earn and
 * OnCollectibleTaken. A kill sets GameData::LevelEventFreeze, which makes the following updates do
 * little but count down until UpdateFreeze starts the shockwave, the death effects and the shake.
 */
#include "level/level.h"

#include <utility>

#include "level/camera.h"
#include "level/level_builder.h"
#include "level/push_out.h"
#include "level/staging.h"
#include "shell/audio/audio_manager.h"
#include "shell/data/game_data.h"
#include "shell/main_game.h"
#include "stage/aiming.h"

namespace tarn {
namespace {

constexpr int DeathShakeAmplitude = 10;  // px
constexpr TimeSpan DeathShakeTime = 500ms;
constexpr int TremblingAmplitude = 2;  // px

// The rest of the blood's budget is kept for the wounds.
constexpr int MostDropsAtDeath = 100;

// Null in a level without that edge, so users of EdgeBodyA and EdgeBodyB have to allow for it.
physics::Body* CreateEdge(physics::World& world, const std::optional<Rectangle>& area) {
  return area ? &CreateSolidBox(world, *area) : nullptr;
}

// The kinds that earn GameData::CutDeath.
bool IsLimbCut(DeathKind kind) {
  return kind == DeathKind::Cut2 || kind == DeathKind::Cut3 || kind == DeathKind::Block4;
}

}  // namespace

// BuildLevel fills the grid, the entities and the zones and returns the start that player_ needs.
// Members are built in the order of their declaration and not of this list, so the header has to
// keep startPosition_ after what BuildLevel fills and before player_.
Level::Level(const LevelFiles& files, int levelIndex, const LevelServices& services)
    : Stage(services.Content, services.World, levelIndex),
      Effects(services.Effects),
      EdgeBodyA(CreateEdge(World, EdgeAreasOf(levelIndex).A)),
      EdgeBodyB(CreateEdge(World, EdgeAreasOf(levelIndex).B)),
      OffsetView(HasOffsetView(levelIndex)),
      startPosition_(BuildLevel(files, *this, LayerGrid, Entities, zones_)),
      player_(*this,
              {Entities, Effects.JumpDustEffect, Effects.JumpDustLeftEffect,
               Effects.JumpDustRightEffect},
              startPosition_),
      hud_(services.Texts, levelIndex) {
  // Snapped once, so that the level opens on the player instead of easing over to it.
  CameraPosition = SnappedCamera(CameraPosition, CameraTarget(), Grid);
}

void Level::Update(const GameTime& time, const PlayInput& input) {
  hud_.Update(DeathTime);
  GameData::PlayerAlive = player_.IsAlive;
  if (GameData::LevelEventFreeze) return UpdateFreeze(time);

  UpdateEffects(time);
  UpdateShake(time);
  CameraPosition = EasedCamera(CameraPosition, CameraTarget(), Grid);
  player_.UpdateLevelEffects(time);

  if (!player_.IsAlive) {
    UpdateDead(time);
  } else if (IsCleared) {
    UpdateCleared(time);
  } else {
    UpdatePlaying(time, input);
  }
  if (!IsCleared) UpdateSurroundings(time);
  harmlessRules_.UpdateLaserSparks(time);
}

// Everything holds still for a moment after a kill, which makes the blow felt.
void Level::UpdateFreeze(const GameTime& time) {
  deathFreezeDelay_ -= time.Elapsed;
  if (deathFreezeDelay_ > 0s) return;

  const Vector2 middle = MiddleOfFrame(player_);
  // The centre is a share of the screen: a body at (740, 400) with the camera at (100, 40) gives
  // (0.5, 0.5) on a 1280 by 720 screen.
  shockwave_ = {.IsActive = true,
                .Centre = (middle - CameraPosition) / MainGame::ScreenBounds.Size()};
  player_.PlayDeathEffects();
  IsShaking = true;
  ShakeAmplitude = DeathShakeAmplitude;
  ShakeTime = DeathShakeTime;
  GameData::LevelEventFreeze = false;
}

void Level::UpdateEffects(const GameTime& time) {
  const float seconds = time.ElapsedSeconds();
  Effects.PickupEffect.Update(seconds);
  LevelEffect.Update(seconds);

  if (shockwave_.IsActive) shockwave_.Age += seconds;
  // Back to the default, which is inactive with an age of 0, ready for another one.
  if (shockwave_.Age >= Shockwave::Lifetime) shockwave_ = {};

  for (ParticleEffect* effect : {&LevelEffect, &Effects.PickupEffect, &Effects.ChainPuffEffect}) {
    PushOutOfSolids(*effect, *this, Entities);
  }
}

void Level::UpdateShake(const GameTime& time) {
  if (LevelIndex == TremblingLevel) {
    // Set again at each update, so in this level the shake of a death is held to 2 px as well.
    ShakeAmplitude = TremblingAmplitude;
    Jolt();
  }
  if (!IsShaking) return;

  Jolt();
  ShakeTime -= time.Elapsed;
  if (ShakeTime <= 0s) {
    // A shake that sets its own time, as a death does, must not pass it on to the next. The offset
    // is cleared too, or the view would stay where the last jolt left it.
    ShakeTime = NormalShakeTime;
    IsShaking = false;
    shakeOffset_ = {};
  }
}

void Level::Jolt() {
  shakeOffset_.x = static_cast<float>(shakeRandom_.Next(-ShakeAmplitude, ShakeAmplitude));
  shakeOffset_.y = static_cast<float>(shakeRandom_.Next(-ShakeAmplitude, ShakeAmplitude));
}

Vector2 Level::CameraTarget() const {
  // After a death the camera follows the ragdoll's chest.
  return player_.IsAlive ? player_.Position : MiddleOfChest(player_);
}

void Level::UpdateDead(const GameTime& time) {
  DeathTime += time.Elapsed;
  // The count is tested before the trigger, so at 99 drops one more burst is let out.
  if (LevelEffect.ActiveCount() < MostDropsAtDeath) {
    LevelEffect.Trigger(player_.BoundingRectangle().Center().ToVector());
  }
  player_.EmitImpactEffects(LevelEffect);
}

void Level::UpdatePlaying(const GameTime& time, const PlayInput& input) {
  // Handed over before the player's update so that it works with this level's zones. The rules
  // below stop when the player dies, unlike those in UpdateSurroundings.
  player_.SetZones(zones_);
  player_.Update(time, input);
  killRules_.UpdateLargeMovingBlocks(time);
  killRules_.UpdateMirroredMovingBlocks(time);
  killRules_.UpdateDeadlyBlocks();
  harmlessRules_.UpdateMovingPlatforms(time);
  harmlessRules_.UpdateConveyorBlocks(time);
}

void Level::UpdateCleared(const GameTime& time) {
  if (player_.ProxyBody().IsEnabled()) player_.ProxyBody().SetEnabled(false);
  clearCountdown_ -= time.Elapsed;
  harmlessRules_.UpdateLaunchPads(time);
  harmlessRules_.UpdateChainHazards(time);
  harmlessRules_.UpdateTrackingTurrets(time);
}

// These carry on around a dead player.
void Level::UpdateSurroundings(const GameTime& time) {
  killRules_.UpdateChargers(time);
  killRules_.UpdateTraps(time);
  killRules_.UpdateLaserEmitters(time);
  harmlessRules_.UpdateFallingPlatforms(time);
  harmlessRules_.UpdateCollectibles();
  killRules_.UpdateSaws(time);
  killRules_.UpdateMovingBlocks(time);
  killRules_.UpdateHomingChasers(time);
  killRules_.UpdateCrawlers(time);
  killRules_.UpdateDeadlyStrips();
  harmlessRules_.UpdateLaunchPads(time);
  killRules_.UpdateShooters(time);
  harmlessRules_.UpdateTrackingTurrets(time);
  harmlessRules_.AdvanceMovingBlocks(time);
  harmlessRules_.UpdateChainHazards(time);
  harmlessRules_.UpdatePhysicsPlatforms(time);
  // Comes after the rules, so a player killed in this same update is braked too.
  if (!player_.IsAlive) player_.BrakeRagdoll();
  killRules_.KillFallenPlayer();
}

bool Level::IsBelowLevel(const Rectangle& area) const {
  // The whole box has to be past the last row, not just its lower edge.
  return area.Top() >= HeightInTiles() * Tile::Height;
}

void Level::KillPlayer(Vector2 velocity, DeathKind kind) {
  // Only the first kill counts, however many rules report one. The death is counted before the HUD
  // is told, so the counter includes it.
  if (player_.IsKilled()) return;

  GameData::LevelEventFreeze = true;
  GameData::CountDeath();
  hud_.ShowDeathCount(GameData::DeathCount);
  player_.Kill(velocity, kind);

  Earn(GameData::FirstDeath);
  if (IsLimbCut(kind)) Earn(GameData::CutDeath);
  // Also saves what a rule earned just before calling KillPlayer, all in one write.
  if (std::exchange(achievementPending_, false)) GameData::SaveFlags();
}

void Level::Earn(bool& flag) {
  // A flag that was already set asks for no save. A new one waits for the next KillPlayer.
  if (!std::exchange(flag, true)) achievementPending_ = true;
}

void Level::OnCollectibleTaken() {
  AudioManager::PlayPickUpSound();
  // Expects the taken one to be gone from the list already: of three, the third call clears the
  // level.
  if (!Entities.Collectibles.empty()) return;
  player_.Celebrate();
  IsCleared = true;
}

// Call it once, when the level is finished with: the edge pointers keep their values after their
// bodies are removed.
void Level::ReleasePhysics() {
  ForEachIn([](auto& entity) { entity.RemoveFromWorld(); }, Entities.ChainHazards,
            Entities.ShortChainHazards, Entities.PhysicsFallingPlatforms);
  for (int column = 0; column < WidthInTiles(); ++column) {
    for (int row = 0; row < HeightInTiles(); ++row) Grid.At(column, row).ReleasePhysics(World);
  }
  for (physics::Body* edge : {EdgeBodyA, EdgeBodyB}) {
    if (edge != nullptr) World.Remove(*edge);
  }
}

}  // namespace tarn
