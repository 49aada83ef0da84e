/*
 * Carries a bar up and down its column until the tile at its leading edge turns it back, and keeps
 * a physics body in step with it. Position is what moves; the body is set from the bar's collision
 * rectangle at the end of each update. A bar that isn't moving skips all of this and stays where
 * it was created.
 */
#include "hazards/physics_platform.h"

#include "shell/art/platform_art.h"
#include "shell/asset_loader.h"
#include "stage/placement.h"
#include "stage/sprites.h"

namespace tarn {
namespace {

constexpr float Speed = 175;                // px/s, before each step is cut to whole pixels
constexpr float SinkingStepOffSpeed = 192;  // px/s

// In px from the bar's centre.
constexpr Rectangle LocalBounds{-64, -4, 128, 8};
constexpr Rectangle BodyArea{-62, -5, 124, 10};

}  // namespace

PhysicsPlatform::PhysicsPlatform(Stage& stage, Vector2 centre, bool startsUp, bool moving)
    : Rideable(centre, startsUp ? -1 : 1),
      stage_(&stage),
      body_(&CreateSolidBox(stage.World, TruncatedAround(centre, BodyArea))),
      isMoving_(moving) {}

Rectangle PhysicsPlatform::BoundingRectangle() const {
  return TruncatedAround(Position, LocalBounds);
}

std::optional<float> PhysicsPlatform::StepOffSpeed() const {
  if (!isMoving_) return std::nullopt;
  // The 0 of a rising bar is still a speed to be given, unlike the empty result of a bar at rest.
  return Direction == -1 ? 0 : SinkingStepOffSpeed;
}

void PhysicsPlatform::Update(const GameTime& time) {
  if (!isMoving_) return;
  PreviousDirection = Direction;

  const Vector2 leadingEdge = Position + Vector2(0, PlatformArt::Bar.Height / 2 * Direction);
  const TileKind ahead = TileKindAt(*stage_, leadingEdge);
  if (ahead == TileKind::Solid || ahead == TileKind::Marker) {
    // The turn takes up the whole update: the bar stays put, and Velocity still holds the last
    // move.
    Direction = -Direction;
  } else {
    Velocity = {0, Direction * Speed * time.ElapsedSeconds()};
    // At 60 updates a second the step is 2.92 px, cut to 2, so the bar really covers about 120
    // px/s. Velocity keeps the uncut value.
    Position.y += Truncate(Velocity.y);
  }
  body_->SetPosition(ToSimulation(BoundingRectangle().Center().ToVector()));
}

void PhysicsPlatform::Draw(const GameTime&, SpriteBatch& batch) const {
  DrawCentred(batch, AssetLoader::EntitySheet, PlatformArt::Bar, Position);
}

}  // namespace tarn
