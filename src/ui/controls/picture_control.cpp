/*
 * Draws one picture in the manner that its kind, chosen at construction, calls for: still,
 * animated, with particles, or turned by an angle. Motion has no update step of its own here: Draw
 * advances the angle and the pendulum's pause by the time in its context. The spinner and the
 * pendulum also compare their page with GameData::MenuPageIndex, and stand still at their last
 * angle while another page is current.
 */
#include "ui/controls/picture_control.h"

#include <array>

#include "kit/particles/particle_renderer.h"
#include "shell/data/game_data.h"
#include "ui/controls/page_flip_panel.h"

namespace tarn {
namespace {

// Indexes as FlickTracker::HandleInput publishes them, counted from 0.
constexpr int SpinnerPage = 1;
constexpr int PendulumPage = 2;
constexpr float TurnSpeed = 2;  // radians/s
constexpr TimeSpan SwingPause = 1500ms;

// One stretch of the pendulum's way: the angle moves by the sign of Direction until it reaches
// Limit.
struct SwingQuarter {
  float Direction;
  float Limit;  // radians
};

Rectangle TruncatedRectangle(Vector2 position, Vector2 size) {
  return {Truncate(position.x), Truncate(position.y), Truncate(size.x), Truncate(size.y)};
}

}  // namespace

PictureControl::PictureControl(PictureKind kind, Vector2 position) : kind_(kind) {
  SetPosition(position);
}

PictureControl::PictureControl(const Texture2D& texture, Vector2 position, PictureKind kind)
    : PictureControl(kind, position) {
  // Only the address is kept, so the texture must outlive the control or be replaced through
  // SetTexture.
  texture_ = &texture;
}

PictureControl::PictureControl(const SpriteAnimation& animation, Vector2 position)
    : PictureControl(PictureKind::Animation, position) {
  animation_ = animation;
}

PictureControl::PictureControl(const ActorAnimation& animation, Vector2 position)
    : PictureControl(PictureKind::ActorAnimation, position) {
  actorAnimation_ = animation;
}

PictureControl::PictureControl(const SpriteAnimation& animation, Vector2 position,
                               const ParticleEffect& effect)
    : PictureControl(PictureKind::AnimationWithParticles, position) {
  animation_ = animation;
  // Kept by address as well, so the effect has to live as long as the control draws.
  effect_ = &effect;
}

void PictureControl::SetTexture(const Texture2D* texture) {
  if (texture == texture_) return;
  texture_ = texture;
  InvalidateSize();
}

Vector2 PictureControl::ComputeSize() {
  // The fallback texture that DrawImage may use does not count towards the size.
  return texture_ != nullptr ? texture_->Bounds().Size() : Vector2{};
}

void PictureControl::Draw(UiDrawContext context) {
  UiControl::Draw(context);
  switch (kind_) {
    case PictureKind::Image: DrawImage(context); break;
    case PictureKind::Animation: DrawAnimation(context); break;
    case PictureKind::ActorAnimation:
      animator_.Play(actorAnimation_.value());
      animator_.Draw(context.Time, context.Batch, context.Offset);
      break;
    case PictureKind::Spinner:
      if (GameData::MenuPageIndex == SpinnerPage) {
        angle_ += context.Time.ElapsedSeconds() * TurnSpeed;
      }
      DrawTurned(context);
      break;
    case PictureKind::AnimationWithParticles:
      // Particles lie at places on the screen, and would be left behind by a moving page.
      if (PageFlipPanel::Tracker.PageOffset == 0) DrawParticles(context.Batch, *effect_);
      DrawAnimation(context);
      break;
    case PictureKind::Pendulum:
      if (GameData::MenuPageIndex == PendulumPage) Swing(context.Time);
      DrawTurned(context);
      break;
  }
}

void PictureControl::Swing(const GameTime& time) {
  // Out to 15 degrees and back, then out to 165 and back.
  static constexpr std::array<SwingQuarter, 4> Quarters{
      {{-1, 0.261799f}, {+1, RestAngle}, {+1, 2.87979f}, {-1, RestAngle}}};

  // This runs on below zero during a swing, which does no harm, as each end of a stretch sets it
  // afresh.
  pauseTimer_ -= time.Elapsed;
  if (pauseTimer_ > 0s) return;

  const auto [direction, limit] = Quarters[swingPhase_];
  // Positive while the limit still lies ahead in the direction of travel. Going down to 0.26, an
  // angle of 1.5 gives (0.26 - 1.5) * -1 = 1.24 and moves on; 0.2 gives -0.06 and has arrived.
  if ((limit - angle_) * direction > 0) {
    angle_ += direction * time.ElapsedSeconds() * TurnSpeed;
  } else {
    // Takes back the overshoot of the last step, so that errors do not add up from swing to swing.
    angle_ = limit;
    swingPhase_ = (swingPhase_ + 1) % Quarters.size();
    pauseTimer_ = SwingPause;
  }
}

void PictureControl::DrawImage(const UiDrawContext& context) {
  const Texture2D* texture = texture_ != nullptr ? texture_ : context.FallbackTexture;
  if (texture == nullptr) return;
  // Without a SourceSize the source is as large as the control, so the picture is cut to it and
  // not scaled.
  context.Batch.DrawStretched(
      *texture, TruncatedRectangle(context.Offset, Size()),
      {.Source = TruncatedRectangle(SourceOrigin, SourceSize.value_or(Size())), .Tint = Tint});
}

void PictureControl::DrawAnimation(const UiDrawContext& context) {
  // Throws std::bad_optional_access if the control was given this kind through a constructor that
  // takes no animation.
  playback_.Play(animation_.value());
  playback_.Draw(context.Time, context.Batch, context.Offset);
}

void PictureControl::DrawTurned(const UiDrawContext& context) const {
  if (texture_ == nullptr) return;
  // With the texture's centre as origin, the offset marks the middle of the picture, not its top
  // left corner as in DrawImage.
  context.Batch.Draw(*texture_, context.Offset,
                     {.Rotation = angle_, .Origin = texture_->Bounds().Center().ToVector()});
}

}  // namespace tarn
