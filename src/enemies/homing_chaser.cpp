/*
 * Steers an enemy toward the player, gathering speed while a living player is within range and
 * coasting to a halt otherwise. Update finds the centre before it moves, so ContactCircle trails
 * the drawn position by one step.
 */
#include "enemies/homing_chaser.h"

#include "kit/content/content_manager.h"
#include "kit/graphics/sprite_batch.h"
#include "shell/art/enemy_art.h"
#include "stage/aiming.h"

namespace tarn {
namespace {

constexpr float ContactRadius = 10;     // px
constexpr float DetectionRadius = 500;  // px
constexpr float TopSpeed = 90;          // px/s
constexpr float SpeedGain = 2;          // px/s per update
constexpr float SpeedLoss = 1;          // px/s per update

}  // namespace

HomingChaser::HomingChaser(Stage& stage, Vector2 position)
    : stage_(stage),
      texture_(stage.Content.LoadTexture(EnemyArt::HomingChaser.Name)),
      position_(position),
      centre_(position) {}

HitCircle HomingChaser::ContactCircle() const { return {centre_, ContactRadius}; }

void HomingChaser::Update(const GameTime& time) {
  const PlayerView& player = stage_.GetPlayerView();
  centre_ = position_ + EnemyArt::HomingChaser.Bounds().Center().ToVector();
  // The angle runs from the player to the chaser, which is why the velocity below is negated.
  heading_ = TurnAngleToward(MiddleOfFrame(player), centre_, heading_, AimTurnSpeed);

  const HitCircle detection{centre_, DetectionRadius};
  if (player.IsAlive && detection.Intersects(player.BoundingRectangle())) {
    // From rest, 45 updates reach 90 px/s, and slowing down takes 90. The test comes before the
    // gain, so 89 can become 91.
    if (speed_ < TopSpeed) speed_ += SpeedGain;
  } else if (speed_ > 0) {
    speed_ -= SpeedLoss;
  }
  velocity_ = -Direction(heading_) * (speed_ * time.ElapsedSeconds());
  position_ += velocity_;
}

void HomingChaser::Draw(const GameTime&, SpriteBatch& batch) const {
  batch.Draw(texture_, position_);
}

}  // namespace tarn
