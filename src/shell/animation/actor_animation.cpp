/*
 * Plays the runner's clips by advancing a clock at each draw and asking the clip's layout where
 * the current frame lies on the sheet. Clips find their layout by name when constructed, and the
 * animator just borrows the clip.
 */
#include "shell/animation/actor_animation.h"

#include <algorithm>
#include <stdexcept>

namespace tarn {
namespace {

// Stands in for unknown names, so that layout_ is never null.
constexpr ClipLayout NoLayout{};

const ClipLayout& FindLayout(std::string_view name) {
  // All holds pointers to layouts, hence the double dereference below.
  const auto found = std::ranges::find(RunnerClips::All, name, &ClipLayout::Name);
  return found != RunnerClips::All.end() ? **found : NoLayout;
}

}  // namespace

ActorAnimation::ActorAnimation(const ClipLayout& layout)
    : ActorAnimation(*layout.Sheet, layout.FrameTime, layout.IsLooping, layout.FrameCount,
                     layout.FrameWidth, layout.FrameHeight, layout.Name) {}

ActorAnimation::ActorAnimation(const Texture2D& texture, float frameTime, bool isLooping,
                               int frameCount, int frameWidth, int frameHeight,
                               std::string_view name)
    : ClipTiming{frameTime, isLooping, frameCount},
      FrameWidth(frameWidth),
      FrameHeight(frameHeight),
      texture_(&texture),
      name_(name),
      layout_(&FindLayout(name)) {}

void ActorAnimator::Start(const ActorAnimation& clip, FrameClock clock) {
  // Clips are compared by address, so asking again for the running clip does not restart it, even
  // in the other direction.
  if (animation_ == &clip) return;
  animation_ = &clip;
  clock_ = clock;
  origin_ = Vector2(clip.FrameWidth, clip.FrameHeight) / 2.0f;
}

void ActorAnimator::Draw(const GameTime& time, SpriteBatch& batch, Vector2 position,
                         SpriteEffects effects, Color colour) {
  if (animation_ == nullptr) throw std::logic_error("no clip is playing");
  const ActorAnimation& clip = *animation_;
  const ClipLayout& layout = clip.Layout();

  // The clock moves before the frame is looked up, so the picture already reflects this update's
  // time.
  clock_.Advance(time, false);
  clock_.ApplyPageGate(time, layout.GatedPage);
  clock_.StepFrames(clip);

  // Without bounds for the frame, the previous rectangle is drawn again.
  sourceRect_ =
      layout.FrameBounds(FrameIndex(), clip.FrameWidth, clip.FrameHeight).value_or(sourceRect_);
  batch.Draw(clip.Texture(), position + layout.DrawOffset.ToVector(),
             {.Source = sourceRect_, .Tint = colour, .Origin = origin_, .Effects = effects});
}

}  // namespace tarn
