// A strip of equal frames side by side in a texture, and the value that plays one.
#pragma once

#include <optional>
#include <string_view>

#include "kit/graphics/sprite_batch.h"
#include "shell/animation/frame_clock.h"
#include "shell/art/runner_clips.h"

namespace tarn {

// Strips with these names move only while that page of the world table is shown.
inline constexpr std::string_view Page0ClipName = "first card strip";
inline constexpr std::string_view Page3ClipName = "fourth card strip";

class SpriteAnimation : public ClipTiming {
 public:
  static constexpr std::string_view DefaultName = RunnerClips::Placeholder.Name;

  // The frames fill the whole texture. Throws std::invalid_argument for a count below one.
  SpriteAnimation(const Texture2D& texture, float frameTime, bool isLooping, int frameCount,
                  std::string_view name = DefaultName);
  SpriteAnimation(const Texture2D& texture, float frameTime, bool isLooping, int frameWidth,
                  int frameHeight, int frameCount);
  SpriteAnimation(const Texture2D& texture, float frameTime, bool isLooping, int frameWidth,
                  int frameHeight, int sheetX, int sheetY, int frameCount);

  int FrameWidth = 0;
  int FrameHeight = 0;
  int SheetX = 0;
  int SheetY = 0;

  const Texture2D& Texture() const { return *texture_; }
  std::string_view Name() const { return name_; }
  std::optional<int> GatedPage() const { return gatedPage_; }

 private:
  const Texture2D* texture_;
  std::string_view name_ = DefaultName;
  std::optional<int> gatedPage_;
};

// Borrows its strip, which must stay where it is. The clock moves only inside a draw.
class AnimationPlayback {
 public:
  // All four do nothing if the strip is already playing. The first two put the origin at the
  // bottom centre of the frame, the others at its centre.
  void Play(const SpriteAnimation& strip) { PlayFromFrame(strip, 0); }
  void PlayFromFrame(const SpriteAnimation& strip, int frame);
  void PlayCentered(const SpriteAnimation& strip);
  void PlayReversed(const SpriteAnimation& strip);

  // All three throw std::logic_error if no strip has been played.
  void Draw(const GameTime& time, SpriteBatch& batch, Vector2 position,
            SpriteEffects effects = SpriteEffects::None) {
    DrawHeld(time, batch, position, effects, false);
  }
  void DrawHeld(const GameTime& time, SpriteBatch& batch, Vector2 position, SpriteEffects effects,
                bool hold);

  // Forward only, from the texture's top left, and centred while it animates outside play.
  void DrawScaled(const GameTime& time, SpriteBatch& batch, Vector2 position, SpriteEffects effects,
                  float scale);

  const SpriteAnimation* Animation() const { return animation_; }
  Vector2 Origin() const { return origin_; }
  int FrameIndex() const { return clock_.FrameIndex; }
  void SetFrameIndex(int frame) { clock_.FrameIndex = frame; }

 private:
  // Returns whether the strip is a new one.
  bool Start(const SpriteAnimation& strip, int frame, Vector2 origin);
  const SpriteAnimation& Current() const;

  const SpriteAnimation* animation_ = nullptr;
  FrameClock clock_;
  Vector2 origin_{};
};

}  // namespace tarn
