#include "hazards/spikes.h"

#include "kit/graphics/sprite_batch.h"
#include "shell/art/hazard_art.h"
#include "shell/asset_loader.h"

namespace tarn {
namespace {

using HazardArt::CeilingSpikes;
using HazardArt::FloorSpikes;

constexpr int CeilingSpikesReach = 23;  // px

Vector2 TopLeft(Rectangle picture, Vector2 bottomCentre) {
  return bottomCentre - Vector2(picture.Width / 2, picture.Height);
}

}  // namespace

DeadlyBlock::DeadlyBlock(Vector2 bottomCentre)
    : position_(TopLeft(CeilingSpikes[0], bottomCentre)) {}

Rectangle DeadlyBlock::BoundingRectangle() const {
  return {RoundToInt(position_.x), RoundToInt(position_.y), CeilingSpikes[0].Width,
          CeilingSpikesReach};
}

void DeadlyBlock::Draw(const GameTime&, SpriteBatch& batch) const {
  batch.Draw(AssetLoader::EntitySheet, position_, {.Source = CeilingSpikes.at(KillCount)});
}

DeadlyStrip::DeadlyStrip(Vector2 bottomCentre) : position_(TopLeft(FloorSpikes, bottomCentre)) {}

Rectangle DeadlyStrip::BoundingRectangle() const {
  return {RoundToInt(position_.x), RoundToInt(position_.y), FloorSpikes.Width, FloorSpikes.Height};
}

void DeadlyStrip::Draw(const GameTime&, SpriteBatch& batch) const {
  batch.Draw(AssetLoader::EntitySheet, position_, {.Source = FloorSpikes});
}

}  // namespace tarn
