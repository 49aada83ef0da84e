// A clip of the runner, whose frames may lie anywhere on its sheet, and the value that plays one.
#pragma once

#include <string_view>

#include "kit/graphics/sprite_batch.h"
#include "shell/animation/frame_clock.h"
#include "shell/art/runner_clips.h"

namespace tarn {

class ActorAnimation : public ClipTiming {
 public:
  // One of RunnerClips, on the texture and with the timing that it states.
  explicit ActorAnimation(const ClipLayout& layout);

  // The name picks the layout. With an unknown name the animator keeps its last rectangle.
  ActorAnimation(const Texture2D& texture, float frameTime, bool isLooping, int frameCount,
                 int frameWidth, int frameHeight,
                 std::string_view name = RunnerClips::Placeholder.Name);

  int FrameWidth = 0;
  int FrameHeight = 0;

  const Texture2D& Texture() const { return *texture_; }
  std::string_view Name() const { return name_; }
  const ClipLayout& Layout() const { return *layout_; }

 private:
  const Texture2D* texture_;
  std::string_view name_;
  const ClipLayout* layout_;
};

// Borrows its clip, which must stay where it is. The clock moves only inside Draw.
class ActorAnimator {
 public:
  // Both do nothing if the clip is already playing.
  void Play(const ActorAnimation& clip) { Start(clip, {}); }
  void PlayReversed(const ActorAnimation& clip) {
    Start(clip, {.FrameIndex = clip.FrameCount - 1, .IsReversed = true});
  }

  // The position is between the runner's feet. Throws std::logic_error if no clip has been played.
  void Draw(const GameTime& time, SpriteBatch& batch, Vector2 position,
            SpriteEffects effects = SpriteEffects::None, Color colour = Color::White);

  const ActorAnimation* Animation() const { return animation_; }
  int FrameIndex() const { return clock_.FrameIndex; }
  Vector2 Origin() const { return origin_; }
  Rectangle SourceRect() const { return sourceRect_; }  // of the last frame drawn

 private:
  void Start(const ActorAnimation& clip, FrameClock clock);

  const ActorAnimation* animation_ = nullptr;
  FrameClock clock_;
  Vector2 origin_{};
  Rectangle sourceRect_;
};

}  // namespace tarn
