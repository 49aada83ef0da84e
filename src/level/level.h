// One attempt at one level: its tiles, entities and player, and the order in which they move.
#pragma once

#include "level/harmless_rules.h"
#include "level/hud.h"
#include "level/kill_rules.h"
#include "level/level_text.h"
#include "level/play_effects.h"
#include "player/player.h"

namespace tarn {

// What a level borrows. All of it outlives the level.
struct LevelServices {
  ContentManager& Content;
  physics::World& World;
  PlayEffects& Effects;
  HudTexts& Texts;
};

// The ring that spreads from a death.
struct Shockwave {
  static constexpr float Lifetime = 1.5f;  // s

  bool IsActive = false;
  float Age = 0;     // s
  Vector2 Centre{};  // as fractions of the screen
};

// The world must be cleared before it steps again without the level.
class Level final : public Stage {
 public:
  // The camera starts on the player. Throws ContentError for a bad file.
  Level(const LevelFiles& files, int levelIndex, const LevelServices& services);

  LevelEntities Entities;
  TileGrid LayerGrid;  // only drawn
  PlayEffects& Effects;
  ParticleEffect LevelEffect = CreateBloodEffect();
  physics::Body* const EdgeBodyA;  // null in most levels
  physics::Body* const EdgeBodyB;
  const bool OffsetView;

  Player& GetPlayer() { return player_; }
  const Player& GetPlayer() const { return player_; }
  const PlayerView& GetPlayerView() const override { return player_; }
  const Hud& GetHud() const { return hud_; }
  const Shockwave& GetShockwave() const { return shockwave_; }
  Vector2 StartPosition() const { return startPosition_; }
  TimeSpan LaunchCooldown() const { return harmlessRules_.LaunchCooldown(); }

  // Runs down once the level is cleared, while the player celebrates.
  TimeSpan ClearCountdown() const { return clearCountdown_; }

  // From level pixels to the screen, shake included.
  Matrix CameraTransform() const { return Translation(shakeOffset_ - CameraPosition); }

  bool IsBelowLevel(const Rectangle& area) const;

  // Call it after each step of the world.
  void Update(const GameTime& time, const PlayInput& input);

  // Only the first call counts.
  void KillPlayer(Vector2 velocity, DeathKind kind) override;

  // Sets an achievement flag of GameData. If that is news, the kill that follows saves it.
  void Earn(bool& flag);

  // After the collectible has left its list.
  void OnCollectibleTaken();

  void ReleasePhysics();

 private:
  void UpdateFreeze(const GameTime& time);
  void UpdateEffects(const GameTime& time);
  void UpdateShake(const GameTime& time);
  void UpdateDead(const GameTime& time);
  void UpdatePlaying(const GameTime& time, const PlayInput& input);
  void UpdateCleared(const GameTime& time);
  void UpdateSurroundings(const GameTime& time);
  void Jolt();
  Vector2 CameraTarget() const;

  Zones zones_;
  Vector2 startPosition_;
  Player player_;
  Hud hud_;
  KillRules killRules_{*this};
  HarmlessRules harmlessRules_{*this};

  TimeSpan deathFreezeDelay_ = 50ms;
  TimeSpan clearCountdown_ = 2200ms;
  Shockwave shockwave_;
  Vector2 shakeOffset_{};
  Random shakeRandom_;
  bool achievementPending_ = false;
};

}  // namespace tarn
