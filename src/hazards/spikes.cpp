/*
 * Places, measures and draws the spikes of a cell's ceiling and floor. Both kinds are created from
 * a bottom centre point but store the top left corner of their picture, and their hit boxes are
 * measured from that corner.
 */
#include "hazards/spikes.h"

#include "shell/art/hazard_art.h"
#include "shell/asset_loader.h"
#include "stage/placement.h"
#include "stage/sprites.h"

namespace tarn {
namespace {

using HazardArt::CeilingSpikes;
using HazardArt::FloorSpikes;

constexpr int CeilingSpikesReach = 23;  // px

Vector2 TopLeft(Rectangle picture, Vector2 bottomCentre) {
  return bottomCentre + FromBottomCentre(picture).Location().ToVector();
}

}  // namespace

DeadlyBlock::DeadlyBlock(Vector2 bottomCentre)
    : position_(TopLeft(CeilingSpikes[0], bottomCentre)) {}

Rectangle DeadlyBlock::BoundingRectangle() const {
  // As wide as the picture but only 23 px deep from its top, so whatever passes lower down is not
  // touched.
  return RoundedAround(position_, {0, 0, CeilingSpikes[0].Width, CeilingSpikesReach});
}

void DeadlyBlock::Draw(const GameTime&, SpriteBatch& batch) const {
  // The first picture gave the stored corner, so half of its size leads back to the centre,
  // whichever variant is drawn.
  DrawVariant(batch, AssetLoader::EntitySheet, CeilingSpikes, KillCount,
              position_ + CeilingSpikes[0].Size() / 2.0f);
}

DeadlyStrip::DeadlyStrip(Vector2 bottomCentre) : position_(TopLeft(FloorSpikes, bottomCentre)) {}

Rectangle DeadlyStrip::BoundingRectangle() const {
  return RoundedAround(position_, {0, 0, FloorSpikes.Width, FloorSpikes.Height});
}

void DeadlyStrip::Draw(const GameTime&, SpriteBatch& batch) const {
  batch.Draw(AssetLoader::EntitySheet, position_, {.Source = FloorSpikes});
}

}  // namespace tarn
