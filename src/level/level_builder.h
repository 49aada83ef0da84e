// Turns the two files of a level into tiles and entities.
#pragma once

#include "level/level_entities.h"
#include "level/level_text.h"
#include "player/zones.h"

namespace tarn {

// Fills the stage's grid and the other three, and returns where the player starts. Throws
// ContentError for a bad file, and may have put bodies into the world by then.
Vector2 BuildLevel(const LevelFiles& files, Stage& stage, TileGrid& layerGrid,
                   LevelEntities& entities, Zones& zones);

}  // namespace tarn
