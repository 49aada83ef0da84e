/*
 * Computes the weights and sample offsets of a Gaussian blur and runs its two passes. The
 * constructor prepares both for the fixed target size and hands the weights to the shared shader
 * once; the offsets are set anew in each pass, since the directions differ.
 */
#include "shell/effects/gaussian_blur.h"

#include "kit/graphics/sprite_batch.h"
#include "shell/asset_loader.h"

namespace tarn {
namespace {

constexpr int DefaultRadius = 4;  // texels; the shader takes 2 x 4 + 1 samples
constexpr float DefaultAmount = 2;

}  // namespace

GaussianBlur::GaussianBlur(GraphicsDevice& device) : device_(device) {
  ComputeKernel(DefaultRadius, DefaultAmount);
  ComputeOffsets(TargetRectangle.Width, TargetRectangle.Height);
  SetKernel();
}

void GaussianBlur::ComputeKernel(int radius, float amount) {
  radius_ = radius;
  amount_ = amount;
  // With the defaults sigma is 4 / 2 = 2, so this is 8.
  const float twoSigmaSquare = Sigma() * 2 * Sigma();
  const float root = std::sqrt(twoSigmaSquare * Pi);

  kernel_.clear();
  float total = 0;
  for (int tap = -radius; tap <= radius; ++tap) {
    total += kernel_.emplace_back(std::exp(-(tap * tap) / twoSigmaSquare) / root);
  }
  // The cut-off tails leave the sum short of 1; dividing by it keeps the picture's brightness.
  for (float& weight : kernel_) weight /= total;
}

// Uses radius_, so ComputeKernel must run first. Offsets are fractions of the texture: at width
// 320, tap 4 gives 4 / 320 = 0.0125.
void GaussianBlur::ComputeOffsets(float width, float height) {
  horizontalOffsets_.clear();
  verticalOffsets_.clear();
  for (int tap = -radius_; tap <= radius_; ++tap) {
    horizontalOffsets_.emplace_back(tap * (1 / width), 0);
    verticalOffsets_.emplace_back(0, tap * (1 / height));
  }
}

void GaussianBlur::SetKernel() const {
  AssetLoader::BlurEffect.Get().SetArray("Weights", Kernel());
}

RenderTarget& GaussianBlur::PerformBlur(const Texture2D& source, SpriteBatch& batch,
                                        RenderTarget& first, RenderTarget& second, Color tint) {
  RunPass(source, batch, first, horizontalOffsets_, Color::White);
  // Only this pass tints, or the colour would be applied twice.
  RunPass(first, batch, second, verticalOffsets_, tint);
  return second;
}

void GaussianBlur::RunPass(const Texture2D& source, SpriteBatch& batch, RenderTarget& target,
                           std::span<const Vector2> offsets, Color tint) {
  Effect& effect = AssetLoader::BlurEffect;
  effect.SetArray("Offsets", offsets);
  device_.SetRenderTarget(&target);

  batch.Begin({.Blend = BlendState::Opaque, .Shader = &effect});
  batch.DrawStretched(source, TargetRectangle, {.Tint = tint});
  batch.End();
}

}  // namespace tarn
