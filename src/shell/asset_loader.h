// Loads the art that more than one part of the game draws, in two stages.
#pragma once

#include "shell/art/menu_assets.h"
#include "shell/art/runner_assets.h"
#include "shell/art/world_assets.h"

namespace tarn {

class AssetLoader : public WorldAssets, public RunnerAssets, public MenuAssets {
 public:
  static inline bool EarlyLoaded = false;
  static inline bool AllLoaded = false;

  // What the splash and loading screens and the overlay need.
  static void LoadEarly(ContentManager& content);
  static void LoadAll(ContentManager& content);

  // For when the content manager goes away.
  static void Forget();
};

}  // namespace tarn
