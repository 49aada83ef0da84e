// A control that shows one picture: still, animated, turning or swinging.
#pragma once

#include <optional>

#include "kit/particles/particle_effect.h"
#include "shell/animation/actor_animation.h"
#include "shell/animation/sprite_animation.h"
#include "ui/controls/ui_control.h"

namespace tarn {

// With each kind, the point of the picture that lies at the control's position.
enum class PictureKind {
  Image,                   // top left
  Animation,               // bottom centre
  ActorAnimation,          // the runner's feet
  Spinner,                 // centre; turns while page 1 of the world table is shown
  AnimationWithParticles,  // bottom centre; the particles show while the pages rest
  Pendulum,                // centre; swings while page 2 is shown
};

// Textures and effects are borrowed. A picture moves inside its draw, as animations do.
class PictureControl : public UiControl {
 public:
  PictureControl(const Texture2D& texture, Vector2 position, PictureKind kind = PictureKind::Image);
  PictureControl(const SpriteAnimation& animation, Vector2 position);
  PictureControl(const ActorAnimation& animation, Vector2 position);
  PictureControl(const SpriteAnimation& animation, Vector2 position, const ParticleEffect& effect);

  // For an image. Without a source size it shows as much as the control's size.
  Vector2 SourceOrigin{};
  std::optional<Vector2> SourceSize;
  Color Tint = Color::White;

  PictureKind Kind() const { return kind_; }
  float Angle() const { return angle_; }

  const Texture2D* Texture() const { return texture_; }
  void SetTexture(const Texture2D* texture);

  void Draw(UiDrawContext context) override;

 private:
  static constexpr float RestAngle = 1.5708f;  // radians

  PictureControl(PictureKind kind, Vector2 position);

  Vector2 ComputeSize() override;
  void Swing(const GameTime& time);
  void DrawImage(const UiDrawContext& context);
  void DrawAnimation(const UiDrawContext& context);
  void DrawTurned(const UiDrawContext& context) const;

  PictureKind kind_;
  const Texture2D* texture_ = nullptr;
  std::optional<SpriteAnimation> animation_;
  std::optional<ActorAnimation> actorAnimation_;
  AnimationPlayback playback_;
  ActorAnimator animator_;
  const ParticleEffect* effect_ = nullptr;
  float angle_ = RestAngle;
  TimeSpan pauseTimer_ = 500ms;
  std::size_t swingPhase_ = 0;
};

}  // namespace tarn
