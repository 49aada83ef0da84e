/*
 * Draws the bar picture centred on Position, by taking half the picture's size as the origin of
 * the draw.
 */
#include "hazards/rideable.h"

#include "kit/graphics/sprite_batch.h"
#include "shell/art/platform_art.h"
#include "shell/asset_loader.h"

namespace tarn {

void Rideable::DrawBar(SpriteBatch& batch) const {
  batch.Draw(AssetLoader::EntitySheet, Position,
             {.Source = PlatformArt::Bar, .Origin = PlatformArt::Bar.Size() / 2.0f});
}

}  // namespace tarn
