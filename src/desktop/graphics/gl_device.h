// The graphics device on OpenGL ES 3. Its back buffer is the window itself, seen through a
// letterbox viewport, so showing a frame costs no copy.
#pragma once

#include <array>
#include <optional>

#include "desktop/graphics/gl_window.h"
#include "desktop/graphics/image.h"
#include "kit/graphics/graphics_device.h"

namespace desktop {

class GlEffect;

class GlDevice final : public GraphicsDevice {
 public:
  // By default offscreen, at 1280 x 768. Throws std::runtime_error as GlWindow does.
  explicit GlDevice(const WindowSettings& settings = {.IsOffscreen = true});
  ~GlDevice() override;

  std::unique_ptr<Texture2D> CreateTexture(Image image);
  std::unique_ptr<Texture2D> LoadTexture(const std::filesystem::path& file) override;
  std::unique_ptr<Effect> LoadEffect(const std::filesystem::path& file) override;
  std::unique_ptr<Effect> CreateAlphaTestEffect(int referenceAlpha) override;
  std::unique_ptr<RenderTarget> CreateRenderTarget(int width, int height) override;

  void SetBackBufferSize(int width, int height) override;
  void SetRenderTarget(RenderTarget* target) override;
  Rectangle Viewport() const override;
  void Clear(Color color) override;
  void DrawQuads(const DrawState& state, std::span<const SpriteQuad> quads) override;

  GlWindow& Window() { return window_; }

  // Follows the window's size, selects the back buffer and blacks out the bars around it.
  void BeginFrame();

  // Takes a place as a share (0..1) of the window.
  Vector2 WindowToBackBuffer(Vector2 share) const;

  // Waits until everything is drawn, for whoever times it.
  void Finish();

  // The current target or, for the back buffer, the whole window with its bars.
  Image ReadPixels() const;
  void SavePng(const std::filesystem::path& file) const { desktop::SavePng(ReadPixels(), file); }

 private:
  class Target;

  void CreateQuadIndices();
  void CreateSamplers();
  void BindTarget();
  void Apply(const DrawState& state);
  const GlEffect& EffectFor(const DrawState& state, std::span<const SpriteQuad> quads) const;
  bool HasBars() const;

  GlWindow window_;
  std::unique_ptr<GlEffect> tintedEffect_;
  std::unique_ptr<GlEffect> untintedEffect_;
  unsigned quadIndices_ = 0;
  std::array<unsigned, 2> samplers_{};  // by SamplerState
  Point backBufferSize_;
  Point windowSize_;  // px
  const Target* target_ = nullptr;
  std::optional<BlendState> blend_;
  std::optional<SamplerState> sampler_;
};

}  // namespace desktop
