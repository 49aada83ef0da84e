/*
 * Finds a level's route file by its number and reads it.
 */
#include "replay/shipped_routes.h"

#include "level/level_text.h"

namespace tarn {

Route RouteOf(int levelIndex) {
  return ReadRoute(std::filesystem::path(TARN_ROUTE_DIR) / (LevelNumber(levelIndex) + ".txt"));
}

}  // namespace tarn
