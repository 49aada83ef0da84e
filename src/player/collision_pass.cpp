/*
 * Settles where the figure ends up after a move: platforms come first, then conveyor belts, then
 * the stage cells under the box it arrived with. Two boxes are in play: the tests for riding read
 * the figure's current position, while push-outs measure overlap from working_, which is refreshed
 * only at the start and by PushOut. Grounding, carrying and pushing write straight to the shared
 * figure, so an earlier obstacle changes what a later one sees. The pass ends by storing the
 * bottom edge that tells the next one whether the player came from above.
 */
#include "player/collision_pass.h"

#include <algorithm>
#include <utility>

#include "shell/geometry/rectangle_math.h"
#include "stage/cells.h"

namespace tarn {
namespace {

constexpr int BodyWidth = Figure::LocalBounds.Width;

// Gravity sinks a resting player one pixel per update, so riding means exactly one pixel in.
constexpr int RestingDepth = 1;
constexpr int VerticalRideDepth = 30;  // px; enough to keep up with a platform that rises or drops
constexpr float ReversalNudge = 2;     // px, along with a lift that has just turned
constexpr float PlungingSpeed = 500;   // px/s
constexpr int FirstPushStep = 6;       // px, and one less in each update after

bool BlocksEverySide(TileKind kind) {
  return kind == TileKind::Solid || kind == TileKind::Slope8 || kind == TileKind::Slope9;
}

bool IsWithin(const Rectangle& box, const Rectangle& other, int leftMargin, int rightMargin) {
  return box.Left() >= other.Left() - leftMargin && box.Right() <= other.Right() + rightMargin;
}

// The end pieces of a belt hold on to the player until the whole body is past their outer side.
int BeltMargin(const ConveyorBlock& block, int side) {
  // For a belt with Direction 1, the right end is group B and the left end group C; with -1 they
  // swap. An end piece gets the wide margin on its outer side alone.
  const ConveyorGroup endOnThatSide =
      side == block.Direction() ? ConveyorGroup::B : ConveyorGroup::C;
  return block.Group() == endOnThatSide ? BodyWidth : BodyWidth / 2;
}

bool IsPastExit(const Rectangle& box, const ConveyorBlock& block) {
  const Rectangle belt = block.BoundingRectangle();
  return block.Direction() < 0 ? box.Right() <= belt.Left() : box.Left() >= belt.Right();
}

}  // namespace

template <typename Kind>
void CollisionPass::MeetPlatforms(std::vector<Kind>& platforms) {
  for (Kind& platform : platforms) {
    // Ride has to set the flag anew in each update, so the old and new values together reveal a
    // step-off. It runs before the push-out, which would take away the pixel of sinking it looks
    // for.
    platform.WasPlayerOn = std::exchange(platform.IsPlayerOn, false);
    Ride(platform);
    if (platform.WasPlayerOn && !platform.IsPlayerOn) {
      figure_.Velocity.y = platform.StepOffSpeed().value_or(figure_.Velocity.y);
    }
    ResolveRectangleCollision(platform.CollisionKind, platform.BoundingRectangle());
  }
}

void CollisionPass::MarkConveyors(auto&... lists) {
  const auto mark = [this](ConveyorBlock& block) { MarkConveyor(block); };
  (std::ranges::for_each(lists, mark), ...);
}

void CollisionPass::ResolveTileCollisions() {
  const Rectangle start = working_ = figure_.BoundingRectangle();
  wasOnPlatform_ = std::exchange(isOnPlatform_, false);
  figure_.IsOnGround = false;

  MeetPlatforms(carriers_.FastMovingPlatforms);
  MeetPlatforms(carriers_.MovingPlatforms);
  MeetPlatforms(carriers_.PhysicsPlatforms);
  MeetPlatforms(carriers_.PhysicsFallingPlatforms);
  MeetPlatforms(carriers_.FallingPlatforms);
  // Belts come before the cells, as a cell's push-out would lift the feet off the exact depth that
  // MarkConveyor asks for.
  MarkConveyors(carriers_.ConveyorBlocksA, carriers_.ConveyorBlocksB, carriers_.ConveyorBlocksC,
                carriers_.ReverseConveyorBlocksA, carriers_.ReverseConveyorBlocksB,
                carriers_.ReverseConveyorBlocksC);
  ForEachCellUnder(start, [this](int column, int row) { ResolveCell(column, row); });

  // A player pushed out onto a top at y 200 stores 200, and 200 <= 200 lets WasAbove hold again
  // after the next pixel of sinking.
  motion_.PreviousBottom = working_.Bottom();
}

void CollisionPass::ApplyConveyorPush() {
  // One exit moves the player by 6, 5, 4, 3, 2 and 1 px, 21 px in all, over six updates.
  if (pushRightStep_ > 0) figure_.Position.x += pushRightStep_--;
  if (pushLeftStep_ > 0) figure_.Position.x -= pushLeftStep_--;
}

// It is the push-out afterwards that grounds the player, and so keeps a second bar from carrying.
void CollisionPass::Ride(MovingPlatform& platform) {
  if (!figure_.IsOnGround && AreFeetIn(platform, RestingDepth, RestingDepth)) {
    Carry(platform, platform.Velocity);
  }
}

void CollisionPass::Ride(PhysicsPlatform& lift) {
  if (!AreFeetIn(lift, 0, VerticalRideDepth)) return;
  if (lift.PreviousDirection == -lift.Direction) {
    figure_.Position.y += lift.Direction * ReversalNudge;
  }
  StandOn(lift, Truncate(lift.Velocity).ToVector());
}

void CollisionPass::Ride(FallingPlatform& slab) {
  if (AreFeetIn(slab, 0, VerticalRideDepth)) StandOn(slab, slab.Velocity);
}

bool CollisionPass::AreFeetIn(const Rideable& platform, int leastDepth, int mostDepth) const {
  const Rectangle box = figure_.BoundingRectangle();
  const Rectangle deck = platform.BoundingRectangle();
  const int depth = box.Bottom() - deck.Top();
  return depth >= leastDepth && depth <= mostDepth && IsWithin(box, deck, BodyWidth, BodyWidth);
}

void CollisionPass::StandOn(Rideable& platform, Vector2 displacement) {
  // A player rising through a platform crosses the riding depth too, and would be grounded and
  // carried in the middle of a jump.
  if (motion_.JumpTime != 0 || figure_.Velocity.y < 0) return;
  figure_.IsOnGround = true;
  Carry(platform, displacement);
}

void CollisionPass::Carry(Rideable& platform, Vector2 displacement) {
  platform.IsPlayerOn = true;
  isOnPlatform_ = true;
  figure_.Position += displacement;
}

void CollisionPass::ResolveRectangleCollision(TileKind kind, Rectangle other) {
  const Vector2 depth = RectangleMath::OverlapDepth(working_, other);
  if (depth == Vector2{}) return;

  // A fast, straight fall can sink in deeper than it overlaps sideways. It still counts as
  // vertical, so that a landing near an edge does not turn into a sideways shove.
  const bool isPlunging = figure_.Velocity.y > PlungingSpeed && figure_.Velocity.x == 0;
  if (std::abs(depth.x) >= std::abs(depth.y) || kind == TileKind::OneWay || isPlunging) {
    if (motion_.WasAbove(other)) figure_.IsOnGround = true;
    // The ground flag may also stem from an obstacle met earlier in this pass. While it is unset,
    // a one-way platform pushes nobody, which lets a player rise through it.
    if (kind == TileKind::Solid || figure_.IsOnGround) PushOut({0, depth.y});
  } else if (kind == TileKind::Solid && !Zone.InSlopeZone) {
    PushOut({depth.x, 0});
  }
}

// The cell under a belt is solid, so nothing needs to push here.
void CollisionPass::MarkConveyor(ConveyorBlock& block) {
  const Rectangle box = figure_.BoundingRectangle();
  const Rectangle belt = block.BoundingRectangle();
  block.WasPlayerOn = block.IsPlayerOn;
  block.IsPlayerOn = box.Bottom() == belt.Top() + RestingDepth &&
                     IsWithin(box, belt, BeltMargin(block, -1), BeltMargin(block, 1));

  if (block.OpenExit() && block.WasPlayerOn && !block.IsPlayerOn && IsPastExit(box, block)) {
    int& step = block.Direction() < 0 ? pushLeftStep_ : pushRightStep_;
    if (step == 0) step = FirstPushStep;
  }
}

void CollisionPass::ResolveCell(int column, int row) {
  const TileKind kind = stage_.GetTileKind(column, row);
  const Rectangle cell = Stage::GetTileBounds(column, row);
  if (kind == TileKind::Open || kind == TileKind::Marker) return;
  if (slopes_.IsFloorSlope(kind)) {
    if (!Zone.IgnoresSlopes()) slopes_.Resolve(kind, cell, !Zone.InZoneA);
    return;
  }

  const Vector2 depth = RectangleMath::OverlapDepth(working_, cell);
  if (depth == Vector2{}) return;
  // Outside a jump, an overlap 20 px wide and 5 px deep is vertical. One 5 px wide and 20 px deep
  // is sideways, unless the cell is one-way or a solid one being dropped onto.
  if (motion_.IsVerticalContact(depth) || kind == TileKind::OneWay ||
      (kind == TileKind::Solid && motion_.IsDroppingOnto(cell))) {
    if (motion_.WasAbove(cell)) figure_.IsOnGround = true;
    if ((BlocksEverySide(kind) || figure_.IsOnGround) && Zone.FlatCellsCarry()) {
      PushOut({0, depth.y});
    }
  } else if (BlocksEverySide(kind) && !Zone.TouchesStepZone) {
    PushOut({depth.x, 0});
  }
}

void CollisionPass::PushOut(Vector2 offset) {
  figure_.Position += offset;
  // Later obstacles must be measured from the corrected place, or two neighbouring floor cells
  // would both push out the same overlap.
  working_ = figure_.BoundingRectangle();
}

}  // namespace tarn
