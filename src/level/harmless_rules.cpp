/*
 * Moves, animates and triggers the parts of a level that do not kill, and applies what they do to
 * the player: belts shift him, pads launch him, collectibles vanish at his touch. Each public
 * method is one rule that works directly on the level's own entity lists, and some erase from
 * them, so no reference to an element should be kept across a call. The only state held here
 * between updates is the launch cooldown.
 */
#include "level/harmless_rules.h"

#include "level/level.h"
#include "shell/audio/audio_manager.h"

namespace tarn {
namespace {

constexpr Vector2 LampSparkOffset{-25, 7};  // px from a lamp's position

// The px per update by which a block carries the player. A belt that ends at a wall lets go
// gradually, and so does not press the player against it.
float CarryOf(const ConveyorBlock& block, const Rectangle& player) {
  const float full = block.BeltVelocity().x;
  if (block.Group() != ConveyorGroup::B || block.OpenExit()) return full;

  // Measures how far the player has come from the end where the belt starts. With a full speed of
  // 4, he is carried at 4 - 20 / 10 = 2 px after 20 px, and after 36 px the 0.4 left counts as 0.
  // The cut-off also catches negative results, so the belt never drags him back.
  const Rectangle belt = block.BoundingRectangle();
  const auto carried = static_cast<float>(block.Direction() < 0 ? belt.Right() - player.Right()
                                                                : player.Left() - belt.Left());
  if (carried <= 0) return full;
  const float eased = full - carried / 10;
  return eased < 0.5f ? 0 : eased;
}

}  // namespace

// Keeps references only, so the level must outlive this object.
HarmlessRules::HarmlessRules(Level& level) : level_(level), entities_(level.Entities) {}

void HarmlessRules::UpdateMovingPlatforms(const GameTime& time) {
  const auto patrol = [&](MovingPlatform& platform) {
    platform.Update(time, entities_.FastMovingPlatforms);
    const Rectangle bar = platform.BoundingRectangle();
    for (const TurnMarker& marker : entities_.TurnMarkers) {
      if (marker.Bounds().Intersects(bar)) platform.Direction = -platform.Direction;
    }
  };
  ForEachIn(patrol, entities_.FastMovingPlatforms, entities_.MovingPlatforms);
}

void HarmlessRules::UpdateConveyorBlocks(const GameTime& time) {
  Player& player = level_.GetPlayer();
  const auto carry = [&](ConveyorBlock& block) {
    block.Update(time);
    if (!block.IsPlayerOn) return;
    // CarryOf gives the speed and Direction the side. Each belt with the player on it adds its own
    // share.
    player.Position.x += block.Direction() * CarryOf(block, player.BoundingRectangle());
  };
  ForEachIn(carry, entities_.ConveyorBlocksA, entities_.ConveyorBlocksB, entities_.ConveyorBlocksC,
            entities_.ReverseConveyorBlocksA, entities_.ReverseConveyorBlocksB,
            entities_.ReverseConveyorBlocksC);
}

void HarmlessRules::UpdateFallingPlatforms(const GameTime& time) {
  const auto fall = [&](auto& slabs) {
    for (auto& slab : slabs) slab.Update(time);
    // Erased only after the whole list has moved, so the loop above never runs over a changing
    // list.
    std::erase_if(slabs, [&](auto& slab) { return level_.IsBelowLevel(slab.BoundingRectangle()); });
  };
  fall(entities_.PhysicsFallingPlatforms);
  fall(entities_.FallingPlatforms);
}

void HarmlessRules::UpdatePhysicsPlatforms(const GameTime& time) {
  for (PhysicsPlatform& lift : entities_.PhysicsPlatforms) lift.Update(time);
}

void HarmlessRules::UpdateLaunchPads(const GameTime& time) {
  UpdatePads(entities_.LaunchPads, LaunchKind::Low, time);
  UpdatePads(entities_.HighLaunchPads, LaunchKind::High, time);
}

void HarmlessRules::UpdatePads(std::vector<LaunchPad>& pads, LaunchKind kind,
                               const GameTime& time) {
  Player& player = level_.GetPlayer();
  // A low pad may launch at any time, a high one not while a high launch still lasts.
  const bool mayLaunch = kind == LaunchKind::Low || !player.IsHighLaunched();

  for (LaunchPad& pad : pads) {
    if (mayLaunch && !pad.IsTriggered() &&
        pad.BoundingRectangle().Intersects(player.BoundingRectangle())) {
      pad.SetTriggered(true);
      player.Launch(kind);
      AudioManager::PlayLaunchSound();
      // At most one pad of a list launches in an update, and the rest of that list waits for the
      // next one.
      return;
    }
    if (pad.IsTriggered()) launchCooldown_ -= time.Elapsed;
    // At 20 ms an update, a triggered pad is ready again after 10 updates. The refill follows at
    // once, so an untriggered pad finds the cooldown above zero and changes nothing.
    if (launchCooldown_ <= 0s) {
      pad.SetTriggered(false);
      launchCooldown_ = FullLaunchCooldown;
    }
  }
}

void HarmlessRules::UpdateCollectibles() {
  const Rectangle player = level_.GetPlayer().BoundingRectangle();
  auto& items = entities_.Collectibles;
  for (auto item = items.begin(); item != items.end();) {
    const HitCircle circle = item->GetHitCircle();
    if (!circle.Intersects(player)) {
      ++item;
      continue;
    }
    level_.Effects.PickupEffect.Trigger(circle.Center);
    // The circle is a copy and has been used by now. The level is told after the erase, so it
    // finds the list already without the item.
    item = items.erase(item);
    level_.OnCollectibleTaken();
  }
}

void HarmlessRules::UpdateTrackingTurrets(const GameTime& time) {
  for (TrackingTurret& turret : entities_.TrackingTurrets) turret.Update(time);
}

void HarmlessRules::AdvanceMovingBlocks(const GameTime& time) {
  entities_.ForEachMovingBlock([&](MovingBlock& block) { block.UpdateRotation(time); });
}

void HarmlessRules::UpdateChainHazards(const GameTime& time) {
  ParticleEffect& sparks = level_.Effects.ChainPuffEffect;
  // Aged once and before any trigger, so new sparks are not aged in the update that makes them.
  sparks.Update(time.ElapsedSeconds());
  for (HangingChain& chain : entities_.ChainHazards) {
    if (chain.Flickers() || chain.Variant() == HangingChainVariant::SpinningWheel) {
      chain.Update(time);
    }
    // The timer is refilled only here, which spaces out the bursts of each lamp.
    if (chain.Flickers() && chain.BurstTimer < 0s) {
      sparks.Trigger(chain.Position() + LampSparkOffset);
      chain.BurstTimer = HangingChain::BurstInterval;
    }
  }
}

void HarmlessRules::UpdateLaserSparks(const GameTime& time) {
  PlayEffects& effects = level_.Effects;
  // The lasers share these effects, so they are updated outside the loop; inside it, sparks would
  // age once per laser.
  effects.LaserHitEffect.Update(time.ElapsedSeconds());
  effects.LaserSparkEffect.Update(time.ElapsedSeconds());
  effects.LaserShortSparkEffect.Update(time.ElapsedSeconds());
  for (const LaserEmitter& laser : entities_.LaserEmitters) {
    laser.TriggerSparks(effects.LaserSparkEffect, effects.LaserShortSparkEffect,
                        effects.LaserHitEffect);
  }
}

}  // namespace tarn
