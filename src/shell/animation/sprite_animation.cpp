/*
 * Plays strips whose frames lie side by side in one row. A play call picks the strip, first frame
 * and origin through Start, and the draw calls then advance the clock and paint the current frame.
 * The strip is borrowed by address and must outlive its playback, as must the texture it points
 * to.
 */
#include "shell/animation/sprite_animation.h"

#include <stdexcept>
#include <utility>

#include "shell/data/game_data.h"

namespace tarn {
namespace {

int WidthOfFrames(const Texture2D& texture, int frameCount) {
  // The check comes before the division, so a count of zero throws here. Any remainder is left
  // unused: a texture 100 px wide with three frames gives 33 px each.
  if (frameCount < 1) throw std::invalid_argument("a strip needs at least one frame");
  return texture.Width() / frameCount;
}

Vector2 CentreOf(const SpriteAnimation& strip) {
  return Vector2(strip.FrameWidth, strip.FrameHeight) / 2.0f;
}

Rectangle FrameOf(const SpriteAnimation& strip, int frame) {
  return {frame * strip.FrameWidth, 0, strip.FrameWidth, strip.FrameHeight};
}

}  // namespace

SpriteAnimation::SpriteAnimation(const Texture2D& texture, float frameTime, bool isLooping,
                                 int frameCount, std::string_view name)
    : SpriteAnimation(texture, frameTime, isLooping, WidthOfFrames(texture, frameCount),
                      texture.Height(), frameCount) {
  name_ = name;
  // These two names tie a strip to a menu page. The other constructors do not look at names, so
  // their strips are not bound here.
  if (name == Page0ClipName) gatedPage_ = 0;
  if (name == Page3ClipName) gatedPage_ = 3;
}

SpriteAnimation::SpriteAnimation(const Texture2D& texture, float frameTime, bool isLooping,
                                 int frameWidth, int frameHeight, int frameCount)
    : SpriteAnimation(texture, frameTime, isLooping, frameWidth, frameHeight, 0, 0, frameCount) {}

SpriteAnimation::SpriteAnimation(const Texture2D& texture, float frameTime, bool isLooping,
                                 int frameWidth, int frameHeight, int sheetX, int sheetY,
                                 int frameCount)
    : ClipTiming{frameTime, isLooping, frameCount},
      FrameWidth(frameWidth),
      FrameHeight(frameHeight),
      SheetX(sheetX),
      SheetY(sheetY),
      texture_(&texture) {}

void AnimationPlayback::PlayFromFrame(const SpriteAnimation& strip, int frame) {
  // The origin is the middle of the bottom edge, so the position given when drawing is where the
  // figure stands.
  Start(strip, frame, Vector2(strip.FrameWidth / 2.0f, strip.FrameHeight));
}

void AnimationPlayback::PlayCentered(const SpriteAnimation& strip) {
  Start(strip, 0, CentreOf(strip));
}

void AnimationPlayback::PlayReversed(const SpriteAnimation& strip) {
  // The direction is set just after a real start. If the strip is already running, its frame and
  // direction stay as they are.
  if (Start(strip, strip.FrameCount - 1, CentreOf(strip))) clock_.IsReversed = true;
}

bool AnimationPlayback::Start(const SpriteAnimation& strip, int frame, Vector2 origin) {
  // Lets callers ask for the same strip on each update without sending it back to its first frame.
  if (animation_ == &strip) return false;
  animation_ = &strip;
  // Replacing the whole clock also clears leftover time and the reversed flag of the previous
  // strip.
  clock_ = {.FrameIndex = frame};
  origin_ = origin;
  return true;
}

void AnimationPlayback::DrawHeld(const GameTime& time, SpriteBatch& batch, Vector2 position,
                                 SpriteEffects effects, bool hold) {
  const SpriteAnimation& strip = Current();
  clock_.Advance(time, hold);
  clock_.ApplyPageGate(time, strip.GatedPage());
  clock_.StepFrames(strip);

  // FrameOf counts from the left edge of the strip, and the move then adds the strip's place on
  // its sheet.
  const Rectangle source = FrameOf(strip, FrameIndex()).Moved(strip.SheetX, strip.SheetY);
  batch.Draw(strip.Texture(), position, {.Source = source, .Origin = origin_, .Effects = effects});
}

void AnimationPlayback::DrawScaled(const GameTime& time, SpriteBatch& batch, Vector2 position,
                                   SpriteEffects effects, float scale) {
  const SpriteAnimation& strip = Current();
  // The new origin is stored, so it also applies to later draws until another strip starts.
  if (!GameData::IsPlaying && GameData::AnimateOutsidePlay) origin_ = CentreOf(strip);
  clock_.Advance(time, false);
  // Scaled drawing steps forward even for a strip started in reverse. The flag is put back
  // afterwards, so DrawHeld still runs it backward.
  const bool wasReversed = std::exchange(clock_.IsReversed, false);
  clock_.StepFrames(strip);
  clock_.IsReversed = wasReversed;

  batch.Draw(strip.Texture(), position,
             {.Source = FrameOf(strip, FrameIndex()),
              .Origin = origin_,
              .Scale = Vector2(scale),
              .Effects = effects});
}

// Both draw methods come through here first, so drawing before any play call throws and leaves the
// clock unmoved.
const SpriteAnimation& AnimationPlayback::Current() const {
  if (animation_ == nullptr) throw std::logic_error("no strip is playing");
  return *animation_;
}

}  // namespace tarn
