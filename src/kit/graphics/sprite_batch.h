// Collects sprites and text, and hands them to the device in the order they were drawn.
#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "kit/graphics/graphics_device.h"
#include "kit/graphics/sprite_font.h"

namespace kit {

enum class SpriteSortMode { Deferred, Immediate };

// A flip mirrors the picture within its place; the origin is not mirrored.
enum class SpriteEffects { None, FlipHorizontally, FlipVertically };

struct BatchSettings {
  SpriteSortMode Sort = SpriteSortMode::Deferred;
  BlendState Blend = BlendState::AlphaBlend;
  SamplerState Sampler = SamplerState::LinearClamp;
  const Effect* Shader = nullptr;
  Matrix Transform{1.0f};
};

struct SpriteStyle {
  std::optional<Rectangle> Source;  // none: the whole texture
  Color Tint = Color::White;
  float Rotation = 0;  // radians clockwise, about the origin
  Vector2 Origin{};    // texels from the source's top left
  Vector2 Scale{1.0f};
  SpriteEffects Effects = SpriteEffects::None;
};

struct TextStyle {
  Color Tint = Color::White;
  float Rotation = 0;
  Vector2 Origin{};
  float Scale = 1;
};

// Allocates nothing after construction. Begin and End out of turn throw std::logic_error.
class SpriteBatch {
 public:
  explicit SpriteBatch(GraphicsDevice& device);

  void Begin(const BatchSettings& settings = {});
  void End();
  bool IsOpen() const { return isOpen_; }

  // Puts the style's origin at the position.
  void Draw(const Texture2D& texture, Vector2 position, const SpriteStyle& style = {});

  // Scales the source to the destination's size, in place of the style's scale.
  void DrawStretched(const Texture2D& texture, Rectangle destination,
                     const SpriteStyle& style = {});

  void DrawString(const SpriteFont& font, std::string_view text, Vector2 position,
                  const TextStyle& style = {});

 private:
  void Add(const Texture2D& texture, Vector2 position, Vector2 size, const SpriteStyle& style);
  void Flush();

  GraphicsDevice& device_;
  BatchSettings settings_;
  bool isOpen_ = false;
  Vector2 viewSize_{};
  std::vector<SpriteQuad> quads_;
  DrawState state_;  // of the waiting quads
};

}  // namespace kit
