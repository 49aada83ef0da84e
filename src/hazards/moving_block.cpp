#include "hazards/moving_block.h"

#include "kit/graphics/sprite_batch.h"
#include "shell/asset_loader.h"
#include "stage/placement.h"

namespace tarn {

// Places are in px from the centre of the hit circle.
struct MovingBlockDesign {
  const BladeSize& Saw;
  Vector2 Axis;  // its length is the speed, in px/s
  int Direction;
  int Spin;  // +1 clockwise
  Rectangle Solid;
  Vector2 BladePlace;
  Rectangle Front;
  Vector2 FrontPlace;
  SpriteEffects FrontEffects;
  Rectangle DarkMass;
};

namespace {

constexpr MovingBlockDesign RightwardWall{
    .Saw = SmallBlade,
    .Axis = {100, 0},
    .Direction = 1,
    .Spin = 1,
    .Solid = {-128, -128, 64, 256},
    .BladePlace = {0, 0},
    .Front = HazardArt::WallFront,
    .FrontPlace = {-71, -128},
    .FrontEffects = SpriteEffects::None,
    .DarkMass = {-870, -128, 800, 256},
};

constexpr MovingBlockDesign LeftwardWall{
    .Saw = SmallBlade,
    .Axis = {100, 0},
    .Direction = -1,
    .Spin = -1,
    .Solid = {64, -128, 64, 256},
    .BladePlace = {0, 0},
    .Front = HazardArt::WallFront,
    .FrontPlace = {-13, -128},
    .FrontEffects = SpriteEffects::FlipHorizontally,
    .DarkMass = {70, -128, 800, 256},
};

// Drawn after the rest of the frame has been moved half a cell to the left, so it moves itself.
constexpr MovingBlockDesign RisingFloor{
    .Saw = MediumBlade,
    .Axis = {0, 150},
    .Direction = -1,
    .Spin = 1,
    .Solid = {-128, 77, 256, 48},
    .BladePlace = {-32, 0},
    .Front = HazardArt::FloorFront,
    .FrontPlace = {-160, -17},
    .FrontEffects = SpriteEffects::None,
    .DarkMass = {-160, 80, 256, 768},
};

// In radians per second.
float SpinRate(TimeSpan timeToStart) {
  if (1s < timeToStart && timeToStart < 2s) return 1;
  if (0s < timeToStart && timeToStart < 1s) return 2;
  return timeToStart < 0s ? 4 : 0;
}

}  // namespace

MovingBlock::MovingBlock(Vector2 centre) : MovingBlock(centre, RightwardWall) {}
MirroredMovingBlock::MirroredMovingBlock(Vector2 centre) : MovingBlock(centre, LeftwardWall) {}
LargeMovingBlock::LargeMovingBlock(Vector2 centre) : MovingBlock(centre, RisingFloor) {}

MovingBlock::MovingBlock(Vector2 centre, const MovingBlockDesign& design)
    : Blade(centre, design.Saw), Direction(design.Direction), design_(&design) {}

Rectangle MovingBlock::SolidRect() const { return TruncatedAround(position_, design_->Solid); }

// A timer that has run out is put back to zero, and runs out again in the next update.
void MovingBlock::Update(const GameTime& time) {
  if (startTimer_ < 0s) {
    moveDelay_ -= time.Elapsed;
    startTimer_ = 0s;
  }
  if (moveDelay_ < 0s) {
    Velocity = static_cast<float>(Direction) * design_->Axis * time.ElapsedSeconds();
    position_ += Velocity;
    moveDelay_ = 0s;
  }
}

void MovingBlock::UpdateRotation(const GameTime& time) {
  startTimer_ -= time.Elapsed;
  Turn(design_->Spin * SpinRate(startTimer_) * time.ElapsedSeconds());
}

void MovingBlock::Draw(const GameTime&, SpriteBatch& batch) const {
  DrawBlade(batch, position_ + design_->BladePlace);
  batch.Draw(AssetLoader::HazardSheet, position_ + design_->FrontPlace,
             {.Source = design_->Front, .Effects = design_->FrontEffects});
  batch.DrawStretched(AssetLoader::HazardSheet, TruncatedAround(position_, design_->DarkMass),
                      {.Source = HazardArt::Fill, .Tint = Color::Black});
}

}  // namespace tarn
