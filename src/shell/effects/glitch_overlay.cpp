/*
 * Animates and draws the layers laid over the screen, and drives the colour slip of the glitch
 * shader. Update moves the band, runs the jitter timer and sets the pulse of the centre picture;
 * Draw only reads the results. The slip goes straight into the shared GlitchEffect, which neither
 * draw method here uses itself.
 */
#include "shell/effects/glitch_overlay.h"

#include "kit/graphics/sprite_batch.h"
#include "shell/asset_loader.h"
#include "shell/main_game.h"

namespace tarn {
namespace {

constexpr Rectangle Screen = MainGame::ScreenBounds;

// The band moves a pixel per millisecond, and spends most of its round out of sight.
constexpr float BandStartY = -300;
// From -300 to 3000 a round takes 3.3 s.
constexpr float BandEndY = 3000;

constexpr TimeSpan BurstLength = 250ms;
constexpr float RestingSlip = 0.00025f;  // of the picture's size

constexpr float MinCentreScale = 26.2f;
constexpr float CentrePulseScale = 0.9f;

constexpr int NoiseReach = 100;  // px
constexpr float NoiseOpacity = 0.05f;

// Red and blue slip apart along the diagonal.
void SetColourSlip(float slip) {
  Effect& effect = AssetLoader::GlitchEffect;
  effect.Set("RedOffset", Vector2(-slip));
  effect.Set("BlueOffset", Vector2(slip));
  effect.Set("GreenOffset", Vector2(0));
}

}  // namespace

void GlitchOverlay::Initialize() {
  bandY_ = BandStartY;
  jitterApplied_ = false;
  SetColourSlip(RestingSlip);
}

void GlitchOverlay::Update(const GameTime& time) {
  MoveBand(time);
  UpdateJitter(time);
  // The sine plus 1 runs from 0 to 2, so the scale swings between 26.2 and 28.0, once in about 3.1
  // s.
  const float pulse = static_cast<float>(std::sin(2 * TotalSeconds(time.Total))) + 1;
  centreScale_ = pulse * CentrePulseScale + MinCentreScale;
}

void GlitchOverlay::MoveBand(const GameTime& time) {
  bandY_ += time.ElapsedMilliseconds();
  if (bandY_ >= BandEndY) bandY_ = BandStartY;
}

void GlitchOverlay::UpdateJitter(const GameTime& time) {
  JitterTimer -= time.Elapsed;
  if (JitterTimer <= TimeSpan::zero()) JitterTimer = JitterPeriod;

  // The timer counts down, so the burst fills the last 250 ms of each period. A new slip is drawn
  // at every update within it, which makes the colours shake.
  if (JitterTimer < BurstLength) {
    SetColourSlip(jitterRandom_.Next(2, 7) / 1000.0f);
    jitterApplied_ = true;
  } else if (jitterApplied_) {
    SetColourSlip(RestingSlip);
  }
}

void GlitchOverlay::Draw(SpriteBatch& batch) const {
  const Texture2D& centre = AssetLoader::OverlayCentreTexture;
  const Texture2D& band = AssetLoader::OverlayBandTexture;

  batch.Begin();
  batch.Draw(centre, Screen.Center().ToVector(),
             {.Origin = centre.Bounds().Center().ToVector(), .Scale = Vector2(centreScale_)});
  batch.DrawStretched(band, {0, Truncate(bandY_), Screen.Width, band.Height()});
  batch.DrawStretched(AssetLoader::OverlayScreenTexture, Screen);
  batch.End();
}

void GlitchOverlay::DrawNoise(SpriteBatch& batch) {
  const int x = noiseRandom_.Next(-NoiseReach, NoiseReach);
  const int y = noiseRandom_.Next(-NoiseReach, NoiseReach);

  batch.Begin();
  batch.DrawStretched(AssetLoader::OverlayNoiseTexture,
                      Screen.Inflated(NoiseReach, NoiseReach).Moved(x, y),
                      {.Tint = Color::White * NoiseOpacity});
  batch.End();
}

}  // namespace tarn
