#include "hazards/decoration_tile.h"

#include "kit/core/random.h"
#include "shell/art/fixture_art.h"
#include "shell/art/tile_art.h"
#include "shell/asset_loader.h"

namespace tarn {
namespace {

// Fittings made in the same instant agree, so those of a level mostly share one panel.
Rectangle PickPanel() {
  return TileArt::WallPanels[Random::OfThisMillisecond().Next(TileArt::WallPanels.size())];
}

}  // namespace

DecorationTile::DecorationTile(Vector2 topLeft, int kind, SpriteEffects orientation)
    : position_(topLeft), baseSource_(PickPanel()), orientation_(orientation) {
  if (kind >= 0 && kind < std::ssize(FixtureArt::Fittings)) {
    overlaySource_ = FixtureArt::Fittings[kind];
  }
}

void DecorationTile::DrawBase(SpriteBatch& batch) const {
  batch.Draw(AssetLoader::LayerSheet, position_, {.Source = baseSource_});
}

void DecorationTile::DrawOverlay(SpriteBatch& batch) const {
  batch.Draw(AssetLoader::ObjectSheet, position_,
             {.Source = overlaySource_, .Effects = orientation_});
}

}  // namespace tarn
