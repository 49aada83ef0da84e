#include "level/level_renderer.h"

#include "kit/particles/particle_renderer.h"
#include "level/level_layers.h"
#include "level/staging.h"
#include "shell/art/tile_art.h"
#include "shell/asset_loader.h"
#include "shell/main_game.h"

namespace tarn {
namespace {

constexpr Rectangle Screen = MainGame::ScreenBounds;

// Only where soft drops pile up to more than this alpha do they show, which makes them run together
// like a liquid.
constexpr int BloodAlpha = 230;

constexpr Color DimColour = Color::FromFloats(0.6f, 0.6f, 0.6f);
constexpr float ViewShadeScale = 10;
constexpr Color ShadowColour = Color::FromFloats(0, 0, 0, 0.3f);
constexpr Point ShadowOffset{8, 4};
constexpr int OffsetViewShift = 32;      // px to the left
constexpr float ShockwaveSpeed = 0.75f;  // screen widths per second

std::unique_ptr<RenderTarget> CreateBlurTarget(GraphicsDevice& device) {
  return device.CreateRenderTarget(GaussianBlur::TargetRectangle.Width,
                                   GaussianBlur::TargetRectangle.Height);
}

}  // namespace

LevelRenderer::LevelRenderer(ScreenDirector& director)
    : director_(director),
      batch_(director.GetSpriteBatch()),
      blur_(director.Graphics()),
      alphaTest_(director.Graphics().CreateAlphaTestEffect(BloodAlpha)),
      bloodTarget_(director.CreateScreenTarget()),
      shadeTarget_(director.CreateScreenTarget()),
      foregroundTarget_(director.CreateScreenTarget()),
      frameTarget_(director.CreateScreenTarget()),
      firstBlurTarget_(CreateBlurTarget(director.Graphics())),
      secondBlurTarget_(CreateBlurTarget(director.Graphics())) {}

void LevelRenderer::Draw(Level& level, std::span<const ParticleEffect> oldBlood,
                         const GameTime& time) {
  const bool hasBlood = !oldBlood.empty() || level.LevelEffect.ActiveCount() > 0;
  if (hasBlood) DrawBlood(level, oldBlood);
  DrawShade(level);
  DrawForeground(level, hasBlood, time);
  const Texture2D& shadow =
      blur_.PerformBlur(*foregroundTarget_, batch_, *firstBlurTarget_, *secondBlurTarget_);
  ComposeFrame(level, shadow, time);
  ShowFrame(level.GetShockwave());
}

void LevelRenderer::StartPass(RenderTarget& target, Color background) {
  director_.Graphics().SetRenderTarget(&target);
  director_.Graphics().Clear(background);
}

void LevelRenderer::Copy(const Texture2D& picture, const BatchSettings& settings,
                         Vector2 position) {
  batch_.Begin(settings);
  batch_.Draw(picture, position);
  batch_.End();
}

void LevelRenderer::DrawBlood(const Level& level, std::span<const ParticleEffect> oldBlood) {
  StartPass(*bloodTarget_, Color::Transparent);
  batch_.Begin({.Transform = level.CameraTransform()});
  for (const ParticleEffect& blood : oldBlood) DrawParticles(batch_, blood);
  DrawParticles(batch_, level.LevelEffect);
  batch_.End();
}

void LevelRenderer::DrawShade(const Level& level) {
  StartPass(*shadeTarget_, DimColour);
  batch_.Begin({.Transform = level.CameraTransform()});
  for (const HangingChain& lamp : level.Entities.ChainHazards) lamp.DrawLight(batch_);
  batch_.Draw(AssetLoader::ShadeSheet, level.CameraPosition,
              {.Source = TileArt::ViewShade, .Scale = Vector2(ViewShadeScale)});
  batch_.End();
}

void LevelRenderer::DrawForeground(Level& level, bool hasBlood, const GameTime& time) {
  StartPass(*foregroundTarget_, Color::Transparent);
  batch_.Begin({.Transform = level.CameraTransform()});
  DrawBehindBlood(level, time, batch_);
  batch_.End();

  if (hasBlood) Copy(*bloodTarget_, {.Shader = alphaTest_.get()});

  batch_.Begin({.Transform = level.CameraTransform()});
  DrawOverBlood(level, time, batch_);
  batch_.End();
}

void LevelRenderer::ComposeFrame(Level& level, const Texture2D& shadow, const GameTime& time) {
  const int shiftX = level.OffsetView ? -OffsetViewShift : 0;
  const Vector2 shift(shiftX, 0);
  const Matrix camera = level.CameraTransform();

  // The back wall goes straight into the frame, which saves a full-screen layer and its copy.
  StartPass(*frameTarget_, Color::Black);
  batch_.Begin({.Transform = Translation(shift) * camera});
  DrawBackWall(level, batch_);
  batch_.End();

  batch_.Begin();
  if (level.OffsetView) {
    const Rectangle uncovered{Screen.Right() + shiftX, 0, OffsetViewShift, Screen.Height};
    batch_.DrawStretched(AssetLoader::WhitePixel, uncovered, {.Tint = Color::Black});
  }
  batch_.DrawStretched(shadow, Screen.Moved(shiftX + ShadowOffset.X, ShadowOffset.Y),
                       {.Tint = ShadowColour});
  batch_.Draw(*foregroundTarget_, shift);
  batch_.End();

  batch_.Begin(
      {.Transform = level.OffsetView ? Translation(shift - level.CameraPosition) : camera});
  DrawParticles(batch_, level.Effects.ChainPuffEffect);
  DrawParticles(batch_, level.Effects.PickupEffect);
  batch_.End();

  batch_.Begin({.Transform = Translation(shift) * camera});
  DrawParticles(batch_, level.Effects.LaserHitEffect);
  batch_.End();

  Copy(*shadeTarget_, {.Blend = BlendState::Multiply}, shift);

  if (level.LevelIndex == RisingFloorLevel) {
    batch_.Begin({.Transform = camera});
    for (const LargeMovingBlock& slab : level.Entities.LargeMovingBlocks) slab.Draw(time, batch_);
    batch_.End();
  }
}

void LevelRenderer::ShowFrame(const Shockwave& shockwave) {
  // The frame is opaque and covers the scene, so there is nothing to clear or to blend with.
  director_.Graphics().SetRenderTarget(&director_.SceneTarget());
  Copy(*frameTarget_, {.Blend = BlendState::Opaque, .Shader = &AssetLoader::GlitchEffect.Get()});
  if (!shockwave.IsActive) return;

  Effect& shader = AssetLoader::ShockwaveEffect;
  shader.Set("CentreX", shockwave.Centre.x);
  shader.Set("CentreY", shockwave.Centre.y);
  shader.Set("Radius", shockwave.Age * ShockwaveSpeed);
  shader.Set("Strength", Shockwave::Lifetime - shockwave.Age);
  Copy(*frameTarget_, {.Shader = &shader});
}

}  // namespace tarn
