/*
 * Builds the particle effects for the two ends of a shot's flight. The muzzle effect joins four
 * emitters, of which a gun's design varies only the smoke and spark lifetimes and the flash
 * budget, while the impact effect has a single fixed emitter. SetDrift can later turn the push on
 * all emitters of an effect.
 */
#include "enemies/gun_effects.h"

#include "shell/asset_loader.h"

namespace tarn {
namespace {

// Longer than the time for which a hit keeps asking for its burst, so that it gets just one.
constexpr float TriggerCooldown = 0.25f;  // s

// A faint puff that goes from brown to mid grey while it fades and shrinks. The release equals the
// budget, so one trigger uses all five particles.
EmitterDef Smoke(float lifetime) {
  constexpr float Grey = 128 / 255.0f;
  return {
      .Circle = EmitterCircle{.Radius = 1},
      .Budget = 5,
      .Lifetime = lifetime,
      .ReleaseQuantity = 5,
      .Speed = {-64, 64},
      .Scale = 12,
      .Red = Grey,
      .Green = Grey,
      .Blue = Grey,
      .Texture = &AssetLoader::ParticleTextureC.Get(),
      .Cooldown = TriggerCooldown,
      .Modifiers = {OpacityLine{0.1f, 0}, ScaleLine{42, 0}, Damping{1}, RotationRate{1},
                    ColourLine{Vector3(78, 65, 54) / 255.0f, Vector3(Grey)},
                    Gravity{.Strength = 30}},
  };
}

// Additive blending makes overlapping sparks brighter. The definition points to the shared texture
// and holds no copy, so the asset must stay loaded while the effect is in use.
EmitterDef Sparks(float lifetime) {
  return {
      .Circle = EmitterCircle{.Radius = 1},
      .Budget = 9,
      .Lifetime = lifetime,
      .ReleaseQuantity = 9,
      .Speed = {-50, 50},
      .Scale = {8, 16},
      .Red = {0.8f, 1},
      .Green = 0.5f,
      .Blue = 0,
      .Rotation = {-1.471f, 1.471f},
      .Texture = &AssetLoader::ParticleTextureB.Get(),
      .Blend = ParticleBlend::Additive,
      .Cooldown = TriggerCooldown,
      .Modifiers = {OpacityLine{0.5f, 0}, Damping{1}, RotationRate{1}, Gravity{.Strength = 25}},
  };
}

// These have no Gravity modifier, unlike the smoke and the sparks, and stronger damping.
EmitterDef Glints() {
  return {
      .Budget = 12,
      .Lifetime = 0.375f,
      .ReleaseQuantity = 12,
      .Speed = {-75, 75},
      .Scale = {3, 7},
      .Green = 0.878f,
      .Blue = 0.752f,
      .Texture = &AssetLoader::ParticleTextureA.Get(),
      .Blend = ParticleBlend::Additive,
      .Cooldown = TriggerCooldown,
      .Modifiers = {OpacityLine{1, 0}, Damping{2}},
  };
}

EmitterDef Flash(int budget) {
  return {
      .Budget = budget,
      .Lifetime = 0.1f,
      .Speed = 50,
      .Opacity = 0.5f,
      .Scale = 96,
      .Texture = &AssetLoader::ParticleTextureA.Get(),
      .Blend = ParticleBlend::Additive,
      .Cooldown = TriggerCooldown,
      .Modifiers = {OpacityLine{1, 0}},
  };
}

}  // namespace

ParticleEffect MakeMuzzleEffect(const MuzzleDesign& design) {
  return {Smoke(design.SmokeLifetime), Sparks(design.SparkLifetime), Glints(),
          Flash(design.FlashBudget)};
}

ParticleEffect MakeImpactEffect() {
  return {EmitterDef{
      .Budget = 5,
      .Lifetime = 0.4f,
      .ReleaseQuantity = 5,
      .Speed = {75, -75},
      .Opacity = 0.8f,
      .Scale = {8, 16},
      .Texture = &AssetLoader::ImpactParticleTexture.Get(),
      .Cooldown = TriggerCooldown,
      .Modifiers = {Gravity{.Strength = 2}, ColourLine{{1, 1, 0.75f}, {1, 0.75f, 0}},
                    ScaleLine{30, 0}},
  }};
}

void SetDrift(ParticleEffect& effect, Vector2 drift) {
  // The vector sets only the direction and scale of the push. Each emitter keeps its own Strength:
  // 30 for smoke, 25 for sparks, 2 for the impact.
  for (Emitter& emitter : effect.Emitters) emitter.SetGravityDirection(drift);
}

}  // namespace tarn
