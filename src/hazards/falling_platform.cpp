#include "hazards/falling_platform.h"

#include <algorithm>

#include "shell/art/platform_art.h"
#include "shell/asset_loader.h"
#include "stage/placement.h"

namespace tarn {
namespace {

constexpr float WideSlowPhase = 1.5f;    // s
constexpr float NarrowSlowPhase = 0.5f;  // s
constexpr float SlowSpeed = 80;          // px/s
constexpr float FastSpeed = 800;         // px/s

constexpr double BobRate = 3;       // radians per second
constexpr double BobPhase = 0.75;   // radians per px, so that neighbours bob out of step
constexpr float BobHeight = 0.25f;  // of the slab's own, each way

constexpr float BobFrameTime = 0.05f;     // s
constexpr float FallingFrameTime = 0.1f;  // s

constexpr int DeckDrop = 1;  // px by which the collision rectangle lies below the picture

// The body is the slab's upper half.
constexpr Rectangle BodyArea{-62, -4, 124, 9};  // px from its own centre
constexpr Vector2 BodyOffset{0, -5};            // px from the centre of the bounding rectangle

}  // namespace

FallingPlatform::FallingPlatform(Vector2 bottomCentre)
    : FallingPlatform(bottomCentre, PlatformArt::WideSlab, WideSlowPhase) {}

FallingPlatform::FallingPlatform(Vector2 bottomCentre, Rectangle frame, float slowPhaseTime)
    : Rideable(bottomCentre, 1),
      frame_(frame),
      bobAnimation_(MakeStrip(AssetLoader::EntitySheet, frame, PlatformArt::SlabFrameCount,
                              BobFrameTime, true)),
      fallingAnimation_(MakeStrip(AssetLoader::EntitySheet, frame, 1, FallingFrameTime, false)),
      slowPhaseTime_(slowPhaseTime) {
  playback_.Play(*bobAnimation_);
}

Rectangle FallingPlatform::BoundingRectangle() const {
  return RoundedAround(DrawPosition(), FromBottomCentre(frame_)).Moved(0, DeckDrop);
}

void FallingPlatform::Update(const GameTime& time) {
  if (IsTriggered()) {
    StartFalling();
  } else {
    const double phase = BobRate * TotalSeconds(time.Total) - BobPhase * Position.x;
    bobOffset_ = static_cast<float>(std::sin(phase)) * BobHeight * frame_.Height;
  }
  if (isFalling_) Fall(time.ElapsedSeconds());
}

void FallingPlatform::Fall(float seconds) {
  playback_.Play(*fallingAnimation_);
  slowPhaseTime_ = std::max(0.0f, slowPhaseTime_ - seconds);
  fallSpeed_ = slowPhaseTime_ > 0 ? SlowSpeed : FastSpeed;
  Velocity = {0, Direction * fallSpeed_ * seconds};
  Position += Velocity;
}

void FallingPlatform::Draw(const GameTime& time, SpriteBatch& batch) {
  playback_.Draw(time, batch, DrawPosition());
}

PhysicsFallingPlatform::PhysicsFallingPlatform(Stage& stage, Vector2 bottomCentre)
    : FallingPlatform(bottomCentre, PlatformArt::NarrowSlab, NarrowSlowPhase),
      world_(&stage.World),
      body_(&CreateSolidBox(stage.World, TruncatedAround(bottomCentre, BodyArea))) {
  body_->OnCollision = [wasTouched = wasTouched_](physics::Body&) { *wasTouched = true; };
}

void PhysicsFallingPlatform::Update(const GameTime& time) {
  if (*wasTouched_) StartFalling();
  FallingPlatform::Update(time);
  body_->SetPosition(ToSimulation(BoundingRectangle().Center().ToVector() + BodyOffset));
}

void PhysicsFallingPlatform::RemoveFromWorld() { world_->Remove(*body_); }

}  // namespace tarn
