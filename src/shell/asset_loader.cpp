/*
 * Fills the lists of shared textures, fonts and effects from a content manager, one stage at a
 * time; reading an asset before its stage has loaded throws.
 */
#include "shell/asset_loader.h"

#include "kit/content/content_manager.h"

namespace tarn {
namespace {

void Load(ContentManager& content, LoadStage stage) {
  SharedTexture::ForEach([&](SharedTexture& texture) {
    if (texture.Stage() == stage) texture.Set(&content.LoadTexture(texture.Name));
  });
  SharedFont::ForEach([&](SharedFont& font) {
    if (font.Stage() == stage) font.Set(&content.LoadFont(font.Name));
  });
  SharedEffect::ForEach([&](SharedEffect& effect) {
    if (effect.Stage() == stage) effect.Set(&content.LoadEffect(effect.Name));
  });
}

}  // namespace

void AssetLoader::LoadEarly(ContentManager& content) {
  Load(content, LoadStage::Early);
  EarlyLoaded = true;
}

// Skips the early assets, so LoadEarly has to run as well.
void AssetLoader::LoadAll(ContentManager& content) {
  Load(content, LoadStage::Bulk);
  AllLoaded = true;
}

void AssetLoader::Forget() {
  // Nulls the pointers but leaves the lists linked, so both stages can be loaded again.
  const auto forget = [](auto& asset) { asset.Set(nullptr); };
  SharedTexture::ForEach(forget);
  SharedFont::ForEach(forget);
  SharedEffect::ForEach(forget);
  EarlyLoaded = AllLoaded = false;
}

}  // namespace tarn
