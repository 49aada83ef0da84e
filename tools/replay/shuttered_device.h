// A graphics device that paints only while its shutter is open. Animations advance inside draws,
// so a true shot needs every frame before it to be drawn, but none of them to be painted.
#pragma once

#include "desktop/graphics/gl_device.h"
#include "shell/prelude.h"

namespace tarn {

class ShutteredDevice final : public GraphicsDevice {
 public:
  desktop::GlDevice Device;
  bool IsOpen = false;

  std::unique_ptr<Texture2D> LoadTexture(const std::filesystem::path& file) override {
    return Device.LoadTexture(file);
  }
  std::unique_ptr<Effect> LoadEffect(const std::filesystem::path& file) override {
    return Device.LoadEffect(file);
  }
  std::unique_ptr<Effect> CreateAlphaTestEffect(int referenceAlpha) override {
    return Device.CreateAlphaTestEffect(referenceAlpha);
  }
  std::unique_ptr<RenderTarget> CreateRenderTarget(int width, int height) override {
    return Device.CreateRenderTarget(width, height);
  }
  void SetBackBufferSize(int width, int height) override {
    Device.SetBackBufferSize(width, height);
  }
  void SetRenderTarget(RenderTarget* target) override { Device.SetRenderTarget(target); }
  Rectangle Viewport() const override { return Device.Viewport(); }

  void Clear(Color color) override {
    if (IsOpen) Device.Clear(color);
  }
  void DrawQuads(const DrawState& state, std::span<const SpriteQuad> quads) override {
    if (IsOpen) Device.DrawQuads(state, quads);
  }
};

}  // namespace tarn
