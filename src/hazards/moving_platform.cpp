/*
 * Moves platforms to and fro along a row, turning them at blocks and ledges and where they overlap
 * a fast platform. Update patrols first, then tests the new bounds against the fast platforms. The
 * two kinds differ in speed, first direction and drop.
 */
#include "hazards/moving_platform.h"

#include <algorithm>

#include "shell/art/platform_art.h"
#include "shell/asset_loader.h"
#include "stage/placement.h"
#include "stage/sprites.h"

namespace tarn {
namespace {

using PlatformArt::Bar;

constexpr float WallPause = 0.01f;                   // s
constexpr Rectangle MarkerBounds{-16, -12, 32, 24};  // px from its centre

}  // namespace

MovingPlatform::MovingPlatform(const Stage& stage, Vector2 centre)
    : MovingPlatform(stage, centre, {.Speed = 120, .FirstDirection = 1, .Drop = 0}, true) {}

FastMovingPlatform::FastMovingPlatform(const Stage& stage, Vector2 centre, bool moving)
    : MovingPlatform(stage, centre, {.Speed = 192, .FirstDirection = -1, .Drop = 1}, moving) {}

MovingPlatform::MovingPlatform(const Stage& stage, Vector2 centre, Design design, bool moving)
    : Rideable(centre, design.FirstDirection), stage_(&stage), design_(design), isMoving_(moving) {}

Rectangle MovingPlatform::BoundingRectangle() const {
  return RoundedAround(Position, FromCentre(Bar)).Moved(0, design_.Drop);
}

void MovingPlatform::Update(const GameTime& time,
                            std::span<const FastMovingPlatform> fastPlatforms) {
  if (!isMoving_) return;
  Patrol(time.ElapsedSeconds());

  const Rectangle bounds = BoundingRectangle();
  for (const FastMovingPlatform& other : fastPlatforms) {
    const Rectangle otherBounds = other.BoundingRectangle();
    // Equal bounds are taken to be this same platform, which may itself be in the list.
    if (otherBounds == bounds || !otherBounds.Intersects(bounds)) continue;
    Direction = -Direction;
    Velocity = Step(time.ElapsedSeconds());
  }
}

void MovingPlatform::Patrol(float seconds) {
  if (waitTime_ > 0) {
    waitTime_ = std::max(0.0f, waitTime_ - seconds);
    if (waitTime_ <= 0) Direction = -Direction;
    return;
  }

  const Vector2 leadingEnd = Position + Vector2(Bar.Width / 2 * Direction, 0);
  if (IsBlockOrLedge(TileKindAt(*stage_, leadingEnd))) {
    Velocity = {};
    // At 60 updates a second the pause of 0.01 s runs out in the next update, which turns the
    // platform; it can move again in the one after.
    waitTime_ = WallPause;
    return;
  }

  Velocity = Step(seconds);
  // Velocity keeps the fraction that the position rounds away: 192 px/s over 1/60 s gives 3.2, and
  // the platform moves 3 px.
  Position = {Round(Position.x + Velocity.x), Round(Position.y)};
}

Vector2 MovingPlatform::Step(float seconds) const {
  return {Direction * design_.Speed * seconds, 0};
}

void MovingPlatform::Draw(const GameTime&, SpriteBatch& batch) const {
  DrawCentred(batch, AssetLoader::EntitySheet, Bar, Position);
}

Rectangle TurnMarker::Bounds() const { return TruncatedAround(Position, MarkerBounds); }

}  // namespace tarn
