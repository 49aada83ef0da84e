// Chains and lamps that swing when the player or the ragdoll brushes them, and fixed lights.
#pragma once

#include "hazards/chain_rig.h"
#include "kit/core/random.h"
#include "stage/stage.h"

namespace tarn {

// A bare chain.
class ShortHangingChain {
 public:
  // Six links if long, otherwise four.
  ShortHangingChain(Stage& stage, Vector2 centre, bool isLong);

  Vector2 Position() const { return position_; }

  void Draw(const GameTime& time, SpriteBatch& batch) const;
  void RemoveFromWorld() { rig_.RemoveFromWorld(); }

 private:
  Vector2 position_;
  ChainRig rig_;
};

enum class HangingChainVariant {
  TwinChainBar,   // a tube lamp on two chains, over this cell and the next
  ChainWeight,    // a shaded lamp on one chain
  SpinningWheel,  // a fan in the back wall
  LargeLight,     // light alone
  SmallLight,
};

class HangingChain {
 public:
  static constexpr TimeSpan BurstInterval = 2s;

  // Only a tube lamp can flicker.
  HangingChain(Stage& stage, Vector2 centre, bool flickers, HangingChainVariant variant);

  // Runs down in a tube lamp's updates. Below zero, the level throws sparks and restarts it.
  TimeSpan BurstTimer = BurstInterval;

  Vector2 Position() const { return position_; }
  bool Flickers() const { return flickers_; }
  HangingChainVariant Variant() const { return variant_; }

  void Update(const GameTime& time);
  void Draw(const GameTime& time, SpriteBatch& batch) const;
  void DrawLight(SpriteBatch& batch) const;
  void DrawWheel(SpriteBatch& batch) const;  // nothing, unless it is a fan
  void RemoveFromWorld() { rig_.RemoveFromWorld(); }

 private:
  void HangLamp();
  void StartFlickerCycle(int shortestFlash);

  const Stage* stage_;
  Vector2 position_;
  bool flickers_;
  HangingChainVariant variant_;
  ChainRig rig_;
  physics::Body* endBody_ = nullptr;
  Random flickerRandom_;
  TimeSpan flickerTimer_{};
  TimeSpan flickerThreshold_{};  // the light is full once the timer is below it
  float wheelAngle_ = 0;
};

}  // namespace tarn
