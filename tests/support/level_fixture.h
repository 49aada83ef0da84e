// Plays small levels, given as text, through the real level and physics.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "replay/replay.h"
#include "shell/data/game_data.h"
#include "support/drawn_frame.h"

namespace tarn {

// The rows of a level file, in the characters of docs/levels.md.
using LevelRows = std::vector<std::string>;

// Without a layer, the level gets an empty one.
inline LevelFiles FilesOf(const LevelRows& grid, LevelRows layer = {}) {
  if (layer.empty()) layer.assign(grid.size(), std::string(grid.at(0).size(), '.'));
  const auto join = [](const LevelRows& rows) {
    std::string text;
    for (const std::string& row : rows) text += row + '\n';
    return text;
  };
  return {{"grid.txt", join(grid)}, {"layer.txt", join(layer)}};
}

// Keys are written as in a route: "-", "L", "R", "J", "LJ" or "RJ". A test may load one level
// after another; GameData keeps its counts and flags across them.
class LevelFixture : public testing::Test, public Replay {
 public:
  // The player takes no input for this many updates.
  static constexpr int EntranceUpdates = 141;

  Level& Load(const LevelRows& grid, int levelIndex = 0, const LevelRows& layer = {}) {
    GetPlayfield().Load(FilesOf(grid, layer), levelIndex);
    return GetLevel();
  }

  // Loads the level and waits for the entrance to end.
  Level& Start(const LevelRows& grid, int levelIndex = 0, const LevelRows& layer = {}) {
    Level& level = Load(grid, levelIndex, layer);
    Run(EntranceUpdates);
    return level;
  }

  Level& Retry() {
    GetPlayfield().Retry();
    return GetLevel();
  }

  LevelEntities& Entities() { return GetLevel().Entities; }

  void Run(int updates, std::string_view keys = "-") {
    for (int i = 0; i < updates; ++i) Step(RouteKeys::Parse(keys).value());
  }

  // Returns the number of updates after which the condition held, or nothing if it never did.
  template <typename Condition>
  std::optional<int> RunUntil(Condition holds, std::string_view keys = "-", int limit = 1200) {
    for (int updates = 1; updates <= limit; ++updates) {
      Run(1, keys);
      if (holds()) return updates;
    }
    return std::nullopt;
  }

  // Draws a frame.
  std::vector<DrawnQuad> Look() {
    return QuadsDrawn(Devices.Graphics, [this] { Draw(); });
  }

  // Stops in the update of the kill, before the freeze.
  std::optional<int> RunUntilKilled(std::string_view keys = "-", int limit = 1200) {
    return RunUntil([&] { return GetPlayer().IsKilled(); }, keys, limit);
  }
};

}  // namespace tarn
