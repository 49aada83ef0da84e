#include "hazards/collectible.h"

#include "shell/asset_loader.h"

namespace tarn {
namespace {

constexpr int FrameCount = 9;
constexpr float FrameTime = 0.075f;     // s
constexpr float HeightPerRadius = 1.7f;  // so the circle reaches a little beyond the picture

}  // namespace

Collectible::Collectible(Vector2 bottomCentre) : position_(bottomCentre), animation_(std::make_unique<SpriteAnimation>(AssetLoader::CollectibleStrip, FrameTime, true, FrameCount)) {
  playback_.Play(*animation_);
}

HitCircle Collectible::GetHitCircle() const {
  const int height = animation_->FrameHeight;
  return {position_ - Vector2(0, height / 2), height / HeightPerRadius};
}

void Collectible::Draw(const GameTime& time, SpriteBatch& batch) {
  playback_.Draw(time, batch, position_);
}

}  // namespace tarn
