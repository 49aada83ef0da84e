/*
 * Turns a saw and draws it, its kill count choosing the picture.
 */
#include "hazards/blade.h"

#include "shell/asset_loader.h"
#include "stage/sprites.h"

namespace tarn {

// Wrapping keeps the angle small, which preserves float precision; fmod keeps its sign.
void Blade::Turn(float radians) { rotation_ = std::fmod(rotation_ + radians, TwoPi); }

void Blade::DrawBlade(SpriteBatch& batch, Vector2 centre) const {
  DrawVariant(batch, AssetLoader::HazardSheet, size_->Pictures, KillCount, centre, rotation_);
}

}  // namespace tarn
