// The rules of what does not kill: platforms, belts, pads, collectibles, lamps and sparks.
#pragma once

#include "level/level_entities.h"
#include "player/player.h"

namespace tarn {

class Level;

// Level::Update says when each rule runs.
class HarmlessRules {
 public:
  explicit HarmlessRules(Level& level);

  TimeSpan LaunchCooldown() const { return launchCooldown_; }

  void UpdateMovingPlatforms(const GameTime& time);
  void UpdateConveyorBlocks(const GameTime& time);
  void UpdateFallingPlatforms(const GameTime& time);
  void UpdatePhysicsPlatforms(const GameTime& time);
  void UpdateLaunchPads(const GameTime& time);
  void UpdateCollectibles();
  void UpdateTrackingTurrets(const GameTime& time);
  void AdvanceMovingBlocks(const GameTime& time);
  void UpdateChainHazards(const GameTime& time);
  void UpdateLaserSparks(const GameTime& time);

 private:
  static constexpr TimeSpan FullLaunchCooldown = 200ms;

  void UpdatePads(std::vector<LaunchPad>& pads, LaunchKind kind, const GameTime& time);

  Level& level_;
  LevelEntities& entities_;
  TimeSpan launchCooldown_ = FullLaunchCooldown;  // one for all pads
};

}  // namespace tarn
