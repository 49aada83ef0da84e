/*
 * Plays a strip standing on its bottom centre and derives the hit circle from the strip's height.
 */
#include "hazards/collectible.h"

#include "shell/asset_loader.h"

namespace tarn {
namespace {

constexpr float FrameTime = 0.075f;      // s
constexpr float HeightPerRadius = 1.7f;  // so the circle reaches a little beyond the picture

}  // namespace

Collectible::Collectible(Vector2 bottomCentre)
    : position_(bottomCentre), animation_(std::make_unique<SpriteAnimation>(CreateAnimation())) {
  // The strip is on the heap, so its address survives a move of the collectible.
  playback_.Play(*animation_);
}

SpriteAnimation Collectible::CreateAnimation() {
  return {AssetLoader::CollectibleStrip, FrameTime, true, AssetLoader::CollectibleFrameCount};
}

// A strip 34 px high gives 20, against a half height of 17.
float Collectible::Radius() { return AssetLoader::CollectibleStrip.Height / HeightPerRadius; }

HitCircle Collectible::GetHitCircle() const {
  return {position_ - Vector2(0, animation_->FrameHeight / 2), Radius()};
}

void Collectible::Draw(const GameTime& time, SpriteBatch& batch) {
  playback_.Draw(time, batch, position_);
}

}  // namespace tarn
