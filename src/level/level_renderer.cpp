/*
 * Builds each frame in off-screen targets, every pass using what earlier ones left. Blood and
 * shade get a target each, the foreground takes in the blood, and a blurred copy of the foreground
 * becomes its shadow. These are put together in the frame target, which is then copied to the
 * scene through the glitch shader, with the shock wave on top. Positions go through the level's
 * camera once, so finished targets are already in screen pixels.
 */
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

constexpr Color DimColour = Color::FromFloats(0.6f, 0.6f, 0.6f);
constexpr float ViewShadeScale = 10;
constexpr Color ShadowColour = Color::FromFloats(0, 0, 0, 0.3f);
constexpr Point ShadowOffset{8, 4};
// Over the 1.5 s of a shock wave the radius grows to 1.125 screen widths.
constexpr float ShockwaveSpeed = 0.75f;      // screen widths per second
constexpr float ShockwaveHalfWidth = 0.05f;  // screen widths

// The size comes from GaussianBlur, not from the screen, so ComposeFrame has to stretch the
// shadow.
std::unique_ptr<RenderTarget> CreateBlurTarget(GraphicsDevice& device) {
  return device.CreateRenderTarget(GaussianBlur::TargetRectangle.Width,
                                   GaussianBlur::TargetRectangle.Height);
}

// Marks where on the screen there is blood, so that only those parts of the blood target need
// copying. A drop of scale 40 marks 20 pixels around its centre.
void MarkDrops(ScreenPatches& patches, const ParticleEffect& blood, const Matrix& camera) {
  for (const Emitter& emitter : blood.Emitters) {
    for (const ParticleRecord& drop : emitter.Particles()) {
      if (!drop.Active || drop.Opacity <= 0) continue;
      patches.MarkAround(Transformed(drop.Position, camera), drop.Scale / 2);
    }
  }
}

}  // namespace

LevelRenderer::LevelRenderer(ScreenDirector& director)
    : director_(director),
      batch_(director.GetSpriteBatch()),
      blur_(director.Graphics()),
      alphaTest_(director.Graphics().CreateAlphaTestEffect(AssetLoader::BloodAlpha)),
      bloodTarget_(director.CreateScreenTarget()),
      shadeTarget_(director.CreateScreenTarget()),
      foregroundTarget_(director.CreateScreenTarget()),
      frameTarget_(director.CreateScreenTarget()),
      firstBlurTarget_(CreateBlurTarget(director.Graphics())),
      secondBlurTarget_(CreateBlurTarget(director.Graphics())) {}

void LevelRenderer::Draw(Level& level, std::span<const ParticleEffect> oldBlood,
                         const GameTime& time) {
  ScreenPatches bloodied;
  for (const ParticleEffect& blood : oldBlood) MarkDrops(bloodied, blood, level.CameraTransform());
  MarkDrops(bloodied, level.LevelEffect, level.CameraTransform());

  // With nothing marked the blood target keeps an older picture. That does not show, because
  // DrawForeground copies marked patches only.
  if (!bloodied.IsEmpty()) DrawBlood(level, oldBlood);
  DrawShade(level);
  DrawForeground(level, bloodied, time);
  // Needs the finished foreground, as the shadow takes its shape from it.
  const Texture2D& shadow = blur_.PerformBlur(*foregroundTarget_, batch_, *firstBlurTarget_,
                                              *secondBlurTarget_, ShadowColour);
  ComposeFrame(level, shadow, time);
  ShowFrame(level.GetShockwave());
}

// Clear acts on the target that is set, so the target has to be set first.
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
  // Old blood first, so that the drops of this attempt lie on top.
  for (const ParticleEffect& blood : oldBlood) DrawParticles(batch_, blood);
  DrawParticles(batch_, level.LevelEffect);
  batch_.End();
}

void LevelRenderer::DrawShade(const Level& level) {
  // This target is multiplied with the frame, so the background sets the darkness away from lamps:
  // a colour value of 200 becomes 120 there. The lamps are drawn over it.
  StartPass(*shadeTarget_, DimColour);
  batch_.Begin({.Transform = level.CameraTransform()});
  for (const HangingChain& lamp : level.Entities.ChainHazards) lamp.DrawLight(batch_);
  batch_.End();

  // Apart from the lights, which are tinted: a run of sprites without any tint is drawn faster.
  batch_.Begin({.Transform = level.CameraTransform()});
  // Placed at the camera position, which the transform takes away again, so the picture stays with
  // the view. Only the shake moves it: with a shake of 4, 0 it lands at 4, 0.
  batch_.Draw(AssetLoader::ShadeSheet, level.CameraPosition,
              {.Source = TileArt::ViewShade, .Scale = Vector2(ViewShadeScale)});
  batch_.End();
}

void LevelRenderer::DrawForeground(Level& level, const ScreenPatches& bloodied,
                                   const GameTime& time) {
  StartPass(*foregroundTarget_, Color::Transparent);
  batch_.Begin({.Transform = level.CameraTransform()});
  DrawBehindBlood(level, time, batch_);
  batch_.End();

  // No camera here, as the blood target is already in screen pixels. The alpha test works on the
  // drops after they have blended with each other, which it could not do while they are drawn one
  // by one.
  batch_.Begin({.Sampler = SamplerState::PointClamp, .Shader = alphaTest_.get()});
  bloodied.Draw(batch_, *bloodTarget_);
  batch_.End();

  batch_.Begin({.Transform = level.CameraTransform()});
  DrawOverBlood(level, time, batch_);
  batch_.End();
}

void LevelRenderer::ComposeFrame(Level& level, const Texture2D& shadow, const GameTime& time) {
  // In an offset view the picture moves left by OffsetViewShift. The foreground and shade targets
  // get the shift alone, since the camera is already in them, while what is drawn afresh gets
  // both.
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
    // The strip at the right edge that the shifted picture leaves free. It must be blackened after
    // the back wall, whose tiles can reach into it.
    const Rectangle uncovered{Screen.Right() + shiftX, 0, OffsetViewShift, Screen.Height};
    batch_.DrawStretched(AssetLoader::WhitePixel, uncovered, {.Tint = Color::Black});
  }
  // Before the foreground, so that the shadow shows only where it sticks out, to the right and
  // below.
  batch_.DrawStretched(shadow, Screen.Moved(shiftX + ShadowOffset.X, ShadowOffset.Y));
  batch_.Draw(*foregroundTarget_, shift);
  batch_.End();

  // In an offset view these two effects leave out the shake, while the laser hits below keep it.
  batch_.Begin(
      {.Transform = level.OffsetView ? Translation(shift - level.CameraPosition) : camera});
  DrawParticles(batch_, level.Effects.ChainPuffEffect);
  DrawParticles(batch_, level.Effects.PickupEffect);
  batch_.End();

  batch_.Begin({.Transform = Translation(shift) * camera});
  DrawParticles(batch_, level.Effects.LaserHitEffect);
  batch_.End();

  // Darkens everything drawn so far, effects included.
  Copy(*shadeTarget_, {.Blend = BlendState::Multiply}, shift);

  // After the shade and outside the foreground, so these slabs are neither dimmed nor cast a
  // shadow.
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

  // At an age of 0.4 s the radius is 0.3 screen widths and the strength 1.1. The strength reaches
  // zero just as the lifetime ends.
  const float radius = shockwave.Age * ShockwaveSpeed;
  Effect& shader = AssetLoader::ShockwaveEffect;
  shader.Set("CentreX", shockwave.Centre.x);
  shader.Set("CentreY", shockwave.Centre.y);
  shader.Set("Radius", radius);
  shader.Set("Strength", Shockwave::Lifetime - shockwave.Age);
  shader.Set("HalfWidth", ShockwaveHalfWidth);

  ScreenPatches ring;
  // Only the band of the ring is drawn again, from 0.25 to 0.35 screen widths at a radius of 0.3.
  // The inner radius is negative at first, until the ring has grown past its half width.
  ring.MarkRing(shockwave.Centre * Screen.Size(), (radius - ShockwaveHalfWidth) * Screen.Width,
                (radius + ShockwaveHalfWidth) * Screen.Width);
  batch_.Begin({.Shader = &shader});
  // Reads the frame target, as the scene target is the one being drawn into.
  ring.Draw(batch_, *frameTarget_);
  batch_.End();
}

}  // namespace tarn
