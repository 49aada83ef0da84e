#include "hazards/decoration_tile.h"

#include "kit/core/random.h"
#include "shell/art/fixture_art.h"
#include "shell/art/tile_art.h"
#include "shell/asset_loader.h"

namespace tarn {

DecorationTile::DecorationTile(Vector2 topLeft, int kind, SpriteEffects orientation)
    : position_(topLeft),
      baseSource_(TileArt::WallPanels[Random().Next(TileArt::WallPanels.size())]),
      orientation_(orientation) {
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
