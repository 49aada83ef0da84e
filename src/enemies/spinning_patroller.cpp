/*
 * Each update spins the wheel and slides its facing mark, then does one of three things: waits,
 * begins a wait because the way is blocked, or moves. The position stays on the floor line, and
 * Draw lifts the pictures by Radius to the wheel's centre.
 */
#include "enemies/spinning_patroller.h"

#include <algorithm>

#include "shell/art/enemy_art.h"
#include "shell/asset_loader.h"
#include "stage/placement.h"
#include "stage/sprites.h"

namespace tarn {
namespace {

constexpr float Speed = 85;         // px/s
constexpr float SpinRate = 5;       // radians/s
constexpr float Radius = 40;        // px
constexpr float LookAhead = 35;     // px from the centre
constexpr float TurnPause = 0.01f;  // s
constexpr float FacingTravel = 18;  // px, slid at one per update
// Reaches from 60 to 20 px above the floor, so it is centred on the wheel, 40 px up.
constexpr Rectangle Contact{-20, -60, 40, 40};

}  // namespace

SpinningPatroller::SpinningPatroller(Stage& stage, Vector2 position, bool startsRight)
    : stage_(stage),
      position_(position),
      direction_(startsRight ? 1 : -1),
      facingOffset_(startsRight ? FacingTravel : 0) {}

Rectangle SpinningPatroller::BoundingRectangle() const {
  return TruncatedAround(position_, Contact);
}

void SpinningPatroller::Update(const GameTime& time) {
  if (!IsActive) return;
  const float seconds = time.ElapsedSeconds();

  spinAngle_ += direction_ * SpinRate * seconds;
  // Cleared first so that an update spent waiting or blocked reports no movement.
  velocity_ = {};
  facingOffset_ = Clamp(facingOffset_ + direction_, 0, FacingTravel);

  if (waitTime_ > 0) {
    waitTime_ = std::max(0.0f, waitTime_ - seconds);
    // The clamp above ends at exactly 0, so this comparison cannot miss the moment to turn.
    // Movement resumes in the next update.
    if (waitTime_ == 0) direction_ = -direction_;
  } else if (IsWayBlocked()) {
    waitTime_ = TurnPause;
  } else {
    velocity_.x = direction_ * Speed * seconds;
    position_ += velocity_;
  }
}

bool SpinningPatroller::IsWayBlocked() const {
  // The position lies on the cell's bottom edge, so this lookup gives the floor's row, and the row
  // above it is the wheel's own. A solid tile there or an open floor cell blocks the way.
  const Point floor = CellAt(position_ + Vector2(LookAhead * direction_, 0));
  return stage_.GetTileKind(floor.X, floor.Y - 1) == TileKind::Solid ||
         stage_.GetTileKind(floor.X, floor.Y) == TileKind::Open;
}

void SpinningPatroller::Draw(const GameTime&, SpriteBatch& batch) const {
  const Texture2D& sheet = AssetLoader::EntitySheet;
  const Vector2 centre = position_ - Vector2(0, Radius);
  DrawVariant(batch, sheet, EnemyArt::PatrollerBodies, KillCount, centre, spinAngle_);
  DrawCentred(batch, sheet, EnemyArt::PatrollerTop, centre);
  DrawCentred(batch, sheet, EnemyArt::PatrollerFacing, centre + Vector2(facingOffset_, 0));
}

}  // namespace tarn
