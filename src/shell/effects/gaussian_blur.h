// Blurs a picture in two passes, across and then down, at a quarter of the screen's size.
#pragma once

#include <span>
#include <vector>

#include "kit/graphics/graphics_device.h"
#include "shell/prelude.h"

namespace tarn {

class GaussianBlur {
 public:
  // The size of both targets.
  static constexpr Rectangle TargetRectangle{0, 0, 320, 192};

  // Needs the early assets.
  explicit GaussianBlur(GraphicsDevice& device);

  // A tint costs nothing here, and much when the result is drawn at full size.
  // Returns the second target, and leaves it set. Throws std::logic_error without the shader.
  RenderTarget& PerformBlur(const Texture2D& source, SpriteBatch& batch, RenderTarget& first,
                            RenderTarget& second, Color tint = Color::White);

  void ComputeKernel(int radius, float amount);
  void ComputeOffsets(float width, float height);
  void SetKernel() const;

  int Radius() const { return radius_; }
  float Amount() const { return amount_; }
  float Sigma() const { return radius_ / amount_; }
  std::span<const float> Kernel() const { return kernel_; }
  std::span<const Vector2> HorizontalOffsets() const { return horizontalOffsets_; }
  std::span<const Vector2> VerticalOffsets() const { return verticalOffsets_; }

 private:
  void RunPass(const Texture2D& source, SpriteBatch& batch, RenderTarget& target,
               std::span<const Vector2> offsets, Color tint);

  GraphicsDevice& device_;
  int radius_ = 0;
  float amount_ = 0;
  std::vector<float> kernel_;
  std::vector<Vector2> horizontalOffsets_;
  std::vector<Vector2> verticalOffsets_;
};

}  // namespace tarn
