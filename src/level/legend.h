// What each character of a level file stands for. docs/levels.md tells the same to level makers.
#pragma once

#include <optional>
#include <span>

#include "kit/core/random.h"
#include "level/level_entities.h"
#include "player/zones.h"

namespace tarn {

// The cell being read, and the parts of the level that it may add to.
struct Site {
  Stage& Owner;
  LevelEntities& Entities;
  Zones& SlopeJoins;
  std::optional<Vector2>& StartPosition;
  Random& VariantRandom;
  Rectangle Bounds;
};

struct LegendEntry {
  char32_t Character;
  Tile (*CreateTile)(const Site& site);  // places the entity too, if the character names one
};

std::span<const LegendEntry> Legend();

// Null for a character that stands for nothing.
const LegendEntry* FindInLegend(char32_t character);

}  // namespace tarn
