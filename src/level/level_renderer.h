// Draws a level in passes: blood, shade, foreground and its shadow, and the frame made of them.
#pragma once

#include <memory>
#include <span>

#include "level/level.h"
#include "level/screen_patches.h"
#include "shell/effects/gaussian_blur.h"
#include "shell/screens/screen_director.h"

namespace tarn {

class LevelRenderer {
 public:
  explicit LevelRenderer(ScreenDirector& director);

  // Fills the director's scene target, and leaves it set. `oldBlood` is that of earlier attempts.
  void Draw(Level& level, std::span<const ParticleEffect> oldBlood, const GameTime& time);

  // As it was before the glitch and the shock wave.
  const Texture2D& LastFrame() const { return *frameTarget_; }

 private:
  using Target = std::unique_ptr<RenderTarget>;

  void StartPass(RenderTarget& target, Color background);
  void Copy(const Texture2D& picture, const BatchSettings& settings, Vector2 position = {});

  void DrawBlood(const Level& level, std::span<const ParticleEffect> oldBlood);
  void DrawShade(const Level& level);
  void DrawForeground(Level& level, const ScreenPatches& bloodied, const GameTime& time);
  void ComposeFrame(Level& level, const Texture2D& shadow, const GameTime& time);
  void ShowFrame(const Shockwave& shockwave);

  ScreenDirector& director_;
  SpriteBatch& batch_;
  GaussianBlur blur_;
  std::unique_ptr<Effect> alphaTest_;
  Target bloodTarget_;
  Target shadeTarget_;
  Target foregroundTarget_;
  Target frameTarget_;
  Target firstBlurTarget_;
  Target secondBlurTarget_;
};

}  // namespace tarn
