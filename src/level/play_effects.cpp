/*
 * Describes the particle emitters of play as plain data and groups them into effects. PlayEffects
 * keeps those that outlive a level and has to be reset to drop their particles, while the blood is
 * made anew for each Level. A definition takes the address of its texture as it is made, so the
 * textures must stay in place as long as the effects.
 */
#include "level/play_effects.h"

#include "player/dust.h"
#include "shell/asset_loader.h"

namespace tarn {
namespace {

constexpr Vector2 Downward{0, 20};

EmitterDef PickupSparks() {
  // The opacity runs from 1 to 0, so a spark has faded out by the time its life ends.
  return {.Circle = EmitterCircle{5},
          .Budget = 250,
          .Lifetime = 1.5f,
          .ReleaseQuantity = 15,
          .Speed = {150, 250},
          .Scale = {15, 25},
          .Red = 0.92f,
          .Green = 0.92f,
          .Blue = 0.4f,
          .Texture = &AssetLoader::ParticleTextureA.Get(),
          .Bounds = ParticleBounds::Wide,
          .Modifiers = {OpacityLine{1, 0}, Gravity{Downward, 30}}};
}

EmitterDef PickupFlashes() {
  return {.Circle = EmitterCircle{5},
          .Budget = 100,
          .Lifetime = 0.5f,
          .ReleaseQuantity = 3,
          .Speed = {-250, 250},
          .Scale = 64,
          .Red = 0.95f,
          .Green = 0.95f,
          .Blue = 0.4f,
          .Texture = &AssetLoader::ParticleTextureA.Get(),
          .Modifiers = {ScaleCurve{64, 0.1f, 100, 0}, OpacityCurve{0.8f, 0.1f, 1, 0}}};
}

EmitterDef LampSparks() {
  // Opacity and the start of OpacityLine are both 0.5, and belong together in the same way.
  return {.Budget = 20,
          .Lifetime = 1,
          .ReleaseQuantity = 10,
          .Speed = {100, 150},
          .Opacity = 0.5f,
          .Scale = {15, 30},
          .Red = 0,
          .Green = 0.92f,
          .Blue = 0.92f,
          .Texture = &AssetLoader::ParticleTextureA.Get(),
          .Bounds = ParticleBounds::Wide,
          .Modifiers = {OpacityLine{0.5f, 0}, Gravity{Downward, 20}}};
}

EmitterDef LaserHits() {
  // The scale line starts at 36, the middle of the range from 24 to 48.
  return {.Budget = 160,
          .Lifetime = 0.35f,
          .Speed = {-200, 200},
          .Opacity = 0.8f,
          .Scale = {24, 48},
          .Green = 0,
          .Blue = 0,
          .Rotation = {0, 1},
          .Texture = &AssetLoader::ParticleTextureA.Get(),
          .Modifiers = {OpacityLine{0.8f, 0}, ScaleLine{36, 0}}};
}

}  // namespace

// The header gives the budget a default, which the constructor below relies on. The colour runs
// from pure red to a pale one while the spark shrinks to nothing.
EmitterDef LaserSparks(float lifetime, int budget) {
  return {.Budget = budget,
          .Lifetime = lifetime,
          .Speed = {-75, 75},
          .Opacity = 0.8f,
          .Scale = {8, 16},
          .Green = 0,
          .Blue = 0,
          .Texture = &AssetLoader::ParticleTextureB.Get(),
          .Modifiers = {ColourLine{{1, 0, 0}, {1, 0.8f, 0.8f}}, ScaleLine{30, 0}}};
}

// The two laser spark effects differ only in lifetime, and so in reach: at a speed of 75 a spark
// gets about 26 away in 0.35 s and 15 in 0.2 s.
PlayEffects::PlayEffects()
    : PickupEffect(CreatePickupEffect()),
      ChainPuffEffect{LampSparks()},
      LaserHitEffect{LaserHits()},
      LaserSparkEffect{LaserSparks(0.35f)},
      LaserShortSparkEffect{LaserSparks(0.2f)},
      JumpDustEffect(CreateRisingDust()),
      JumpDustLeftEffect(CreateDustDriftingLeft()),
      JumpDustRightEffect(CreateDustDriftingRight()) {}

// An effect added to the class must be added to this list too, or it keeps its particles. The list
// holds pointers because one of effects would reset copies.
void PlayEffects::Reset() {
  for (ParticleEffect* effect :
       {&PickupEffect, &ChainPuffEffect, &LaserHitEffect, &LaserSparkEffect, &LaserShortSparkEffect,
        &JumpDustEffect, &JumpDustLeftEffect, &JumpDustRightEffect}) {
    effect->Reset();
  }
}

// Two emitters in one effect, the sparks outlasting the flashes by a second.
ParticleEffect CreatePickupEffect() { return {PickupSparks(), PickupFlashes()}; }

ParticleEffect CreateBloodEffect() {
  // The drops are immortal and have no opacity modifier, so they do not fade. That lets the
  // renderer show the blood of earlier attempts as well. Gravity pulls them down while the damping
  // slows them.
  return {EmitterDef{.Circle = EmitterCircle{10},
                     .Budget = 150,
                     .Lifetime = Immortal,
                     .ReleaseQuantity = 5,
                     .Speed = {50, 300},
                     .Scale = {30, 50},
                     .Red = 0.85f,
                     .Green = 0,
                     .Blue = 0,
                     .Texture = &AssetLoader::BloodTexture.Get(),
                     .Bounds = ParticleBounds::Narrow,
                     .Modifiers = {Gravity{Downward, 30}, Damping{0.5f}}}};
}

}  // namespace tarn
