// What the kit needs of a graphics card: textures, render targets, shaders and textured quads.
#pragma once

#include <filesystem>
#include <memory>
#include <span>

#include "kit/graphics/color.h"
#include "kit/graphics/effect.h"
#include "kit/graphics/texture.h"

namespace kit {

enum class BlendState {
  AlphaBlend,  // source + target x (1 - source alpha)
  Additive,    // source + target; the target keeps its alpha
  Multiply,    // source x target
  Opaque,      // source
};

enum class SamplerState { LinearClamp, PointClamp };

struct SpriteVertex {
  Vector2 Position{};  // px of the current target
  Vector2 TexCoord{};
  Color Tint;
};

// Top left, top right, bottom left, bottom right.
struct SpriteQuad {
  SpriteVertex Corners[4];
};

struct DrawState {
  const Texture2D* Texture = nullptr;
  BlendState Blend = BlendState::AlphaBlend;
  SamplerState Sampler = SamplerState::LinearClamp;
  const Effect* Shader = nullptr;  // none: texture x tint
};

// Everything a device makes must be destroyed before the device.
class GraphicsDevice {
 public:
  virtual ~GraphicsDevice() = default;

  // Both throw ContentError. A PNG file's straight alpha is premultiplied on the way in.
  virtual std::unique_ptr<Texture2D> LoadTexture(const std::filesystem::path& file) = 0;
  virtual std::unique_ptr<Effect> LoadEffect(const std::filesystem::path& file) = 0;

  // Draws only the pixels whose alpha is above the reference (0..255).
  virtual std::unique_ptr<Effect> CreateAlphaTestEffect(int referenceAlpha) = 0;
  virtual std::unique_ptr<RenderTarget> CreateRenderTarget(int width, int height) = 0;

  // The back buffer as the game sees it; the device fits it to the display.
  virtual void SetBackBufferSize(int width, int height) = 0;

  // Null selects the back buffer, as does destroying the current target.
  virtual void SetRenderTarget(RenderTarget* target) = 0;

  // The whole of the current target.
  virtual Rectangle Viewport() const = 0;

  virtual void Clear(Color color) = 0;
  virtual void DrawQuads(const DrawState& state, std::span<const SpriteQuad> quads) = 0;
};

}  // namespace kit
