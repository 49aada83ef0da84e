#include "hazards/conveyor_block.h"

#include "shell/art/platform_art.h"
#include "shell/asset_loader.h"
#include "stage/placement.h"

namespace tarn {
namespace {

constexpr float Speed = 300;                        // px/s
constexpr float FrameTime = 1.0f / 60;              // s
constexpr Rectangle LocalBounds{-32, -24, 63, 48};  // px from the cell's centre

// Each new contact speeds a ragdoll part up along the belt, in simulation units per second.
constexpr float Nudge = 1;
constexpr float TopNudgedSpeed = 5;

using PlatformArt::BeddedBelt;
using PlatformArt::HangingBelt;
constexpr std::array FirstFrames{HangingBelt.Middle, HangingBelt.Exit, HangingBelt.Entry,
                                 BeddedBelt.Middle,  BeddedBelt.Exit,  BeddedBelt.Entry};  // by key

constexpr bool IsBedded(ConveyorKey key) { return key >= ConveyorKey::A2; }

}  // namespace

ConveyorBlock::ConveyorBlock(Stage& stage, Vector2 bottomCentre, ConveyorKey key, int direction)
    : stage_(&stage),
      key_(key),
      direction_(direction),
      position_(bottomCentre - Vector2(0, Tile::Height / 2)),
      animation_(MakeStrip(AssetLoader::TileSheet, FirstFrames.at(static_cast<int>(key)),
                           PlatformArt::BeltFrameCount, FrameTime, true)) {
  const int paintedDirection = Group() == ConveyorGroup::C ? -1 : 1;
  if (direction == paintedDirection) {
    playback_.PlayCentered(*animation_);
  } else {
    playback_.PlayReversed(*animation_);
  }
}

Rectangle ConveyorBlock::BoundingRectangle() const {
  return TruncatedAround(position_, LocalBounds);
}

void ConveyorBlock::Update(const GameTime& time) {
  // Not in the constructor, when the cells to the right and below have not been read yet.
  if (!isBodyBuilt_) {
    openExit_ = Group() == ConveyorGroup::B && IsOpen(direction_, 0);
    BuildBody();
    isBodyBuilt_ = true;
  }
  beltVelocity_ = {Speed * time.ElapsedSeconds(), 0};
}

bool ConveyorBlock::IsOpen(int columnsRight, int rowsDown) const {
  const Vector2 point = position_ + Vector2(columnsRight, rowsDown) * Tile::PixelSize;
  return TileKindAt(*stage_, point) == TileKind::Open;
}

// How many cells the body covers, across and down. Bodies overlap the next cell so that a ragdoll
// meets no seam, which leaves the belt's right end little or nothing to add. A hanging belt that
// carries right still gives its exit a body of its own, so that it holds a ragdoll whatever lies
// to its left.
Point ConveyorBlock::BodyCells() const {
  const bool canEndOnRight =
      Group() == ConveyorGroup::C || (Group() == ConveyorGroup::B && direction_ > 0);
  if (!canEndOnRight || !IsOpen(1, 0)) return {2, 1};
  if (IsBedded(key_)) return {1, IsOpen(1, 1) ? 1 : 2};
  return Group() == ConveyorGroup::B ? Point{1, 1} : Point{0, 0};
}

void ConveyorBlock::BuildBody() {
  const Point cells = BodyCells();
  if (cells.X == 0) return;

  const Rectangle bounds = BoundingRectangle();
  const Rectangle area{bounds.X, bounds.Y, cells.X * Tile::Width, cells.Y * Tile::Height};
  CreateSlipperyBox(stage_->World, area).OnCollision = [direction =
                                                            direction_](physics::Body& part) {
    const Vector2 velocity = part.LinearVelocity();
    if (velocity.x * direction >= TopNudgedSpeed) return;
    part.SetLinearVelocity(velocity + Vector2(direction * Nudge, 0));
  };
}

void ConveyorBlock::Draw(const GameTime& time, SpriteBatch& batch) {
  playback_.DrawHeld(time, batch, position_, SpriteEffects::None, stage_->IsCleared);
}

}  // namespace tarn
