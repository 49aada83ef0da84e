#include "hazards/blade.h"

#include "kit/graphics/sprite_batch.h"
#include "shell/asset_loader.h"

namespace tarn {

void Blade::Turn(float radians) { rotation_ = std::fmod(rotation_ + radians, TwoPi); }

void Blade::DrawBlade(SpriteBatch& batch, Vector2 centre) const {
  const Rectangle picture = size_->Pictures.at(KillCount);
  batch.Draw(AssetLoader::HazardSheet, centre,
             {.Source = picture, .Rotation = rotation_, .Origin = picture.Size() / 2.0f});
}

}  // namespace tarn
